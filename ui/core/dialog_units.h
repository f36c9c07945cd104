// Dialog units to pixels: a horizontal unit is a quarter of the dialog font's
// average character width, a vertical unit an eighth of its height.
#pragma once

namespace kelvox::ui {

struct DialogBaseUnits {
  int averageCharWidth;  // pixels
  int charHeight;        // pixels
};

struct PixelRect {
  int x, y, width, height;
};

// The average width as the dialog manager measures it: the width of the 52
// letters "A".."Z" "a".."z" in the font, divided by 52 and rounded.
constexpr int AverageCharWidth(int widthOfAllLetters) {
  return (widthOfAllLetters + 26) / 52;
}

// Rounds as the dialog manager does (half away from zero).
PixelRect DialogUnitsToPixels(const DialogBaseUnits& base, int x, int y, int width, int height);

}  // namespace kelvox::ui
