// Start-up: the main window runs modally; when it has ended, so has the run.
#include <windows.h>
// These need <windows.h> before them.
#include <commctrl.h>

#include "main_dialog.h"
#include "ui/core/dialog_layout.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  using namespace kelvox::win32;
  ModuleInstance = GetModuleHandleA(nullptr);
  InitCommonControls();
  DialogBoxParamA(ModuleInstance, kelvox::ui::kMainDialog.name, nullptr, MainDialogProc, 0);
  ExitProcess(0);
}
