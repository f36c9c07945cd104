// The save dialog: "Save File As" with the text and all-files filters, the
// default suffix and the replace confirmation, opened at the name it last
// returned.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

namespace kelvox::qt {

// The chosen file's full path, or nullopt when cancelled. `lastName` (empty
// on the first save of a run) is offered with its folder. A name too long
// for the save buffer is returned all the same, for the save to explain.
std::optional<QString> AskSaveFileName(QWidget* parent, const QString& lastName);

// Whether `fileName`, in the system's encoding, fits the session's save
// buffer with its terminator.
bool FitsSaveBuffer(const QString& fileName);

}  // namespace kelvox::qt
