/*
 * Checks that the inverses and jumps of both state steps agree with the plain steps they stand
 * for. A jump by n must equal n single steps, a jump by -n must undo them, and TickOfSeed must
 * lead from a seeded state back to its tick count. Exact inverses can exist because each step maps
 * the 32-bit states one to one.
 */
#include "engine/state_algebra.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "engine/random_source.h"

namespace kelvox {
namespace {

TEST(StateAlgebra, StepsBackUndoTheSteps) {
  // A fixed seed, so that a failing state comes up again on the next run.
  std::mt19937 random(5);
  for (int i = 0; i < 10000; ++i) {
    const std::uint32_t s = random();
    EXPECT_EQ(LinearCongruentialStepBack(LinearCongruentialStep(s)), s);
    EXPECT_EQ(BitShiftStepBack(BitShiftStep(s)), s);
  }
  EXPECT_EQ(BitShiftStepBack(0), 0u);
  EXPECT_EQ(BitShiftStepBack(3019898880u), 1u);
}

TEST(StateAlgebra, JumpsEqualRepeatedSteps) {
  // 0 must give the identity map in both directions.
  for (const std::int64_t steps : {0, 1, 2, 20, 77, 780}) {
    const AffineMap lcgAhead = LinearCongruentialSteps(steps);
    const AffineMap lcgBack = LinearCongruentialSteps(-steps);
    const BitMatrix shiftAhead = BitShiftSteps(steps);
    const BitMatrix shiftBack = BitShiftSteps(-steps);
    for (const std::uint32_t s : {0u, 1u, 305419896u, 0xFFFFFFFFu}) {
      std::uint32_t lcg = s;
      std::uint32_t shift = s;
      for (std::int64_t i = 0; i < steps; ++i) {
        lcg = LinearCongruentialStep(lcg);
        shift = BitShiftStep(shift);
      }
      EXPECT_EQ(lcgAhead(s), lcg) << steps;
      EXPECT_EQ(lcgBack(lcg), s) << steps;
      EXPECT_EQ(shiftAhead(s), shift) << steps;
      EXPECT_EQ(shiftBack(shift), s) << steps;
    }
  }
}

TEST(StateAlgebra, TickOfSeedInvertsTheSeeding) {
  for (const std::uint32_t tick : {0u, 1000u, 3440417386u, 0xFFFFFFFFu}) {
    RandomSource source;
    SeedRandom(source, tick);
    EXPECT_EQ(TickOfSeed(source.randomState), tick);
  }
  EXPECT_EQ(TickOfSeed(0), 3440417386u);
  EXPECT_EQ(TickOfSeed(2668371214u), 1000u);
}

}  // namespace
}  // namespace kelvox
