// Putting a procedure of ours in front of a window's own. Done with the
// window's procedure pointer rather than the common controls' subclass
// functions, which the system's classic common controls library may not
// export by name.
#pragma once

#include <windows.h>

namespace kelvox::win32 {

// `procedure` receives `window`'s messages first and passes on what it does
// not answer with CallPreviousProcedure; it is taken off when the window is
// destroyed.
void Subclass(HWND window, WNDPROC procedure);

LRESULT CallPreviousProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace kelvox::win32
