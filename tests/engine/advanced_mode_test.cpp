#include "engine/advanced_mode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "character_set_table.h"
#include "engine/batch.h"
#include "engine/random_source.h"

namespace kelvox {
namespace {

using test::kCharacterSetCases;

// Hands out the given draws in turn, repeating the last one, and counts them.
class FixedDraws {
 public:
  explicit FixedDraws(std::vector<double> draws) : draws_(std::move(draws)) {}
  double operator()() {
    const double u = draws_[count_ < draws_.size() ? count_ : draws_.size() - 1];
    ++count_;
    return u;
  }
  std::size_t count() const { return count_; }

 private:
  std::vector<double> draws_;
  std::size_t count_ = 0;
};

struct Walk {
  std::string password;
  std::size_t draws;
};

Walk WalkWith(CharacterSet set, std::int32_t length, std::vector<double> draws) {
  FixedDraws drawUnit(std::move(draws));
  PasswordBuffer password;
  SelectionWalk(CandidateListFor(set), length, drawUnit, password);
  return {std::string(password.text, password.size), drawUnit.count()};
}

TEST(CandidateList, HoldsTheEntriesOfEverySet) {
  for (const auto& c : kCharacterSetCases) {
    const CandidateList& list = CandidateListFor(c.set);
    const std::string entries = c.candidateList;
    EXPECT_EQ(std::string(list.entries, list.size), entries);
    std::string repeated;
    for (std::int32_t i = 0; i < kWalkSpan; ++i) repeated += entries[i % entries.size()];
    EXPECT_EQ(std::string(list.entries, kWalkSpan), repeated);
  }
}

struct TestCase {
  double u;
  std::int32_t remaining;
  std::int32_t needed;
  bool take;
};

TEST(SelectionTest, TakesExactlyWhenTheProductIsBelowNeeded) {
  constexpr TestCase kCases[] = {
      {0.9, 77, 4, false},
      {0.02, 76, 4, true},
      {0.5, 75, 3, false},
      {0.25, 74, 3, false},
      {0.75, 73, 3, false},
      {0.125, 72, 3, false},
      {0.0, 71, 3, true},
      {0.6, 70, 2, false},
      {-1.0, 69, 2, true},
      {0.01, 68, 1, true},
      {0.5, 8, 4, false},  // equal to needed refuses
      {std::numeric_limits<double>::quiet_NaN(), 77, 1, false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(SelectionTest(c.u, c.remaining, c.needed), c.take)
        << c.u << " x " << c.remaining << " < " << c.needed;
  }
  EXPECT_EQ(UnitDraw(1875000000), 0.5);
}

// The test on U = fraction x 2^-52 in whole numbers decides like the double
// product for every fraction below 2^52: both take below one boundary, which
// a binary search over the double test finds for every remaining and needed.
TEST(SelectionTest, OnFractionsDecidesLikeTheDoubleProduct) {
  constexpr std::uint64_t kFractions = std::uint64_t{1} << 52;
  const auto takesAsDouble = [](std::uint64_t fraction, std::int32_t remaining,
                                std::int32_t needed) {
    return SelectionTest(static_cast<double>(fraction) * 0x1p-52, remaining, needed);
  };
  for (std::int32_t remaining = 1; remaining <= TestLimit; ++remaining) {
    for (std::int32_t needed = 1; needed <= kMaxLength; ++needed) {
      std::uint64_t low = 0;  // the least fraction the double test refuses lies in [low, high]
      std::uint64_t high = kFractions;
      while (low < high) {
        const std::uint64_t middle = low + (high - low) / 2;
        if (takesAsDouble(middle, remaining, needed)) {
          low = middle + 1;
        } else {
          high = middle;
        }
      }
      SCOPED_TRACE(testing::Message() << "remaining " << remaining << " needed " << needed);
      ASSERT_GT(low, 0u);  // U = 0 always takes
      ASSERT_TRUE(SelectionTest(UnitFraction{0}, remaining, needed));
      ASSERT_TRUE(SelectionTest(UnitFraction{low - 1}, remaining, needed));
      if (low < kFractions) {
        ASSERT_FALSE(SelectionTest(UnitFraction{low}, remaining, needed));
        ASSERT_FALSE(SelectionTest(UnitFraction{kFractions - 1}, remaining, needed));
      }
    }
  }
}

TEST(SelectionWalk, GivenDrawsTakeAtTests1689) {
  const Walk walk =
      WalkWith(CharacterSet::Numbers, 4, {0.9, 0.02, 0.5, 0.25, 0.75, 0.125, 0.0, 0.6, -1.0, 0.01});
  EXPECT_EQ(walk.password, "2145");
  EXPECT_EQ(walk.draws, 10u);
}

// Once the first 77 - length tests have all refused, the password is the
// `length` consecutive entries from index 2 x (77 - length) mod L.
TEST(SelectionWalk, AllRefusalsEndInConsecutiveEntries) {
  EXPECT_EQ(WalkWith(CharacterSet::Numbers, 4, {0.99}).password, "6789");
  EXPECT_EQ(WalkWith(CharacterSet::Numbers, 20, {0.99}).password, "45678901234567890123");
  for (const auto& c : kCharacterSetCases) {
    const std::string entries = c.candidateList;
    for (std::int32_t length = 1; length <= kMaxLength; ++length) {
      std::string expected;
      for (std::int32_t j = 0; j < length; ++j) {
        expected += entries[(2 * (TestLimit - length) + j) % entries.size()];
      }
      const Walk walk = WalkWith(c.set, length, {0.99});
      EXPECT_EQ(walk.password, expected) << entries << " length " << length;
      EXPECT_EQ(walk.draws, 77u);
    }
  }
}

// In a list of odd length L a character can follow itself: after a take at
// entry 0 the walk stands at entry 1, and (L - 1) / 2 refusals bring it back
// to entry 0. One refusal fewer gives entry L - 2 instead.
TEST(SelectionWalk, OddListsRepeatACharacterAfterHalfTheirLengthInRefusals) {
  struct Case {
    CharacterSet set;
    int refusals;
    const char* password;
  };
  constexpr Case kCases[] = {
      {CharacterSet::AllCharacters, 38, "00"},
      {CharacterSet::AllCharacters, 37, "0~"},
      {CharacterSet::LowerLettersDigitsSymbols, 25, "00"},
      {CharacterSet::LowerLettersDigitsSymbols, 24, "0~"},
  };
  for (const Case& c : kCases) {
    std::vector<double> draws(static_cast<std::size_t>(c.refusals) + 2, 0.99);
    draws.front() = 0.0;
    draws.back() = 0.0;
    const Walk walk = WalkWith(c.set, 2, draws);
    EXPECT_EQ(walk.password, c.password) << c.refusals << " refusals";
    EXPECT_EQ(walk.draws, draws.size());
  }
}

// U = 0 and U = -1 always take: the list's first `length` entries, wrapping.
TEST(SelectionWalk, AllTakesGiveTheFirstEntries) {
  EXPECT_EQ(WalkWith(CharacterSet::Numbers, 12, {0.0}).password, "012345678901");
  for (const double u : {0.0, -1.0}) {
    for (const auto& c : kCharacterSetCases) {
      const std::string entries = c.candidateList;
      for (std::int32_t length = 1; length <= kMaxLength; ++length) {
        std::string expected;
        for (std::int32_t j = 0; j < length; ++j) expected += entries[j % entries.size()];
        const Walk walk = WalkWith(c.set, length, {u});
        EXPECT_EQ(walk.password, expected) << u << " " << entries << " length " << length;
        EXPECT_EQ(walk.draws, static_cast<std::size_t>(length));
      }
    }
  }
}

// The walks of the initial settings (digits and lower-case letters, length 4)
// from a given tick count. The j-th character, taken at test t, is the entry
// (2t - j) mod 36.
TEST(SelectionWalk, WalksFromTickCounts) {
  struct Case {
    std::uint32_t tick;
    std::int32_t method;
    std::size_t tests;
    int takes[4];
  };
  constexpr Case kCases[] = {
      {1000, LinearCongruential, 60, {1, 5, 48, 59}},
      {1000, BitShift, 52, {12, 41, 50, 51}},
      {0, LinearCongruential, 67, {9, 35, 57, 66}},
      {0, BitShift, 71, {48, 52, 53, 70}},
  };
  const std::string entries = "0123456789abcdefghijklmnopqrstuvwxyz";
  for (const auto& c : kCases) {
    std::string expected;
    for (int j = 0; j < 4; ++j) expected += entries[(2 * c.takes[j] - j) % 36];

    RandomSource source;
    SeedRandom(source, c.tick);
    std::size_t draws = 0;
    auto drawUnit = [&] {
      ++draws;
      return DrawUnit(source, c.method);
    };
    PasswordBuffer password;
    SelectionWalk(CandidateListFor(CharacterSet::LowerLettersDigits), 4, drawUnit, password);
    EXPECT_STREQ(password.text, expected.c_str()) << c.tick << " " << c.method;
    EXPECT_EQ(draws, c.tests) << c.tick << " " << c.method;

    PasswordEngine engine;
    engine.settings.randomMethod = c.method;
    GenerateBatch(engine, c.tick);
    EXPECT_EQ(engine.outputText.text, expected + "      ");
    EXPECT_EQ(engine.random.randomState, source.randomState) << c.tick << " " << c.method;
  }
}

// The tick count 3440417386 seeds the state 0, which the bit shift keeps: every
// draw is U = -1, so every password is the list's first `length` entries.
TEST(AdvancedBatch, EveryDrawOfZeroGivesTheFirstEntries) {
  for (const auto& c : kCharacterSetCases) {
    const std::string entries = c.candidateList;
    for (std::int32_t length = 1; length <= kMaxLength; ++length) {
      PasswordEngine engine;
      engine.settings = {.mode = Advanced,
                         .keySet = c.keySet,
                         .length = length,
                         .caseChoice = c.caseChoice,
                         .quantity = 2,
                         .randomMethod = BitShift};
      GenerateBatch(engine, 3440417386u);
      std::string password;
      for (std::int32_t j = 0; j < length; ++j) password += entries[j % entries.size()];
      EXPECT_EQ(engine.outputText.text, password + "      " + password + "      ");
    }
  }
}

}  // namespace
}  // namespace kelvox
