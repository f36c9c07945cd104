// The save-file dialog of the Save command.
#pragma once

#include <windows.h>

#include "ui/core/window_session.h"

namespace kelvox::win32 {

// Shows the dialog over `fileName`, which offers the name given last; true
// when the user confirmed a name, which the dialog then wrote into `fileName`.
bool AskSaveFileName(HWND owner, char (&fileName)[ui::kSaveFileNameSize]);

}  // namespace kelvox::win32
