/*
 * Pins the random source bit for bit: seeding, the two state steps, the choice between them by
 * method number, and the mapping of a raw draw to a double. Tables fix worked values, and sweeps
 * compare results with slower reference sums. In the sequence test the parts run as a chain:
 * SeedRandom sets the state, and DrawUnit steps it, leaves half of it in rawDraw and returns the
 * unit value. Doubles are compared through Bits, so even a last-place difference fails.
 */
#include "engine/random_source.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "double_bits.h"

namespace kelvox {
namespace {

using test::Bits;

struct StepCase {
  std::uint32_t start;
  std::uint32_t result;
};

TEST(LinearCongruentialStep, WorkedValues) {
  // State 0 leaves only the increment, 13849; state 1 adds the multiplier, 39022 - 13849 = 25173.
  constexpr StepCase kCases[] = {{0, 13849}, {1, 39022}};
  for (const auto& c : kCases) EXPECT_EQ(LinearCongruentialStep(c.start), c.result) << c.start;
}

TEST(SeedRandom, WorkedValues) {
  // The last tick count seeds the state 0, which the bit shift cannot leave.
  constexpr StepCase kCases[] = {{0, 348634726}, {1000, 2668371214u}, {3440417386u, 0}};
  for (const auto& c : kCases) {
    RandomSource source;
    SeedRandom(source, c.start);
    EXPECT_EQ(source.randomState, c.result) << c.start;
  }
}

TEST(BitShiftStep, WorkedValues) {
  // From 1, a bit enters at 31 on the first shift and again as that bit passes 5, 3, 2 and 0;
  // after 33 shifts bits 31, 29, 28 and 26 are set, 0xB4000000 = 3019898880.
  constexpr StepCase kCases[] = {{1, 3019898880u}, {305419896, 2184656333u}, {0, 0}};
  for (const auto& c : kCases) EXPECT_EQ(BitShiftStep(c.start), c.result) << c.start;
  EXPECT_EQ(BitShiftOnce(1), 1u << 31);
}

// The reference shift: the parity of s AND 0x2D enters at bit 31.
std::uint32_t ReferenceShift(std::uint32_t s) {
  return (s >> 1) | (static_cast<std::uint32_t>(std::popcount(s & 0x2Du) & 1) << 31);
}

TEST(BitShiftStep, EqualsThirtyThreeSingleShifts) {
  std::uint32_t state = 0x9E3779B9u;
  for (int i = 0; i < 200000; ++i) {
    state = LinearCongruentialStep(state);
    // Two mixed states, a single bit and a run of low ones; i % 32 takes the bit through every
    // position and keeps the shift count below 32, since a larger one would be undefined.
    for (const std::uint32_t s : {state, ~state, 1u << (i % 32), 0xFFFFFFFFu >> (i % 32)}) {
      std::uint32_t shifted = s;
      for (int shift = 0; shift < 33; ++shift) {
        ASSERT_EQ(BitShiftOnce(shifted), ReferenceShift(shifted)) << shifted;
        shifted = BitShiftOnce(shifted);
      }
      ASSERT_EQ(BitShiftStep(s), shifted) << s;
    }
  }
}

// Three draws after seeding from the tick count 1000; the raw draw is the
// state shifted right by one.
struct DrawSequenceCase {
  std::int32_t method;
  std::uint32_t states[3];
  // Empty where only the state and the raw draw are checked, as in the bit shift row.
  std::optional<double> u[3];
};

TEST(NextDraw, WorkedSequences) {
  const DrawSequenceCase kCases[] = {
      {LinearCongruential,
       {1915041727u, 632477316u, 4202690541u},
       {0.5320333808000002, 0.01196370559999993, 0.6810762159999999}},
      {BitShift, {2280356994u, 2708065259u, 1342891801u}, {}},
  };
  for (const auto& c : kCases) {
    RandomSource source;
    SeedRandom(source, 1000);
    for (int i = 0; i < 3; ++i) {
      const double u = DrawUnit(source, c.method);
      EXPECT_EQ(source.randomState, c.states[i]) << c.method << " draw " << i;
      EXPECT_EQ(source.rawDraw, c.states[i] >> 1) << c.method << " draw " << i;
      if (c.u[i]) {
        EXPECT_EQ(Bits(u), Bits(*c.u[i])) << c.method << " draw " << i << ": " << u;
      }
    }
  }
}

TEST(NextDraw, EveryMethodButLinearCongruentialShiftsBits) {
  constexpr std::int32_t kMethods[] = {BitShift,
                                       0,
                                       50,
                                       53,
                                       -51,
                                       std::numeric_limits<std::int32_t>::min(),
                                       std::numeric_limits<std::int32_t>::max()};
  for (const std::int32_t method : kMethods) {
    RandomSource source{.randomState = 305419896};
    NextDraw(source, method);
    EXPECT_EQ(source.randomState, 2184656333u) << method;
    EXPECT_EQ(source.rawDraw, 1092328166u) << method;
  }
  RandomSource source{.randomState = 1};
  NextDraw(source, LinearCongruential);
  EXPECT_EQ(source.randomState, 39022u);
  EXPECT_EQ(source.rawDraw, 19511u);
}

struct UnitDrawCase {
  std::uint32_t rawDraw;
  double u;
};

TEST(UnitDraw, WorkedValues) {
  // 1000000000 / 1e9 / 10 = 0.1 = 1.6 x 2^-4, hence 0.6; 1250000000 gives 0.125, a power of two,
  // hence 0, while one draw less lands just under 1.
  constexpr UnitDrawCase kCases[] = {
      {0, -1.0},
      {1, 0.7179869184000001},  // 1e-10 = 1.7179869184 x 2^-34
      {1000000000, 0.6000000000000001},
      {1250000000, 0.0},
      {625000000, 0.0},
      {1875000000, 0.5},
      {1249999999, 0.9999999983999999},
      {957520863, 0.5320333808000002},
      {0x7FFFFFFF, 0.7179869176},
  };
  for (const auto& c : kCases) EXPECT_EQ(Bits(UnitDraw(c.rawDraw)), Bits(c.u)) << c.rawDraw;
}

// U is the significand of r / 1e9 / 10, less one, for every draw but 0; its
// fraction is U x 2^52 exactly.
TEST(UnitDraw, IsTheSignificandLessOneAndItsFractionIsUTimes2To52) {
  for (std::uint32_t r = 1; r < (1u << 31) - 7919; r += 7919) {
    int exponent = 0;
    // Both divisions are kept, as each rounds; one division by 1e10 could differ in the last bit.
    const double x = static_cast<double>(r) / 1000000000.0 / 10.0;
    // frexp gives a fraction in [0.5, 1), so doubling puts it in [1, 2).
    const double expected = 2.0 * std::frexp(x, &exponent) - 1.0;
    const double u = UnitDraw(r);
    ASSERT_EQ(Bits(u), Bits(expected)) << r;
    ASSERT_GE(u, 0.0) << r;
    ASSERT_LT(u, 1.0) << r;
    ASSERT_EQ(Bits(static_cast<double>(UnitDrawFraction(r).value) * 0x1p-52), Bits(u)) << r;
  }
  EXPECT_EQ(UnitDrawFraction(0).value, 0u);
}

}  // namespace
}  // namespace kelvox
