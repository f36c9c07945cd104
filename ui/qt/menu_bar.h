// The menu bar, filled from the menu table; every item sends its command.
#pragma once

#include <QMenuBar>

#include "ui/qt/command_sink.h"

namespace kelvox::qt {

void FillMenuBar(QMenuBar& menuBar, const CommandSink& sink);

}  // namespace kelvox::qt
