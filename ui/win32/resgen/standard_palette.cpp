/*
 * Turns an image's pixels into standard palette indexes by exact colour match, through a table
 * built once from the image's own palette.
 */
#include "standard_palette.h"

namespace kelvox::resgen {

namespace {

std::optional<std::uint8_t> StandardIndex(const ui::Rgb& colour) {
  for (std::size_t i = 0; i < ui::kStandardPalette.size(); ++i) {
    const ui::Rgb& standard = ui::kStandardPalette[i];
    if (standard.red == colour.red && standard.green == colour.green &&
        standard.blue == colour.blue)
      return static_cast<std::uint8_t>(i);
  }
  return std::nullopt;
}

}  // namespace

std::optional<ui::IndexedImage> OnStandardPalette(const ui::IndexedImage& image) {
  std::vector<std::uint8_t> standardOf;
  for (const ui::Rgb& colour : image.palette) {
    const std::optional<std::uint8_t> index = StandardIndex(colour);
    // One unmatched palette entry rejects the whole image, even if no pixel uses it.
    if (!index) return std::nullopt;
    standardOf.push_back(*index);
  }
  ui::IndexedImage mapped{
      image.width, image.height, {ui::kStandardPalette.begin(), ui::kStandardPalette.end()}, {}};
  mapped.pixels.reserve(image.pixels.size());
  // If the image's colour 0 is standard colour 7, standardOf[0] is 7 and each 0 pixel becomes 7.
  for (std::uint8_t pixel : image.pixels) mapped.pixels.push_back(standardOf[pixel]);
  return mapped;
}

}  // namespace kelvox::resgen
