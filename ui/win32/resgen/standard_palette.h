// The mapping of an image's colours onto the standard 16-colour palette of
// 4-bit bitmaps and icons.
#pragma once

#include <optional>

#include "ui/core/standard_palette.h"
#include "ui/core/xpm_image.h"

namespace kelvox::resgen {

// The image with its pixels as indexes into ui::kStandardPalette; nullopt
// when a colour of its palette is not one of the sixteen.
std::optional<ui::IndexedImage> OnStandardPalette(const ui::IndexedImage& image);

}  // namespace kelvox::resgen
