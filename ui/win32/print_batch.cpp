#include "print_batch.h"

#include <commdlg.h>

#include "main_dialog.h"
#include "ui/core/texts.h"

namespace kelvox::win32 {

namespace {

// The printer-setup form, returning a device context for the chosen printer.
constexpr DWORD kPrintDialogFlags =
    PD_NOSELECTION | PD_COLLATE | PD_PRINTSETUP | PD_RETURNDC | PD_USEDEVMODECOPIESANDCOLLATE;
static_assert(kPrintDialogFlags == 0x40154);
static_assert(sizeof(PRINTDLGA) == 66);
static_assert(sizeof(DOCINFOA) == 20);

constexpr UINT kTextFlags = DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS;
static_assert(kTextFlags == 0x51);

// Returns the printer's device context, or NULL when the dialog was
// cancelled or failed. The settings the dialog hands back are not kept.
HDC AskPrinter(HWND owner) {
  PRINTDLGA record{};  // cleared at every use
  record.lStructSize = sizeof record;
  record.hwndOwner = owner;
  record.hInstance = ModuleInstance;
  record.Flags = kPrintDialogFlags;
  if (!PrintDlgA(&record)) return nullptr;
  if (record.hDevMode != nullptr) GlobalFree(record.hDevMode);
  if (record.hDevNames != nullptr) GlobalFree(record.hDevNames);
  return record.hDC;
}

}  // namespace

void DrawBatchPage(HDC printer, const char* text, int size) {
  RECT printableArea = {0, 0, GetDeviceCaps(printer, HORZRES), GetDeviceCaps(printer, VERTRES)};
  DrawTextA(printer, text, size, &printableArea, kTextFlags);
}

void PrintBatch(HWND owner, const char* text, int size) {
  const HDC printer = AskPrinter(owner);
  if (printer == nullptr) return;
  DOCINFOA document{};
  document.cbSize = sizeof document;
  document.lpszDocName = ui::kPrintJobName;
  StartDocA(printer, &document);
  if (StartPage(printer) > 0) {
    DrawBatchPage(printer, text, size);
    EndPage(printer);
    EndDoc(printer);
  } else {
    AbortDoc(printer);  // no half-made job is left in the queue
  }
  DeleteDC(printer);
}

}  // namespace kelvox::win32
