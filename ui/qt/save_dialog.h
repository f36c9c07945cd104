// The save dialog: "Save File As" with the text and all-files filters, the
// default suffix and the replace confirmation, opened at the name it last
// returned.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

namespace kelvox::qt {

// The chosen file's full path, or nullopt when cancelled. `lastName` (empty
// on the first save of a run) is offered with its folder.
std::optional<QString> AskSaveFileName(QWidget* parent, const QString& lastName);

}  // namespace kelvox::qt
