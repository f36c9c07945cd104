/*
 * Converts dialog units to pixels and finds base units large enough for the texts. Base units are
 * first fitted to the controls' needs, then used to place each control.
 */
#include "ui/core/dialog_units.h"

#include <algorithm>

namespace kelvox::ui {

namespace {

// value * numerator / denominator, rounded half away from zero.
int MulDivRounded(int value, int numerator, int denominator) {
  // Widened before multiplying, so that the product cannot overflow an int.
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : (product - half) / denominator);
}

// The smallest base unit b with units * b / perBase >= needed.
int UnitToFit(int needed, int units, int perBase) {
  // A control without extent sets no demand, and dividing by it is avoided.
  if (units <= 0) return 0;
  // Rounds up: 50 pixels over 42 units at 4 per base gives 241 / 42 = 5, as 4 would yield only 42
  // pixels.
  return (needed * perBase + units - 1) / units;
}

}  // namespace

PixelRect DialogUnitsToPixels(const DialogBaseUnits& base, int x, int y, int width, int height) {
  const int left = MulDivRounded(x, base.averageCharWidth, 4);
  const int top = MulDivRounded(y, base.charHeight, 8);
  // Sizes are differences of rounded edges. At a character width of 6, x 1 and width 1 give edges
  // 2 and 3, so 1 pixel.
  return {left, top, MulDivRounded(x + width, base.averageCharWidth, 4) - left,
          MulDivRounded(y + height, base.charHeight, 8) - top};
}

DialogBaseUnits FitBaseUnits(const DialogBaseUnits& measured, std::span<const ControlNeed> needs) {
  DialogBaseUnits fitted = measured;
  for (const ControlNeed& need : needs) {
    fitted.averageCharWidth =
        std::max(fitted.averageCharWidth, UnitToFit(need.neededWidth, need.width, 4));
    fitted.charHeight = std::max(fitted.charHeight, UnitToFit(need.neededHeight, need.height, 8));
  }
  return fitted;
}

}  // namespace kelvox::ui
