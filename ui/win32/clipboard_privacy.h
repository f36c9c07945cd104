// Passwords are secrets: what the output box puts on the clipboard is marked
// to stay out of the clipboard history, its cloud sync and clipboard monitors.
#pragma once

#include <windows.h>

namespace kelvox::win32 {

// Adds the opt-out formats to the clipboard's present content, which `owner`
// has just put there; the content itself is kept.
void KeepOutOfClipboardHistory(HWND owner);

}  // namespace kelvox::win32
