#include "cli/cli_options.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "cli/choice_names.h"
#include "cli/option_argument.h"

namespace kelvox::cli {

namespace {

// An option whose value is a name from its list or any 32-bit code, which the
// engine receives as it is.
struct CodeOption {
  std::string_view option;
  std::int32_t GeneratorSettings::*field;
  std::span<const CodeName> names;
};

// An option whose value is a whole number within the range the engine accepts.
struct RangeOption {
  std::string_view option;
  std::int32_t GeneratorSettings::*field;
  std::int32_t min;
  std::int32_t max;
};

constexpr CodeOption kCodeOptions[] = {
    {"--mode", &GeneratorSettings::mode, kModeNames},
    {"--keys", &GeneratorSettings::keySet, kKeyNames},
    {"--capitals", &GeneratorSettings::caseChoice, kCapitalNames},
    {"--method", &GeneratorSettings::randomMethod, kMethodNames},
};
constexpr RangeOption kRangeOptions[] = {
    {"--length", &GeneratorSettings::length, 1, kMaxLength},
    {"--quantity", &GeneratorSettings::quantity, 1, kMaxQuantity},
};
constexpr std::string_view kTickOption = "--tick";
constexpr std::string_view kLinesOption = "--lines";
constexpr std::string_view kHelpOption = "--help";

const std::string kLargestTick = std::to_string(std::numeric_limits<std::uint32_t>::max());
const std::string kTickAccepted = WholeNumberFrom(0, std::numeric_limits<std::uint32_t>::max());

std::string AllOptionNames() {
  std::string names;
  for (const CodeOption& option : kCodeOptions) names += std::string(option.option) + ", ";
  for (const RangeOption& option : kRangeOptions) names += std::string(option.option) + ", ";
  return names + std::string(kTickOption) + ", " + std::string(kLinesOption) + ", " +
         std::string(kHelpOption);
}

std::string_view DefaultName(const CodeOption& option) {
  return NameOf(option.names, GeneratorSettings{}.*option.field);
}

// Parses one option and its value into `options`; returns the error, if any.
std::string ParseOption(OptionArgument& argument, CliOptions& options) {
  const std::string_view option = argument.option;
  if (option == kLinesOption || option == kHelpOption) {
    if (argument.afterEquals) return std::string(option) + " takes no value";
    (option == kLinesOption ? options.lines : options.help) = true;
    return {};
  }

  for (const CodeOption& codeOption : kCodeOptions) {
    if (option != codeOption.option) continue;
    return TakeChoice(argument, codeOption.names, options.settings.*codeOption.field);
  }

  for (const RangeOption& rangeOption : kRangeOptions) {
    if (option != rangeOption.option) continue;
    return TakeWholeNumber(argument, rangeOption.min, rangeOption.max,
                           options.settings.*rangeOption.field);
  }

  if (option == kTickOption) {
    const auto text = argument.Value();
    if (!text) return std::string(option) + " needs a value: " + kTickAccepted;
    const auto tick = ParseNumber<std::uint32_t>(*text);
    if (!tick) return NotAccepted(option, *text, kTickAccepted);
    options.tick = *tick;
    return {};
  }

  return "unknown option '" + std::string(argument.whole) + "'; the options are " +
         AllOptionNames();
}

}  // namespace

ParseResult ParseCliOptions(std::span<const char* const> args) {
  ParseResult result;
  for (std::size_t i = 0; i < args.size() && !result.options.help; ++i) {
    const std::string_view argument = args[i];
    if (!argument.starts_with("--")) {
      result.error = "unexpected argument '" + std::string(argument) +
                     "'; every argument is an option (see --help)";
      return result;
    }
    OptionArgument option = SplitOption(argument, i + 1 < args.size() ? args[i + 1] : nullptr);
    result.error = ParseOption(option, result.options);
    if (!result.error.empty()) return result;
    if (option.usedNext) ++i;
  }
  return result;
}

std::string UsageText() {
  std::string text =
      "usage: kelvox-cli [options]\n"
      "Prints one batch of passwords, every password followed by six spaces.\n";
  for (const CodeOption& option : kCodeOptions) {
    AppendUsageLine(text, std::string(option.option) + " " + ChoiceValues(option.names),
                    "default " + std::string(DefaultName(option)));
  }
  for (const RangeOption& option : kRangeOptions) {
    AppendUsageLine(text,
                    std::string(option.option) + " " + std::to_string(option.min) + "-" +
                        std::to_string(option.max),
                    "default " + std::to_string(GeneratorSettings{}.*option.field));
  }
  AppendUsageLine(text, std::string(kTickOption) + " 0-" + kLargestTick,
                  "default: the system's millisecond tick count");
  AppendUsageLine(text, std::string(kLinesOption),
                  "one password per line instead of six spaces after each");
  AppendUsageLine(text, std::string(kHelpOption), "this text");
  return text + "CODE is any 32-bit integer, passed to the engine as it is.\n";
}

}  // namespace kelvox::cli
