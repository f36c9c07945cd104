// The toolbar along the top of the main window.
#pragma once

#include <windows.h>

namespace kelvox::win32 {

// The toolbar of the core's entries over bitmap 199; NULL on failure.
HWND CreateMainToolbar(HWND window);

}  // namespace kelvox::win32
