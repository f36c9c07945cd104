#include "cli/cli_options.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/audit_options.h"
#include "tests/engine/settings_description.h"
namespace kelvox::cli {
namespace {

ParseResult Parse(const std::vector<const char*>& args) {
  return ParseCliOptions(args);
}

struct GoodCase {
  std::vector<const char*> args;
  GeneratorSettings settings;
  std::optional<std::uint32_t> tick;
  bool lines = false;
  bool help = false;
};

GeneratorSettings With(std::int32_t GeneratorSettings::*field, std::int32_t value) {
  GeneratorSettings settings;
  settings.*field = value;
  return settings;
}

TEST(ParseCliOptions, AcceptsNamesCodesAndNumbers) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  using S = GeneratorSettings;
  const GoodCase kCases[] = {
      {{}, {}, std::nullopt},
      {{"--mode", "simple"}, With(&S::mode, Simple), std::nullopt},
      {{"--mode=advanced"}, With(&S::mode, Advanced), std::nullopt},
      {{"--mode", "-7"}, With(&S::mode, -7), std::nullopt},
      {{"--keys", "all"}, With(&S::keySet, AllKeyboard), std::nullopt},
      {{"--keys", "numbers"}, With(&S::keySet, NumbersOnly), std::nullopt},
      {{"--keys", "letters"}, With(&S::keySet, LettersOnly), std::nullopt},
      {{"--keys=numbers-and-letters"}, With(&S::keySet, NumbersAndLetters), std::nullopt},
      {{"--keys", "2147483647"}, With(&S::keySet, kMax), std::nullopt},
      {{"--keys", "-2147483648"}, With(&S::keySet, kMin), std::nullopt},
      {{"--capitals", "yes"}, With(&S::caseChoice, CaseSensitive), std::nullopt},
      {{"--capitals", "no"}, With(&S::caseChoice, CaseInsensitive), std::nullopt},
      {{"--capitals", "0"}, With(&S::caseChoice, 0), std::nullopt},
      {{"--method", "lcg"}, With(&S::randomMethod, LinearCongruential), std::nullopt},
      {{"--method", "bitshift"}, With(&S::randomMethod, BitShift), std::nullopt},
      {{"--method", "99"}, With(&S::randomMethod, 99), std::nullopt},
      {{"--length", "1"}, With(&S::length, 1), std::nullopt},
      {{"--length=20"}, With(&S::length, 20), std::nullopt},
      {{"--quantity", "1"}, With(&S::quantity, 1), std::nullopt},
      {{"--quantity", "26"}, With(&S::quantity, 26), std::nullopt},
      {{"--quantity", "40"}, With(&S::quantity, 40), std::nullopt},
      {{"--length", "5", "--length", "06"}, With(&S::length, 6), std::nullopt},
      {{"--tick", "0"}, {}, 0u},
      {{"--tick=4294967295"}, {}, 4294967295u},
      {{"--tick", "1000", "--lines"}, {}, 1000u, true},
      {{"--help", "--bogus"}, {}, std::nullopt, false, true},
  };
  for (const auto& c : kCases) {
    std::string joined;
    for (const char* arg : c.args) joined += std::string(arg) + " ";
    SCOPED_TRACE(joined);
    const ParseResult result = Parse(c.args);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.options.settings, c.settings);
    EXPECT_EQ(result.options.tick, c.tick);
    EXPECT_EQ(result.options.lines, c.lines);
    EXPECT_EQ(result.options.help, c.help);
  }
}

struct BadCase {
  std::vector<const char*> args;
  const char* error;
};

TEST(ParseCliOptions, RefusesBadInputSayingWhatIsAccepted) {
  const BadCase kCases[] = {
      {{"--bogus"},
       "unknown option '--bogus'; the options are --mode, --keys, --capitals, --method, "
       "--length, --quantity, --tick, --lines, --help"},
      {{"-h"}, "unexpected argument '-h'; every argument is an option (see --help)"},
      {{"--length", "5", "extra"},
       "unexpected argument 'extra'; every argument is an option (see --help)"},
      {{"--mode"}, "--mode needs a value: simple, advanced, or a 32-bit integer code"},
      {{"--mode", "Simple"},
       "--mode: 'Simple' is not accepted; use simple, advanced, or a 32-bit integer code"},
      {{"--keys", "2147483648"},
       "--keys: '2147483648' is not accepted; use all, numbers, letters, numbers-and-letters, "
       "or a 32-bit integer code"},
      {{"--capitals", "maybe"},
       "--capitals: 'maybe' is not accepted; use yes, no, or a 32-bit integer code"},
      {{"--method", "1.5"},
       "--method: '1.5' is not accepted; use lcg, bitshift, or a 32-bit integer code"},
      {{"--method="}, "--method: '' is not accepted; use lcg, bitshift, or a 32-bit integer code"},
      {{"--length", "0"}, "--length: '0' is not accepted; use a whole number from 1 to 20"},
      {{"--length", "21"}, "--length: '21' is not accepted; use a whole number from 1 to 20"},
      {{"--length", "4x"}, "--length: '4x' is not accepted; use a whole number from 1 to 20"},
      {{"--length", " 4"}, "--length: ' 4' is not accepted; use a whole number from 1 to 20"},
      {{"--length", "+4"}, "--length: '+4' is not accepted; use a whole number from 1 to 20"},
      {{"--length"}, "--length needs a value: a whole number from 1 to 20"},
      {{"--quantity", "41"}, "--quantity: '41' is not accepted; use a whole number from 1 to 40"},
      {{"--quantity", "-1"}, "--quantity: '-1' is not accepted; use a whole number from 1 to 40"},
      {{"--tick", "-1"}, "--tick: '-1' is not accepted; use a whole number from 0 to 4294967295"},
      {{"--tick", "4294967296"},
       "--tick: '4294967296' is not accepted; use a whole number from 0 to 4294967295"},
      {{"--tick", "0x10"},
       "--tick: '0x10' is not accepted; use a whole number from 0 to 4294967295"},
      {{"--tick"}, "--tick needs a value: a whole number from 0 to 4294967295"},
      {{"--lines=yes"}, "--lines takes no value"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Parse(c.args).error, c.error) << c.args.front();
  }
}

TEST(UsageText, ShowsEveryChoiceWithItsDefault) {
  const std::string usage = UsageText();
  for (const char* expected :
       {"--mode simple|advanced|CODE", "default advanced",
        "--keys all|numbers|letters|numbers-and-letters|CODE", "default numbers-and-letters",
        "--capitals yes|no|CODE", "default no", "--length 1-20", "default 4", "--quantity 1-40",
        "default 1", "--method lcg|bitshift|CODE", "default lcg", "--tick 0-4294967295", "--lines",
        "--help"}) {
    EXPECT_NE(usage.find(expected), std::string::npos) << expected << "\n" << usage;
  }
}

// Each usage text fits a terminal of 80 columns, its long entries wrapped.
TEST(UsageText, FitsEightyColumns) {
  for (const std::string& usage : {UsageText(), AuditUsageText()}) {
    std::istringstream lines(usage);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_LE(line.size(), 79u) << line;
    }
  }
  // What an option does goes on under its column.
  const std::string wrapped =
      "the K-th of its batch (default:\n" + std::string(32, ' ') + "any place 1 to 40)\n";
  EXPECT_NE(AuditUsageText().find(wrapped), std::string::npos) << AuditUsageText();
}

}  // namespace
}  // namespace kelvox::cli
