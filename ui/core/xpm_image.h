// Reads the images' one editable source: XPM (version 3) text, as C source.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kelvox::ui {

struct Rgb {
  std::uint8_t red, green, blue;
};

// A palette image: pixels are palette indexes, row by row, top row first.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> pixels;
};

// nullopt when the text is not a well-formed XPM of at most 256 colours.
// Colours are "#RRGGBB" only: the images have no transparent pixels and
// name no colours, so "None" and colour names are refused.
std::optional<IndexedImage> ParseXpm(std::string_view text);

}  // namespace kelvox::ui
