// The help viewer: a window of ours beside the main window that lists the
// help file's topics and shows one at a time. Current systems ship no viewer
// for the old help format, so the program brings its own.
#pragma once

#include <windows.h>

namespace kelvox::win32 {

inline constexpr char kHelpViewerClass[] = "KelvoxHelpViewer";

// Opens `helpFileName` at its contents and returns at once. A name without a
// folder is looked for beside the program. A second request reloads the file
// and brings the one viewer back to the contents. A file that cannot be read
// or is not a help file is named in a notice inside the viewer.
void ShowHelpViewer(const char* helpFileName);

}  // namespace kelvox::win32
