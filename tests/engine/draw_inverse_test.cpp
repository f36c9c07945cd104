#include "engine/draw_inverse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "engine/advanced_mode.h"
#include "engine/random_source.h"
#include "engine/simple_mode.h"

namespace kelvox {
namespace {

// Every raw draw worth checking: the ends and neighbours of every binade and
// every run, and random ones.
std::vector<std::uint32_t> DrawsToCheck(const DrawCharacterRuns& runs) {
  std::vector<std::uint32_t> draws;
  const auto near = [&draws](std::uint32_t r) {
    for (const std::uint32_t d : {r - 1, r, r + 1}) {
      if (d < (1u << 31)) draws.push_back(d);
    }
  };
  const DrawBinades& binades = Binades();
  for (int b = 0; b <= binades.count; ++b) near(binades.start[b]);
  for (const std::uint32_t start : runs.start) near(start);
  std::mt19937 random(31);
  for (int i = 0; i < 20000; ++i) draws.push_back(random() >> 1);
  return draws;
}

TEST(DrawInverse, BinadesSplitTheDrawsByTheExponentOfX) {
  const DrawBinades& binades = Binades();
  EXPECT_EQ(binades.start[0], 0u);
  EXPECT_EQ(binades.start[1], 1u);
  EXPECT_EQ(binades.start[binades.count], 1u << 31);
  for (int b = 1; b < binades.count; ++b) {
    EXPECT_EQ(binades.Of(binades.start[b]), b);
    EXPECT_EQ(binades.Of(binades.start[b + 1] - 1), b);
  }
  EXPECT_EQ(binades.Of(0), 0);
  // x = 0.125 at r = 1250000000 starts the top binade.
  EXPECT_EQ(binades.start[binades.count - 1], 1250000000u);
}

TEST(DrawInverse, CharacterRunsGiveTheCharacterOfEveryDraw) {
  for (int set = 0; set < kCharacterSetCount; ++set) {
    const DrawString& drawString = DrawStringFor(CharacterSet(set));
    const DrawCharacterRuns& runs = CharacterRuns(CharacterSet(set));
    for (const std::uint32_t r : DrawsToCheck(runs)) {
      ASSERT_EQ(runs.Of(r), drawString.characters[DrawPosition(UnitDraw(r), drawString.n) - 1])
          << "set " << set << " r " << r;
    }
  }
}

// Calls check(remaining, needed, draws) for each case worth checking, with
// the draws of DrawsToCheck and the neighbours of the thresholds of r of
// that case and the ones before, in every binade.
template <class Check>
void ForEachTestCase(Check check) {
  const DrawBinades& binades = Binades();
  const TakeThresholds& thresholds = Thresholds();
  std::vector<std::uint32_t> draws = DrawsToCheck(CharacterRuns(CharacterSet::Numbers));
  for (const std::int32_t remaining : {1, 2, 8, 40, 76, 77}) {
    for (const std::int32_t needed : {1, 4, 20}) {
      if (needed > remaining) continue;
      for (int b = 0; b < binades.count; ++b) {
        const std::uint32_t end = thresholds.takeEnd[needed][b][TestLimit - remaining];
        for (const std::uint32_t r : {end - 2, end - 1, end, end + 1}) {
          if (r < (1u << 31)) draws.push_back(r);
        }
      }
      check(remaining, needed, draws);
    }
  }
}

TEST(DrawInverse, ThresholdsTakeExactlyWhenTheSelectionTestTakes) {
  const DrawBinades& binades = Binades();
  const TakeThresholds& thresholds = Thresholds();
  ForEachTestCase(
      [&](std::int32_t remaining, std::int32_t needed, const std::vector<std::uint32_t>& draws) {
        for (const std::uint32_t r : draws) {
          if (r >= (1u << 31)) continue;
          ASSERT_EQ(thresholds.Takes(binades, r, TestLimit - remaining, needed),
                    SelectionTest(UnitDraw(r), remaining, needed))
              << "r " << r << " remaining " << remaining << " needed " << needed;
        }
      });
}

// The window count must agree with the tests one by one, also for a draw
// equal to an end (which refuses) and for windows that reach before test 0.
TEST(DrawInverse, WindowCountsTheTestsThatTakeUpToTheHighest) {
  const DrawBinades& binades = Binades();
  const TakeThresholds& thresholds = Thresholds();
  for (const std::int32_t needed : {1, 8, 20}) {
    for (const int b : {0, binades.count / 2, binades.count - 1}) {
      const TakeThresholds::ByTest& ends = thresholds.takeEnd[needed][b];
      for (const int highest : {-1, 0, 5, 15, 40, TestLimit - 1}) {
        for (int test = std::max(0, highest - TakeThresholds::kWindow + 1); test <= highest;
             ++test) {
          for (const std::uint32_t r : {ends[test] - 1, ends[test], ends[test] + 1}) {
            if (r < binades.start[b] || r >= binades.start[b + 1]) continue;
            int takers = 0;
            for (int t = std::max(0, highest - TakeThresholds::kWindow + 1); t <= highest; ++t) {
              takers += thresholds.Takes(binades, r, t, needed);
            }
            ASSERT_EQ(ends.TakersUpTo(highest, r), takers)
                << "needed " << needed << " binade " << b << " highest " << highest << " r " << r;
          }
        }
      }
    }
  }
}

// A key decides a test on its own only where it must: below `surely` every
// such draw takes, from `maybe` on every one refuses. The draws next to each
// threshold of r are those where the key's rounding matters.
TEST(DrawInverse, KeysDecideOnlyTheTestsTheyMust) {
  ForEachTestCase(
      [](std::int32_t remaining, std::int32_t needed, const std::vector<std::uint32_t>& draws) {
        const int test = TestLimit - remaining;
        for (const std::uint32_t r : draws) {
          if (r >= (1u << 31)) continue;
          const std::int32_t key = DrawKey(r);
          const bool takes = SelectionTest(UnitDraw(r), remaining, needed);
          if (key < kTakeKeys.surely[needed][test]) {
            ASSERT_TRUE(takes) << "r " << r;
          }
          if (key >= kTakeKeys.maybe[needed][test]) {
            ASSERT_FALSE(takes) << "r " << r;
          }
          if (r == 0) continue;
          const auto exact = static_cast<std::int64_t>(UnitDrawFraction(r).value >> 21);
          ASSERT_LE(std::abs(key - exact), 1) << "r " << r;
        }
      });
  // Past the last test every key takes, so that a search over keys stops:
  // also the highest keys, at the tops of the binades.
  EXPECT_LT(DrawKey((1u << 31) - 1), kTakeKeys.surely[1][TestLimit]);
  EXPECT_LT(DrawKey((1u << 31) - 1), kTakeKeys.surely[20][TestLimit - 20]);
  const DrawBinades& binades = Binades();
  for (int b = 1; b < binades.count; ++b) {
    EXPECT_LT(DrawKey(binades.start[b + 1] - 1), kTakeKeys.surely[20][TestLimit - 20]) << b;
  }
}

// The coarse key: its bounds right on the draws next to every threshold,
// a sure take only from a key not near 0; and within 3 of U x 2^23, a key
// near 0 also from a U just below 1, over draws spread evenly over all r.
TEST(DrawInverse, CoarseKeysDecideOnlyWhatTheyMay) {
  const DrawBinades& binades = Binades();
  const TakeThresholds& thresholds = Thresholds();
  const auto expectBoundsHold = [](std::int32_t remaining, std::int32_t needed, std::uint32_t r) {
    const int test = TestLimit - remaining;
    const std::int32_t key = CoarseDrawKey(r);
    const bool takes = SelectionTest(UnitDraw(r), remaining, needed);
    if (key >= kCoarseKeyEdge && key < kCoarseTakeKeys.surely[needed][test]) {
      ASSERT_TRUE(takes) << "r " << r << " remaining " << remaining << " needed " << needed;
    }
    if (key >= kCoarseTakeKeys.maybe[needed][test]) {
      ASSERT_FALSE(takes) << "r " << r << " remaining " << remaining << " needed " << needed;
    }
  };
  // A coarse key spans many draws in the top binades: there, the draws of
  // the few keys on either side of each threshold.
  const auto expectAroundThresholds = [&](std::int32_t remaining, std::int32_t needed,
                                          int lowestBinade) {
    for (int b = lowestBinade; b < binades.count; ++b) {
      const std::uint32_t end = thresholds.takeEnd[needed][b][TestLimit - remaining];
      const std::uint32_t from = std::max(binades.start[b], end - std::min(end, 1024u));
      const std::uint32_t to = std::min(binades.start[b + 1], end + 1024);
      for (std::uint32_t r = from; r < to; ++r) expectBoundsHold(remaining, needed, r);
    }
  };
  ForEachTestCase(
      [&](std::int32_t remaining, std::int32_t needed, const std::vector<std::uint32_t>& draws) {
        for (const std::uint32_t r : draws) expectBoundsHold(remaining, needed, r);
        expectAroundThresholds(remaining, needed, 1);
      });
  // Every threshold in the top binades, where a key spans the most draws and
  // is off the most: a key one below U's next to its threshold is rare.
  for (std::int32_t needed = 1; needed <= kMaxLength; ++needed) {
    for (std::int32_t remaining = needed + 1; remaining <= TestLimit; ++remaining) {
      expectAroundThresholds(remaining, needed, binades.count - 3);
    }
  }
  const auto expectNearU = [](std::uint32_t r) {
    const std::int32_t key = CoarseDrawKey(r);
    const auto exact = static_cast<std::int32_t>(UnitDrawFraction(r).value >> 29);
    const bool justBelowOne = exact > (1 << 23) - kCoarseKeyEdge;
    if (!(key < kCoarseKeyEdge && justBelowOne)) {
      ASSERT_LE(std::abs(key - exact), 3) << "r " << r;
    }
  };
  for (std::uint32_t r = 1; r < (1u << 31); r += 4099) expectNearU(r);
  for (int b = 1; b <= binades.count; ++b) {
    for (std::uint32_t r = binades.start[b] - 200; r < binades.start[b] + 200; ++r) expectNearU(r);
  }
  EXPECT_LT(CoarseDrawKey(0), kCoarseKeyEdge);
  EXPECT_LT(CoarseDrawKey(1249999999), kCoarseKeyEdge);  // U just below 1, rounded up to 0
}

}  // namespace
}  // namespace kelvox
