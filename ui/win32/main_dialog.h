// The main window: the run's state and the dialog procedure of IDD_DIALOG1.
#pragma once

#include <windows.h>

#include "ui/core/window_session.h"

namespace kelvox::win32 {

// The program's own module, taken as the first step of start-up: the
// template, the toolbar's bitmap and the common dialogs' records use it.
extern HINSTANCE ModuleInstance;

// The state of the run: the engine and the name the save dialog last returned.
ui::WindowSession& MainSession();

// Creates the toolbar at initialisation, ends the window on close and hands
// every command to the portable dispatch; every other message is left to the
// dialog manager.
INT_PTR CALLBACK MainDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace kelvox::win32
