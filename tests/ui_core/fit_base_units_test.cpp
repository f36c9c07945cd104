#include <gtest/gtest.h>

#include <vector>

#include "ui/core/dialog_units.h"

namespace kelvox::ui {
namespace {

// The units grow just enough for the neediest control, never shrink, and a
// grown unit gives each control at least the pixels it asked for.
TEST(FitBaseUnits, GrowsJustEnoughForTheNeediestControl) {
  const DialogBaseUnits measured{7, 15};
  const struct {
    const char* what;
    std::vector<ControlNeed> needs;
    DialogBaseUnits fitted;
  } kCases[] = {
      {"nothing needed", {}, {7, 15}},
      {"everything fits", {{20, 10, 12, 7}, {161, 15, 92, 8}}, {7, 15}},
      // 205 px in 92 units: 8.91 px per 4 units, so 9.
      {"a long radio text", {{205, 10, 92, 12}, {23, 10, 12, 7}}, {9, 15}},
      {"exactly fitting", {{23, 10, 92, 12}, {28, 10, 16, 7}}, {7, 15}},  // 16 * 7 / 4 = 28
      {"one pixel more", {{29, 10, 16, 7}}, {8, 15}},
      // 16 px in 7 units: 18.3 px per 8 units, so 19.
      {"a tall text", {{10, 16, 12, 7}}, {7, 19}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const DialogBaseUnits fitted = FitBaseUnits(measured, c.needs);
    EXPECT_EQ(fitted.averageCharWidth, c.fitted.averageCharWidth);
    EXPECT_EQ(fitted.charHeight, c.fitted.charHeight);
    for (const ControlNeed& need : c.needs) {
      const PixelRect rect = DialogUnitsToPixels(fitted, 0, 0, need.width, need.height);
      EXPECT_GE(rect.width, need.neededWidth);
      EXPECT_GE(rect.height, need.neededHeight);
    }
  }
}

}  // namespace
}  // namespace kelvox::ui
