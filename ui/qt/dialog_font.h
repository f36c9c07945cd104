// The dialog's font and the base units that turn its dialog units into pixels.
#pragma once

#include <QFont>

#include "ui/core/dialog_units.h"

namespace kelvox::qt {

// The template's face where the system has it, otherwise the application's
// font (the desktop's), at the template's size and weight, drawn without
// ligatures.
QFont DialogFont();

// Measured from the font itself, as the dialog manager measures its font.
ui::DialogBaseUnits DialogBaseUnitsOf(const QFont& font);

}  // namespace kelvox::qt
