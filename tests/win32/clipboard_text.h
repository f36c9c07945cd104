// The system clipboard as the tests see it: plain text and 32-bit values. A
// clipboard that another program keeps from us for seconds fails the test.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace kelvox::win32::testing {

void PutClipboardText(HWND owner, const std::string& text);
// The CF_TEXT content, or nullopt when the clipboard holds no text.
std::optional<std::string> ClipboardText();
// The first 32 bits of the registered format `name`, or nullopt if absent.
std::optional<DWORD> ClipboardWord(const char* name);

}  // namespace kelvox::win32::testing
