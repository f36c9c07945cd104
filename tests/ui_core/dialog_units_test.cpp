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
    const PixelRect rect = DialogUnitsToPixels(base, c.units, c.units, c.units, c.units);
    EXPECT_EQ(rect.x, c.x);
    EXPECT_EQ(rect.width, c.x);
    EXPECT_EQ(rect.y, c.y);
    EXPECT_EQ(rect.height, c.y);
  }
}

TEST(DialogUnits, AverageCharWidthRoundsTheMeanOfTheLetters) {
  EXPECT_EQ(AverageCharWidth(52 * 6), 6);
  EXPECT_EQ(AverageCharWidth(52 * 6 + 25), 6);  // 6.48
  EXPECT_EQ(AverageCharWidth(52 * 6 + 26), 7);  // 6.5
}

}  // namespace
}  // namespace kelvox::ui
