#include "ui/core/dialog_units.h"

#include <gtest/gtest.h>

namespace kelvox::ui {
namespace {

// A horizontal unit is a quarter of the average width, a vertical one an
// eighth of the height; halves round away from zero.
TEST(DialogUnits, ConvertsAndRoundsHalvesAwayFromZero) {
  const DialogBaseUnits base{6, 13};
  const struct {
    int units;
    int x, y;  // pixels for `units` across and down
  } kCases[] = {
      {0, 0, 0},       {1, 2, 2},     // 1.5, 1.625
      {2, 3, 3},                      // 3, 3.25
      {3, 5, 5},                      // 4.5, 4.875
      {4, 6, 7},                      // 6, 6.5
      {-1, -2, -2},    {-3, -5, -5},  // -1.5, -1.625; -4.5, -4.875
      {272, 408, 442},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.units);
    const PixelRect place = DialogUnitsToPixels(base, c.units, c.units, 0, 0);
    EXPECT_EQ(place.x, c.x);
    EXPECT_EQ(place.y, c.y);
    const PixelRect size = DialogUnitsToPixels(base, 0, 0, c.units, c.units);
    EXPECT_EQ(size.width, c.x);
    EXPECT_EQ(size.height, c.y);
  }
}

// Edges are rounded, not sizes: the quantity radios "4" (107, 14 wide) and
// "8" (121) touch in units; at 9 pixels per 4 units the first spans 240.75 to
// 272.25 and the second starts at 272.25, so both meet at pixel 272, where
// rounding the width (31.5 to 32) would have overlapped them.
TEST(DialogUnits, ControlsThatTouchInUnitsTouchInPixels) {
  const DialogBaseUnits base{9, 13};
  const PixelRect four = DialogUnitsToPixels(base, 107, 88, 14, 8);
  const PixelRect eight = DialogUnitsToPixels(base, 121, 88, 16, 8);
  EXPECT_EQ(four.x, 241);
  EXPECT_EQ(four.width, 31);
  EXPECT_EQ(eight.x, 272);
  EXPECT_EQ(four.x + four.width, eight.x);
}

TEST(DialogUnits, AverageCharWidthRoundsTheMeanOfTheLetters) {
  EXPECT_EQ(AverageCharWidth(52 * 6), 6);
  EXPECT_EQ(AverageCharWidth(52 * 6 + 25), 6);  // 6.48
  EXPECT_EQ(AverageCharWidth(52 * 6 + 26), 7);  // 6.5
}

}  // namespace
}  // namespace kelvox::ui
