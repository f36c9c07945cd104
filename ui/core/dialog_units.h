// Dialog units to pixels: a horizontal unit is a quarter of the dialog font's
// average character width, a vertical unit an eighth of its height.
#pragma once

#include <span>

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

// Each edge is rounded half away from zero, so that controls that touch in
// dialog units touch in pixels too and never overlap.
PixelRect DialogUnitsToPixels(const DialogBaseUnits& base, int x, int y, int width, int height);

// What one control needs in pixels to show its text whole (indicator,
// spacing and margins included), beside its size in dialog units.
struct ControlNeed {
  int neededWidth, neededHeight;  // pixels
  int width, height;              // dialog units
};

// The smallest base units, none below `measured`, at which every control's
// pixel size is at least what it needs. A font wider than the template's
// widens the units, and so the whole dialog, rather than cutting texts off;
// every control keeps its place relative to the others.
DialogBaseUnits FitBaseUnits(const DialogBaseUnits& measured, std::span<const ControlNeed> needs);

}  // namespace kelvox::ui
