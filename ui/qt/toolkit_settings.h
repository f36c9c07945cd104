// The program writes nothing but the files the user saves. Qt's file dialog
// (the save dialog, and the print dialog's file chooser) stores the folders
// it visited in the user's "QtProject" settings file whenever it closes, and
// has no switch for it.
#pragma once

namespace kelvox::qt {

// Points the user's settings of every format at a path under which no file
// or folder can be made, so that those writes fail quietly and nothing is
// read back. Call before the first dialog.
void KeepToolkitSettingsOffDisk();

}  // namespace kelvox::qt
