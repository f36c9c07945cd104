// The output box's keyboard behaviour inside the main window.
#pragma once

#include <windows.h>

namespace kelvox::win32 {

// A multi-line edit control in a dialog takes Escape for itself and answers
// it by closing the dialog. The box given here leaves Escape to the dialog
// manager instead, which sends IDCANCEL, a command that does nothing: Escape
// never ends the window, wherever the focus is.
void LeaveEscapeToDialog(HWND box);

}  // namespace kelvox::win32
