#include "ui/core/dialog_units.h"

namespace kelvox::ui {

namespace {

// value * numerator / denominator, rounded half away from zero.
int MulDivRounded(int value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : (product - half) / denominator);
}

}  // namespace

PixelRect DialogUnitsToPixels(const DialogBaseUnits& base, int x, int y, int width, int height) {
  return {MulDivRounded(x, base.averageCharWidth, 4), MulDivRounded(y, base.charHeight, 8),
          MulDivRounded(width, base.averageCharWidth, 4),
          MulDivRounded(height, base.charHeight, 8)};
}

}  // namespace kelvox::ui
