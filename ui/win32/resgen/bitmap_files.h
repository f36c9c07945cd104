// The bytes of a 4-bit Windows bitmap file (.bmp) and icon file (.ico), as the
// resource compiler reads them.
#pragma once

#include <string>

#include "ui/core/xpm_image.h"

namespace kelvox::resgen {

// `image` must be on the standard 16-colour palette (OnStandardPalette).
std::string BitmapFile(const ui::IndexedImage& image);

// One opaque image: its transparency mask is all clear. `image` must be on the
// standard palette and at most 255 pixels in either direction.
std::string IconFile(const ui::IndexedImage& image);

}  // namespace kelvox::resgen
