// The standard 16-colour palette of 4-bit bitmaps and icons, and the mapping
// of an image's colours onto it.
#pragma once

#include <array>
#include <optional>

#include "ui/core/xpm_image.h"

namespace kelvox::resgen {

inline constexpr int kStandardColourCount = 16;

// Black, dark red, dark green, olive, navy, purple, teal, silver, grey, red,
// lime, yellow, blue, magenta, cyan, white.
const std::array<ui::Rgb, kStandardColourCount>& StandardPalette();

// The image with its pixels as indexes into StandardPalette(); nullopt when a
// colour of its palette is not one of the sixteen.
std::optional<ui::IndexedImage> OnStandardPalette(const ui::IndexedImage& image);

}  // namespace kelvox::resgen
