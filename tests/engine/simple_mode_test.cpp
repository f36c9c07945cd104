#include "engine/simple_mode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "character_set_table.h"
#include "engine/batch.h"
#include "engine/random_source.h"

namespace kelvox {
namespace {

using test::kCharacterSetCases;

TEST(DrawString, HoldsTheCharactersOfEverySet) {
  for (const auto& c : kCharacterSetCases) {
    const DrawString& drawString = DrawStringFor(c.set);
    EXPECT_EQ(drawString.n, c.n) << c.drawString;
    EXPECT_STREQ(drawString.characters, c.drawString);
    EXPECT_EQ(std::strlen(drawString.characters), static_cast<std::size_t>(c.n + 1));
  }
}

// The first four draws after seeding from the tick count 1000 with the linear
// congruential method, and the positions they give for every n.
TEST(DrawPosition, WorkedPositionsForEveryN) {
  constexpr double kDraws[] = {0.5320333808000002, 0.01196370559999993, 0.6810762159999999,
                               0.11130779200000007};
  struct Case {
    std::int32_t n;
    std::int32_t k[4];
  };
  constexpr Case kCases[] = {
      {9, {6, 1, 7, 2}},    {26, {15, 1, 19, 4}}, {36, {20, 1, 26, 5}},  {51, {28, 2, 36, 7}},
      {52, {29, 2, 36, 7}}, {62, {34, 2, 43, 8}}, {77, {42, 2, 53, 10}},
  };
  RandomSource source;
  SeedRandom(source, 1000);
  for (const double u : kDraws) EXPECT_EQ(DrawUnit(source, LinearCongruential), u);
  for (const auto& c : kCases) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(DrawPosition(kDraws[i], c.n), c.k[i]) << c.n << " " << i;
  }
}

TEST(DrawPosition, EndsAndHalves) {
  struct Case {
    double u;
    std::int32_t n;
    std::int32_t k;
  };
  constexpr Case kCases[] = {
      {0.25, 2, 2},  // v = 1.5 gives 2, not 1
      {0.75, 2, 2},  // v = 2.5
      {0.5, 5, 4},   // v = 3.5
      {0.5, 7, 4},   // v = 4.5
      {0.5, 9, 6},   // v = 5.5
  };
  for (const auto& c : kCases) EXPECT_EQ(DrawPosition(c.u, c.n), c.k) << c.u << " x " << c.n;
  for (const auto& c : kCharacterSetCases) {
    EXPECT_EQ(DrawPosition(0.0, c.n), 1) << c.n;
    EXPECT_EQ(DrawPosition(0.9999999983999999, c.n), c.n + 1) << c.n;
    EXPECT_EQ(DrawPosition(-1.0, c.n), 1) << c.n;  // a raw draw of 0 takes position 1
  }
}

// Rounding halves to even, checked against the library over draws spread
// across [0, 1) for every n.
TEST(DrawPosition, RoundsLikeNearbyint) {
  for (const auto& c : kCharacterSetCases) {
    for (std::uint32_t r = 1; r < (1u << 31); r += 104729) {
      const double u = UnitDraw(r);
      const double v = u * c.n + 1.0;
      ASSERT_EQ(DrawPosition(u, c.n), static_cast<std::int32_t>(std::nearbyint(v))) << u;
    }
  }
}

// The tick count 3440417386 seeds the state 0, which the bit shift keeps: every
// draw is U = -1 and every character the one at position 1.
TEST(SimpleBatch, EveryDrawOfZeroGivesPositionOne) {
  for (const auto& c : kCharacterSetCases) {
    for (const std::int32_t length : {1, 4, 20}) {
      PasswordEngine engine;
      engine.settings = {.mode = Simple,
                         .keySet = c.keySet,
                         .length = length,
                         .caseChoice = c.caseChoice,
                         .quantity = 3,
                         .randomMethod = BitShift};
      GenerateBatch(engine, 3440417386u);
      const std::string password(length, c.drawString[0]);
      EXPECT_EQ(engine.outputText.text,
                password + "      " + password + "      " + password + "      ");
    }
  }
}

}  // namespace
}  // namespace kelvox
