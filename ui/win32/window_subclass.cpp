#include "window_subclass.h"

namespace kelvox::win32 {

namespace {

// The window's own procedure, kept with the window.
constexpr char kPreviousProcedure[] = "KelvoxPreviousProcedure";

// The calls of the window's own character set, so that setting our procedure
// does not change the set its messages come in: ours read no text.
LONG_PTR SetProcedure(HWND window, WNDPROC procedure) {
  const auto value = reinterpret_cast<LONG_PTR>(procedure);
  return IsWindowUnicode(window) ? SetWindowLongPtrW(window, GWLP_WNDPROC, value)
                                 : SetWindowLongPtrA(window, GWLP_WNDPROC, value);
}

}  // namespace

void Subclass(HWND window, WNDPROC procedure) {
  SetPropA(window, kPreviousProcedure, reinterpret_cast<HANDLE>(SetProcedure(window, procedure)));
}

LRESULT CallPreviousProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto previous = reinterpret_cast<WNDPROC>(GetPropA(window, kPreviousProcedure));
  const bool unicode = IsWindowUnicode(window);
  if (message == WM_NCDESTROY) {
    SetProcedure(window, previous);
    RemovePropA(window, kPreviousProcedure);
  }
  return unicode ? CallWindowProcW(previous, window, message, wParam, lParam)
                 : CallWindowProcA(previous, window, message, wParam, lParam);
}

}  // namespace kelvox::win32
