#include "output_box.h"

// These need <windows.h> before them.
#include <commctrl.h>

namespace kelvox::win32 {

namespace {

constexpr UINT_PTR kSubclassId = 1;

bool IsEscapeKeyDown(LPARAM queuedMessage) {
  const auto* message = reinterpret_cast<const MSG*>(queuedMessage);
  return message != nullptr && message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE;
}

// The dialog manager asks the focused control which keys it wants before
// it handles one itself; for Escape the box now says it does not want it.
LRESULT CALLBACK OutputBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR) {
  const LRESULT result = DefSubclassProc(box, message, wParam, lParam);
  if (message == WM_GETDLGCODE && IsEscapeKeyDown(lParam))
    return result & ~static_cast<LRESULT>(DLGC_WANTALLKEYS);
  if (message == WM_NCDESTROY) RemoveWindowSubclass(box, OutputBoxProc, kSubclassId);
  return result;
}

}  // namespace

void LeaveEscapeToDialog(HWND box) {
  SetWindowSubclass(box, OutputBoxProc, kSubclassId, 0);
}

}  // namespace kelvox::win32
