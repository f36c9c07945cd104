/*
 * Checks the batch password generator from the outside: a test fills in a PasswordEngine's
 * settings, calls GenerateBatch with a tick count, then reads the output text, its size and the
 * final random state. Some tests compare against fixed text for tick 1000, while others check
 * properties that must hold for many ticks, or compare two batches with each other. The helpers
 * build settings, run one batch on a fresh engine, and replay the random sequence to count the
 * draws a batch used. The tick is the sole source of variation, so every expectation is
 * repeatable.
 */
#include "engine/batch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "character_set_table.h"
#include "engine/advanced_mode.h"
#include "engine/random_source.h"

namespace kelvox {
namespace {

using test::CharacterSetCase;
using test::kCharacterSetCases;

constexpr std::int32_t kModes[] = {Simple, Advanced};
constexpr std::int32_t kMethods[] = {LinearCongruential, BitShift};
// Six spaces, which is where the `length + 6` stride in the tests below comes from. It follows
// every password, the last one included.
constexpr std::string_view kSeparator = "      ";

// Copies the text out because the engine dies with this call. The copy takes `size` characters
// instead of stopping at the terminator, so a wrong size makes comparisons with the expected text
// fail too.
std::string Generate(const GeneratorSettings& settings, std::uint32_t tick) {
  PasswordEngine engine;
  engine.settings = settings;
  GenerateBatch(engine, tick);
  return std::string(engine.outputText.text, engine.outputText.size);
}

// Length and quantity go through unchecked, since refusing bad values is GenerateBatch's job.
// Designated initializers must follow the order in which GeneratorSettings declares its fields.
GeneratorSettings SettingsFor(const CharacterSetCase& c, std::int32_t mode, std::int32_t method,
                              std::int32_t length, std::int32_t quantity) {
  return {.mode = mode,
          .keySet = c.keySet,
          .length = length,
          .caseChoice = c.caseChoice,
          .quantity = quantity,
          .randomMethod = method};
}

// Any method other than LinearCongruential steps by bit shift, the same default that GenerateBatch
// is expected to take.
std::uint32_t Advance(std::uint32_t state, std::int32_t method) {
  return method == LinearCongruential ? LinearCongruentialStep(state) : BitShiftStep(state);
}

// How many draws take the seed of `tick` to `finalState`, or -1 when more
// than `limit` would be needed.
std::int64_t DrawsBetween(std::uint32_t tick, std::uint32_t finalState, std::int32_t method,
                          std::int64_t limit) {
  // Replays the sequence on a separate source, so the engine under test is left alone. The
  // comparison comes before the step, so an untouched seed counts as 0 draws, and a limit of 2
  // compares three states: the seed and those after one and two draws.
  RandomSource source;
  SeedRandom(source, tick);
  std::uint32_t state = source.randomState;
  for (std::int64_t draws = 0; draws <= limit; ++draws) {
    if (state == finalState) return draws;
    state = Advance(state, method);
  }
  return -1;
}

// The expected values are bare numbers, not the enumerators, so renumbering a code fails here even
// if the default still names the same choice.
TEST(GeneratorSettings, InitialChoices) {
  const GeneratorSettings settings;
  EXPECT_EQ(settings.mode, 32);
  EXPECT_EQ(settings.keySet, 44);
  EXPECT_EQ(settings.length, 4);
  EXPECT_EQ(settings.caseChoice, 8);
  EXPECT_EQ(settings.quantity, 1);
  EXPECT_EQ(settings.randomMethod, 51);
}

TEST(GenerateBatch, InitialChoicesFromTick1000) {
  PasswordEngine engine;
  GenerateBatch(engine, 1000);
  EXPECT_STREQ(engine.outputText.text, "29m7      ");
  // 4 characters plus the 6 spaces. The password buffer checked next holds the password without
  // its separator.
  EXPECT_EQ(engine.outputText.size, 10);
  EXPECT_STREQ(engine.passwordBuffer.text, "29m7");
}

// The characters that each key set and case choice select, from the tick
// count 1000 with the linear congruential method and length 4. Simple mode:
// the first four draws fall on the positions of the worked-position table in
// each draw string. Advanced mode: which tests take depends on the draws
// alone, not on the list, so every list takes at tests 1, 5, 48 and 59 as
// the initial settings do; the j-th character, taken at test t, is entry
// (2t - j) mod L of the list: the entries 2, 9, 94 mod L and 115 mod L.
TEST(GenerateBatch, EachKeySetAndCaseChoiceSelectsItsCharacters) {
  struct Case {
    std::int32_t keySet;
    std::int32_t caseChoice;
    const char* simple;
    const char* advanced;
  };
  // For example, the digits list has L = 10, so entries 2, 9, 94 mod 10 = 4 and 115 mod 10 = 5
  // give "2945". With 26 small letters, 94 mod 26 = 16 and 115 mod 26 = 11 give "cjql". The two
  // NumbersOnly rows agree because digits have no case.
  constexpr Case kCases[] = {
      {NumbersOnly, CaseInsensitive, "7405", "2945"},
      {NumbersOnly, CaseSensitive, "7405", "2945"},
      {LettersOnly, CaseInsensitive, "pbte", "cjql"},
      {LettersOnly, CaseSensitive, "DcKh", "cjQl"},
      {NumbersAndLetters, CaseInsensitive, "ub0f", "29m7"},
      {NumbersAndLetters, CaseSensitive, "IcRi", "29wR"},
      {AllKeyboard, CaseInsensitive, "8c~h", "29*d"},
      {AllKeyboard, CaseSensitive, "Qc9k", "29hC"},
  };
  for (const Case& c : kCases) {
    // Length, quantity and random method keep their initial values, which the expected strings
    // depend on.
    GeneratorSettings settings{.keySet = c.keySet, .caseChoice = c.caseChoice};
    settings.mode = Simple;
    EXPECT_EQ(Generate(settings, 1000), std::string(c.simple) + std::string(kSeparator))
        << "Simple, keySet " << c.keySet << " caseChoice " << c.caseChoice;
    settings.mode = Advanced;
    EXPECT_EQ(Generate(settings, 1000), std::string(c.advanced) + std::string(kSeparator))
        << "Advanced, keySet " << c.keySet << " caseChoice " << c.caseChoice;
  }
}

// Every builder over many tick counts, lengths and quantities: the batch's
// shape and alphabet, the parity rule of the even-length lists, and the number
// of draws (Simple mode exactly one per character, from the same seed for
// both methods; Advanced mode between `length` and 77 per password).
TEST(GenerateBatch, PropertiesOverManyTicks) {
  for (std::uint32_t i = 0; i < 300; ++i) {
    // The factor spreads 300 ticks over nearly the whole 32-bit range without wrapping: the
    // largest product, 299 * 14316557, is 4280650543.
    const std::uint32_t tick = i * 14316557u + i % 7;
    const std::int32_t length = 1 + static_cast<std::int32_t>(i % 20);
    // 7 and 40 share no factor, so 40 successive values of i visit every quantity from 1 to 40,
    // while length runs through 1 to 20. For i = 23 the length is 4 and the quantity is 1 + 161 %
    // 40 = 2.
    const std::int32_t quantity = 1 + static_cast<std::int32_t>(i * 7 % 40);
    for (const auto& c : kCharacterSetCases) {
      const std::string_view entries = c.candidateList;
      const bool evenList = entries.size() % 2 == 0;
      for (const std::int32_t mode : kModes) {
        for (const std::int32_t method : kMethods) {
          SCOPED_TRACE(testing::Message()
                       << "tick " << tick << " mode " << mode << " method " << method << " list "
                       << entries << " length " << length << " quantity " << quantity);
          PasswordEngine engine;
          engine.settings = SettingsFor(c, mode, method, length, quantity);
          GenerateBatch(engine, tick);
          // The view is measured up to the terminator, so matching it against both the formula and
          // the stored size also rules out a stray zero inside the batch. These two assertions
          // must pass before the `substr` calls can rely on their offsets.
          const std::string_view text(engine.outputText.text);
          ASSERT_EQ(text.size(), static_cast<std::size_t>(quantity * (length + 6)));
          ASSERT_EQ(engine.outputText.size, static_cast<std::int32_t>(text.size()));
          for (std::int32_t p = 0; p < quantity; ++p) {
            // With length 4 the stride is 10, so password 2 starts at 20 and its separator at 24.
            const std::string_view password = text.substr(p * (length + 6), length);
            ASSERT_EQ(text.substr(p * (length + 6) + length, 6), kSeparator);
            for (std::int32_t j = 0; j < length; ++j) {
              const std::size_t index = entries.find(password[j]);
              ASSERT_NE(index, std::string_view::npos) << password;
              // The index is (2t - j) mod L, and an even L keeps parity, so it is odd exactly when
              // j is odd: with L = 10, test 5 at j = 1 gives 9 and test 48 at j = 2 gives 4.
              // Neighbours therefore come from different halves of the list and cannot be equal.
              // An odd L loses this whenever the index wraps.
              if (mode == Advanced && evenList) {
                ASSERT_EQ(index % 2, static_cast<std::size_t>(j % 2)) << password;
                if (j > 0) {
                  ASSERT_NE(password[j], password[j - 1]) << password;
                }
              }
            }
          }
          // The limit doubles as the upper bound: a batch that drew more yields -1, which fails
          // both the equality and the lower bound below.
          const std::int64_t draws =
              DrawsBetween(tick, engine.random.randomState, method, quantity * TestLimit);
          if (mode == Simple) {
            ASSERT_EQ(draws, quantity * length);
          } else {
            ASSERT_GE(draws, quantity * length);
          }
        }
      }
    }
  }
}

TEST(GenerateBatch, SameTickSameBatch) {
  for (const auto& c : kCharacterSetCases) {
    for (const std::int32_t mode : kModes) {
      for (const std::int32_t method : kMethods) {
        PasswordEngine engine;
        engine.settings = SettingsFor(c, mode, method, 20, 40);
        GenerateBatch(engine, 123456789);
        // Must be a copy, because the next batch overwrites the engine's text. The batch from
        // another tick in between moves the random state, so the last comparison passes only if
        // each call seeds afresh.
        const std::string first = engine.outputText.text;
        GenerateBatch(engine, 987654321);
        ASSERT_NE(first, engine.outputText.text);
        GenerateBatch(engine, 123456789);
        EXPECT_EQ(first, engine.outputText.text) << c.candidateList << " " << mode << " " << method;
      }
    }
  }
}

TEST(GenerateBatch, NumbersOnlyIgnoresTheCaseChoice) {
  for (const std::uint32_t tick : {0u, 1000u, 77777u, 4294967295u}) {
    for (const std::int32_t mode : kModes) {
      for (const std::int32_t method : kMethods) {
        // Relies on entry 0 of the shared table being the digits set; reordering that table would
        // change what is tested here.
        GeneratorSettings settings = SettingsFor(kCharacterSetCases[0], mode, method, 20, 40);
        const std::string expected = Generate(settings, tick);
        // The explicit std::int32_t gives all elements of the braced list one type, which the
        // range-for needs in order to deduce it.
        for (const std::int32_t caseChoice : {std::int32_t{CaseSensitive}, 0, -8, 9}) {
          settings.caseChoice = caseChoice;
          EXPECT_EQ(Generate(settings, tick), expected) << tick << " case " << caseChoice;
        }
      }
    }
  }
}

// Each field is tested against one code; every other value takes the default
// branch (Advanced, AllKeyboard, capitals, bit shift).
TEST(GenerateBatch, ValuesOutsideTheCodesTakeTheDefaultBranch) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // `given` holds the out-of-range value and `routedAs` the valid code it must behave like.
  struct Case {
    GeneratorSettings given;
    GeneratorSettings routedAs;
  };
  // The size is fixed at 20 by 40, so a wrong branch has 800 characters in which to show. The four
  // parameters share one type, so swapping two of them compiles without complaint.
  const auto settings = [](std::int32_t mode, std::int32_t keySet, std::int32_t caseChoice,
                           std::int32_t method) {
    return GeneratorSettings{.mode = mode,
                             .keySet = keySet,
                             .length = 20,
                             .caseChoice = caseChoice,
                             .quantity = 40,
                             .randomMethod = method};
  };
  // Besides 0 and the extremes, the values include near misses such as 45, one above the initial
  // key set 44, so a range check in place of an equality test would show.
  const Case kCases[] = {
      {settings(0, NumbersAndLetters, CaseInsensitive, LinearCongruential),
       settings(Advanced, NumbersAndLetters, CaseInsensitive, LinearCongruential)},
      {settings(30, LettersOnly, CaseSensitive, LinearCongruential),
       settings(Advanced, LettersOnly, CaseSensitive, LinearCongruential)},
      {settings(kMin, NumbersOnly, CaseInsensitive, LinearCongruential),
       settings(Advanced, NumbersOnly, CaseInsensitive, LinearCongruential)},
      {settings(Simple, 0, CaseInsensitive, LinearCongruential),
       settings(Simple, AllKeyboard, CaseInsensitive, LinearCongruential)},
      {settings(Simple, 45, CaseSensitive, LinearCongruential),
       settings(Simple, AllKeyboard, CaseSensitive, LinearCongruential)},
      {settings(Advanced, kMax, CaseInsensitive, LinearCongruential),
       settings(Advanced, AllKeyboard, CaseInsensitive, LinearCongruential)},
      {settings(Advanced, -42, 9, LinearCongruential),
       settings(Advanced, AllKeyboard, CaseSensitive, LinearCongruential)},
      {settings(Simple, LettersOnly, 0, LinearCongruential),
       settings(Simple, LettersOnly, CaseSensitive, LinearCongruential)},
      {settings(Advanced, NumbersAndLetters, kMin, LinearCongruential),
       settings(Advanced, NumbersAndLetters, CaseSensitive, LinearCongruential)},
      {settings(Simple, NumbersAndLetters, CaseInsensitive, 0),
       settings(Simple, NumbersAndLetters, CaseInsensitive, BitShift)},
      {settings(Advanced, NumbersAndLetters, CaseInsensitive, 53),
       settings(Advanced, NumbersAndLetters, CaseInsensitive, BitShift)},
      {settings(Simple, LettersOnly, CaseInsensitive, kMax),
       settings(Simple, LettersOnly, CaseInsensitive, BitShift)},
  };
  for (const auto& c : kCases) {
    for (const std::uint32_t tick : {0u, 1000u, 2024u}) {
      // Both sides come from the generator itself, so this proves the routing only; the characters
      // themselves are pinned by the fixed strings above.
      EXPECT_EQ(Generate(c.given, tick), Generate(c.routedAs, tick))
          << "mode " << c.given.mode << " keySet " << c.given.keySet << " caseChoice "
          << c.given.caseChoice << " method " << c.given.randomMethod << " tick " << tick;
    }
  }
}

TEST(GenerateBatch, LargestBatchFillsItsBuffer) {
  for (const auto& c : kCharacterSetCases) {
    for (const std::int32_t mode : kModes) {
      for (const std::int32_t method : kMethods) {
        PasswordEngine engine;
        engine.settings = SettingsFor(c, mode, method, 20, 40);
        GenerateBatch(engine, 4294967295u);
        // 40 * (20 + 6) = 1040, and the last separator starts at 1040 - 6 = 1034.
        EXPECT_EQ(engine.outputText.size, 1040);
        EXPECT_EQ(std::strlen(engine.outputText.text), 1040u);
        EXPECT_EQ(std::string_view(engine.outputText.text).substr(1034), kSeparator);
        EXPECT_EQ(std::string_view(engine.outputText.text).find('\n'), std::string_view::npos);
      }
    }
  }
}

// Lengths and quantities the buffers cannot hold are refused with an empty
// output, whatever the previous batch left.
TEST(GenerateBatch, RefusesLengthOrQuantityOutOfRange) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  struct Case {
    std::int32_t length;
    std::int32_t quantity;
  };
  // The accepted ranges are 1 to 20 and 1 to 40, so 0, 21 and 41 sit just outside. The kMax length
  // matters because adding 6 to it would overflow a signed 32-bit integer, so the refusal has to
  // come before any size is worked out.
  constexpr Case kCases[] = {{0, 1},  {21, 1}, {-1, 1},   {kMin, 1}, {kMax, 1}, {4, 0},
                             {4, 41}, {4, -1}, {4, kMin}, {4, kMax}, {21, 41},  {0, 0}};
  for (const std::int32_t mode : kModes) {
    for (const auto& c : kCases) {
      PasswordEngine engine;
      engine.settings.mode = mode;
      GenerateBatch(engine, 1000);
      // Confirms there is text to clear; otherwise a refusal that left the output untouched could
      // go unnoticed.
      ASSERT_EQ(engine.outputText.size, 10);
      engine.settings.length = c.length;
      engine.settings.quantity = c.quantity;
      GenerateBatch(engine, 1000);
      EXPECT_EQ(engine.outputText.size, 0) << c.length << " x " << c.quantity;
      EXPECT_STREQ(engine.outputText.text, "");
    }
  }
}

}  // namespace
}  // namespace kelvox
