#include "output_box.h"

#include "window_subclass.h"

namespace kelvox::win32 {

namespace {

bool IsEscapeKeyDown(LPARAM queuedMessage) {
  const auto* message = reinterpret_cast<const MSG*>(queuedMessage);
  return message != nullptr && message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE;
}

// The dialog manager asks the focused control which keys it wants before
// it handles one itself; for Escape the box now says it does not want it.
LRESULT CALLBACK OutputBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CallPreviousProcedure(box, message, wParam, lParam);
  if (message == WM_GETDLGCODE && IsEscapeKeyDown(lParam))
    return result & ~static_cast<LRESULT>(DLGC_WANTALLKEYS);
  return result;
}

}  // namespace

void LeaveEscapeToDialog(HWND box) {
  Subclass(box, OutputBoxProc);
}

}  // namespace kelvox::win32
