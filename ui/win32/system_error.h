// The system's own wording for an error code.
#pragma once

#include <windows.h>

#include <string>

namespace kelvox::win32 {

// FormatMessage's text without its line break, or "error N" when the system
// has none.
std::string SystemErrorText(DWORD error);

}  // namespace kelvox::win32
