// The About box: the information icon, Yes and No, Yes being the default.
#pragma once

#include <QWidget>

namespace kelvox::qt {

// True when answered Yes; the box has closed when this returns.
bool AskAbout(QWidget* parent, const char* text, const char* title);

}  // namespace kelvox::qt
