#include "main_dialog.h"

#include <cstdint>

#include "main_toolbar.h"
#include "main_window.h"
#include "output_box.h"
#include "ui/core/command_ids.h"
#include "ui/core/dispatch.h"

namespace kelvox::win32 {

HINSTANCE ModuleInstance = nullptr;

namespace {

ui::WindowSession session;

}  // namespace

ui::WindowSession& MainSession() {
  return session;
}

INT_PTR CALLBACK MainDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      // A non-zero result lets the dialog manager focus the first tab stop,
      // the generate button, which wParam names; without a toolbar no control
      // is focused. A push button that gets the focus should also become the
      // default one and so take Enter; not every dialog manager does that for
      // the first focus, so it is asked for through its own message.
      LeaveEscapeToDialog(GetDlgItem(window, ui::ID_EDIT));
      const HWND toolbar = CreateMainToolbar(window);
      if (toolbar != nullptr) SendMessageA(window, WM_NEXTDLGCTL, wParam, TRUE);
      return reinterpret_cast<INT_PTR>(toolbar);
    }
    case WM_CLOSE:
    case WM_DESTROY:
      return EndDialog(window, 0);
    case WM_COMMAND: {
      MainWindow mainWindow(window);
      return ui::DispatchCommand(mainWindow, session, static_cast<std::uint32_t>(wParam));
    }
    default:
      return FALSE;
  }
}

}  // namespace kelvox::win32
