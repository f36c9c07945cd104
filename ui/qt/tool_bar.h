// The toolbar along the top of the client area: the ten entries of the
// toolbar table with the images of the strip. It shows no tooltips and
// cannot be moved, floated or customised.
#pragma once

#include <QImage>
#include <QToolBar>

#include "ui/qt/command_sink.h"

namespace kelvox::qt {

// As wide as `parent` is at creation, at its top edge.
QToolBar* CreateToolBar(QWidget* parent, const QImage& strip, const CommandSink& sink);

}  // namespace kelvox::qt
