// Printing: the dialog's cancel path starts no job, the job's calls come in
// their order, and the page holds every password of the largest batch
// centred inside the printable area.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "import_patch.h"
#include "main_dialog_fixture.h"
#include "modal_driver.h"
#include "ui/core/command_ids.h"
#include "ui/win32/print_batch.h"

namespace kelvox::win32::testing {
namespace {

using Print = MainDialogTest;

// Without a printer the dialog shows a notice and fails; with one it shows
// the printer-setup form. Either is answered the way that prints nothing.
void Decline(const ModalWindow& modal) {
  const bool cancellable =
      std::find(modal.buttons.begin(), modal.buttons.end(), IDCANCEL) != modal.buttons.end();
  PressButton(cancellable ? IDCANCEL : IDOK)(modal);
}

TEST_F(Print, DecliningThePrinterDialogPrintsNothingAndChangesNothing) {
  Click(ui::kGenerateButton);
  const std::string batch = OutputText();
  ModalDriver driver(dialog_, {Decline});
  Command(ui::kPrint);
  EXPECT_EQ(driver.seen().size(), 1u);
  EXPECT_EQ(driver.unanswered(), 0);
  EXPECT_EQ(BoxText(), batch);
  EXPECT_EQ(OutputText(), batch);
}

// A printer that the test program stands in for: the dialog "returns" a
// metafile's device context, and every job call is recorded in its order.
struct PrinterStandIn {
  HDC page = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
  bool dialogConfirms = true;
  int startPageResult = 1;
  std::vector<std::string> calls;
  std::string documentName;
  std::string drawnText;
  DWORD dialogFlags = 0;
  HWND dialogOwner = nullptr;
};

PrinterStandIn* printer = nullptr;
decltype(&DrawTextA) systemDrawText = nullptr;

void Record(HDC dc, const char* call) {
  printer->calls.push_back(dc == printer->page ? call : std::string(call) + " (another DC)");
}

BOOL WINAPI StandInPrintDlg(PRINTDLGA* record) {
  printer->calls.push_back("PrintDlgA");
  printer->dialogFlags = record->Flags;
  printer->dialogOwner = record->hwndOwner;
  if (!printer->dialogConfirms) return FALSE;
  record->hDC = printer->page;
  return TRUE;
}
int WINAPI StandInStartDoc(HDC dc, const DOCINFOA* document) {
  Record(dc, "StartDoc");
  printer->documentName = document->lpszDocName ? document->lpszDocName : "<none>";
  return 1;
}
int WINAPI StandInStartPage(HDC dc) {
  Record(dc, "StartPage");
  return printer->startPageResult;
}
int WINAPI StandInDrawText(HDC dc, LPCSTR text, int size, RECT* box, UINT flags) {
  Record(dc, "DrawText");
  printer->drawnText.assign(text, static_cast<std::size_t>(size));
  return systemDrawText(dc, text, size, box, flags);
}
int WINAPI StandInEndPage(HDC dc) {
  Record(dc, "EndPage");
  return 1;
}
int WINAPI StandInEndDoc(HDC dc) {
  Record(dc, "EndDoc");
  return 1;
}
int WINAPI StandInAbortDoc(HDC dc) {
  Record(dc, "AbortDoc");
  return 1;
}
BOOL WINAPI StandInDeleteDC(HDC dc) {
  Record(dc, "DeleteDC");
  return TRUE;
}

// One job named "Kelvox" of one page, closed in order; a page that cannot
// be started draws nothing and abandons the job; a cancelled dialog starts
// none.
TEST_F(Print, TheJobIsOnePageNamedKelvoxClosedInOrder) {
  const struct {
    bool dialogConfirms;
    int startPageResult;
    std::vector<std::string> calls;
  } cases[] = {
      {true,
       1,
       {"PrintDlgA", "StartDoc", "StartPage", "DrawText", "EndPage", "EndDoc", "DeleteDC"}},
      {true, 0, {"PrintDlgA", "StartDoc", "StartPage", "AbortDoc", "DeleteDC"}},
      {true, -1, {"PrintDlgA", "StartDoc", "StartPage", "AbortDoc", "DeleteDC"}},
      {false, 1, {"PrintDlgA"}},
  };
  Click(ui::kGenerateButton);
  for (const auto& job : cases) {
    SCOPED_TRACE(::testing::Message() << "dialog confirms " << job.dialogConfirms << ", StartPage "
                                      << job.startPageResult);
    PrinterStandIn standIn;
    standIn.dialogConfirms = job.dialogConfirms;
    standIn.startPageResult = job.startPageResult;
    printer = &standIn;
    {
      const ImportPatch patches[] = {
          {"comdlg32.dll", "PrintDlgA", reinterpret_cast<void*>(StandInPrintDlg)},
          {"gdi32.dll", "StartDocA", reinterpret_cast<void*>(StandInStartDoc)},
          {"gdi32.dll", "StartPage", reinterpret_cast<void*>(StandInStartPage)},
          {"gdi32.dll", "EndPage", reinterpret_cast<void*>(StandInEndPage)},
          {"gdi32.dll", "EndDoc", reinterpret_cast<void*>(StandInEndDoc)},
          {"gdi32.dll", "AbortDoc", reinterpret_cast<void*>(StandInAbortDoc)},
          {"gdi32.dll", "DeleteDC", reinterpret_cast<void*>(StandInDeleteDC)},
      };
      const ImportPatch drawText("user32.dll", "DrawTextA",
                                 reinterpret_cast<void*>(StandInDrawText));
      systemDrawText = reinterpret_cast<decltype(&DrawTextA)>(drawText.original());
      Command(ui::kPrint);
    }
    printer = nullptr;
    DeleteEnhMetaFile(CloseEnhMetaFile(standIn.page));
    EXPECT_EQ(standIn.calls, job.calls);
    EXPECT_EQ(standIn.documentName, job.dialogConfirms ? "Kelvox" : "");
    EXPECT_EQ(standIn.drawnText, job.dialogConfirms && job.startPageResult > 0 ? OutputText() : "");
    EXPECT_EQ(standIn.dialogFlags, 0x40154u);
    EXPECT_EQ(standIn.dialogOwner, dialog_);
  }
}

struct DrawnLine {
  std::string text;
  POINTL start;  // the top-left corner of the line's first character
};

int TextWidth(HDC dc, const std::string& text) {
  SIZE extent{};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  return extent.cx;
}

int CALLBACK CollectText(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM lines) {
  if (record->iType != EMR_EXTTEXTOUTW) return 1;
  const auto* text = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
  const auto* characters = reinterpret_cast<const wchar_t*>(
      reinterpret_cast<const std::uint8_t*>(record) + text->emrtext.offString);
  DrawnLine line{{}, text->emrtext.ptlReference};
  for (DWORD i = 0; i < text->emrtext.nChars; ++i) line.text += static_cast<char>(characters[i]);
  reinterpret_cast<std::vector<DrawnLine>*>(lines)->push_back(line);
  return 1;
}

// The page is recorded in a metafile whose reference device stands in for
// the printer: its printable area is the one the text must stay in. A printer
// realises its default font itself; here the system font stands for it.
TEST_F(Print, ThePageHoldsEveryPasswordOfTheLargestBatchInsideThePrintableArea) {
  Click(136);  // length 20
  Click(158);  // quantity 40
  Click(ui::kGenerateButton);
  const std::string batch = OutputText();
  ASSERT_EQ(batch.size(), 1040u);
  // Where the window stands has nothing to do with the page.
  SetWindowPos(dialog_, nullptr, 3000, 3000, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

  const HDC page = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
  SelectObject(page, GetStockObject(SYSTEM_FONT));
  const int width = GetDeviceCaps(page, HORZRES);
  const int height = GetDeviceCaps(page, VERTRES);
  TEXTMETRICA metrics;
  GetTextMetricsA(page, &metrics);
  // The metafile measures text as its reference device, the screen, does.
  const HDC measure = CreateCompatibleDC(nullptr);
  SelectObject(measure, GetStockObject(SYSTEM_FONT));
  DrawBatchPage(page, batch.c_str(), static_cast<int>(batch.size()));
  const HENHMETAFILE recorded = CloseEnhMetaFile(page);
  std::vector<DrawnLine> lines;
  EnumEnhMetaFile(nullptr, recorded, CollectText, &lines, nullptr);
  DeleteEnhMetaFile(recorded);

  ASSERT_GT(lines.size(), 1u);
  std::string drawn;
  for (const DrawnLine& line : lines) {
    drawn += line.text;
    EXPECT_GE(line.start.x, 0);
    // Whether the spaces left at the end of a broken line count in its
    // width is the system's; the centre lies between the two measures.
    std::string visible = line.text;
    visible.erase(visible.find_last_not_of(' ') + 1);
    const double visibleCentre = line.start.x + TextWidth(measure, visible) / 2.0;
    const double fullCentre = line.start.x + TextWidth(measure, line.text) / 2.0;
    EXPECT_GE(width / 2.0, std::min(visibleCentre, fullCentre) - 2) << line.text;
    EXPECT_LE(width / 2.0, std::max(visibleCentre, fullCentre) + 2) << line.text;
    EXPECT_GE(line.start.y, 0);
    EXPECT_LE(line.start.y + metrics.tmHeight, height);
  }
  DeleteDC(measure);
  EXPECT_EQ(lines.front().start.y, 0);
  for (std::size_t start = 0; start < batch.size(); start += 26)
    EXPECT_NE(drawn.find(batch.substr(start, 20)), std::string::npos) << "password " << start / 26;
}

}  // namespace
}  // namespace kelvox::win32::testing
