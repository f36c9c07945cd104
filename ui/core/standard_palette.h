// The standard 16 colours of 4-bit bitmaps and icons, in their palette order:
// the images are drawn in these alone.
#pragma once

#include <array>
#include <cstdint>

#include "ui/core/xpm_image.h"

namespace kelvox::ui {

enum StandardColour : std::uint8_t {
  kBlack,
  kDarkRed,
  kDarkGreen,
  kOlive,
  kNavy,
  kPurple,
  kTeal,
  kSilver,  // the toolbar strip's background
  kGrey,
  kRed,
  kLime,  // the icon's background
  kYellow,
  kBlue,
  kMagenta,
  kCyan,
  kWhite,
  kStandardColourCount
};

inline constexpr std::array<Rgb, kStandardColourCount> kStandardPalette = {{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

}  // namespace kelvox::ui
