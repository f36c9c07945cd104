#include "save_dialog.h"

// These need <windows.h> before them.
#include <commdlg.h>

#include <cstddef>

#include "main_dialog.h"
#include "ui/core/save_error.h"
#include "ui/core/texts.h"
#include "window_subclass.h"

namespace kelvox::win32 {

namespace {

// The record in its 76-byte form, without the fields that later systems
// added: OPENFILENAME_SIZE_VERSION_400A.
constexpr DWORD kRecordSize = offsetof(OPENFILENAMEA, pvReserved);
static_assert(kRecordSize == 76);

// The longest path the system knows, so that the dialog never cuts or
// overruns a name the user pasted.
constexpr DWORD kNameBufferSize = 32768;

// The hook only installs the name check; the dialog keeps its own look.
constexpr DWORD kDialogFlags = OFN_OVERWRITEPROMPT | OFN_EXPLORER | OFN_ENABLEHOOK;

// Description and pattern pairs, each string zero-terminated, and an empty
// string at the end.
std::string FilterList() {
  std::string list;
  for (const ui::FileFilter& filter : ui::kSaveFilters) {
    list += filter.description;
    list += '\0';
    list += filter.pattern;
    list += '\0';
  }
  return list;  // c_str() adds the closing zero
}

// The text a file dialog answers to `message` (CDM_GETSPEC, CDM_GETFOLDERPATH).
std::string DialogText(HWND fileDialog, UINT message) {
  std::string text(kNameBufferSize, '\0');
  SendMessageA(fileDialog, message, kNameBufferSize, reinterpret_cast<LPARAM>(text.data()));
  text.resize(std::char_traits<char>::length(text.c_str()));
  return text;
}

bool IsRelative(const std::string& name) {
  const bool hasDrive = name.size() >= 2 && name[1] == ':';
  return !hasDrive && name.rfind('\\', 0) != 0 && name.rfind('/', 0) != 0;
}

// The full name that the typed text stands for in the folder shown.
std::string TypedFullName(HWND fileDialog) {
  const std::string typed = DialogText(fileDialog, CDM_GETSPEC);
  if (!IsRelative(typed)) return typed;
  std::string folder = DialogText(fileDialog, CDM_GETFOLDERPATH);
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder + typed;
}

// Some file dialogs join the folder and the typed name in a buffer of their
// own of MAX_PATH characters and overrun it with a longer name, so a name
// that cannot be kept is refused before the dialog takes it.
LRESULT CALLBACK FileDialogProc(HWND fileDialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
    const std::string name = TypedFullName(fileDialog);
    if (!ui::FitsSaveFileName(name)) {
      ShowSaveError(fileDialog, ui::SaveErrorMessage(name, ui::kNameTooLongReason));
      return 0;
    }
  }
  return CallPreviousProcedure(fileDialog, message, wParam, lParam);
}

// The hook's own dialog is an empty child of the file dialog.
UINT_PTR CALLBACK SaveDialogHook(HWND hookDialog, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) Subclass(GetParent(hookDialog), FileDialogProc);
  return 0;
}

}  // namespace

bool AskSaveFileName(HWND owner, char (&fileName)[ui::kSaveFileNameSize]) {
  const std::string filters = FilterList();
  std::string name(kNameBufferSize, '\0');
  name.replace(0, std::char_traits<char>::length(fileName), fileName);
  OPENFILENAMEA record{};  // cleared at every use
  record.lStructSize = kRecordSize;
  record.hwndOwner = owner;
  record.hInstance = ModuleInstance;
  record.lpstrFilter = filters.c_str();
  record.lpstrFile = name.data();
  record.nMaxFile = kNameBufferSize;
  record.lpstrTitle = ui::kSaveDialogTitle;
  record.Flags = kDialogFlags;
  record.lpstrDefExt = ui::kSaveDefaultExtension;
  record.lpfnHook = SaveDialogHook;
  if (!GetSaveFileNameA(&record)) return false;
  name.resize(std::char_traits<char>::length(name.c_str()));
  if (!ui::FitsSaveFileName(name)) {
    ShowSaveError(owner, ui::SaveErrorMessage(name, ui::kNameTooLongReason));
    return false;
  }
  name.copy(fileName, name.size());
  fileName[name.size()] = '\0';
  return true;
}

void ShowSaveError(HWND owner, const std::string& message) {
  MessageBoxA(owner, message.c_str(), ui::kSaveErrorTitle, MB_OK | MB_ICONERROR);
}

}  // namespace kelvox::win32
