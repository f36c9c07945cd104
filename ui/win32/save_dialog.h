// The save-file dialog of the Save command.
#pragma once

#include <windows.h>

#include <string>

#include "ui/core/window_session.h"

namespace kelvox::win32 {

// Shows the dialog over `fileName`, which offers the name given last; true
// when the user confirmed a name that fits it, which is then in `fileName`.
// A longer name is refused with a message: while the dialog is open, so that
// the user can correct it, or once it has closed when the default extension
// made the name too long.
bool AskSaveFileName(HWND owner, char (&fileName)[ui::kSaveFileNameSize]);

// The message of a save that could not be made.
void ShowSaveError(HWND owner, const std::string& message);

}  // namespace kelvox::win32
