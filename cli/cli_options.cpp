#include "cli/cli_options.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "cli/choice_names.h"
#include "cli/parse_number.h"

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

std::string CodeAccepted(const CodeOption& option) {
  std::string accepted;
  for (const CodeName& name : option.names) accepted += std::string(name.name) + ", ";
  return accepted + "or a 32-bit integer code";
}

std::string RangeAccepted(const RangeOption& option) {
  return "a whole number from " + std::to_string(option.min) + " to " + std::to_string(option.max);
}

const std::string kLargestTick = std::to_string(std::numeric_limits<std::uint32_t>::max());
const std::string kTickAccepted = "a whole number from 0 to " + kLargestTick;

std::string NotAccepted(std::string_view option, std::string_view value,
                        std::string_view accepted) {
  return std::string(option) + ": '" + std::string(value) + "' is not accepted; use " +
         std::string(accepted);
}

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
// `next` is the following argument, or null at the end; `usedNext` tells the
// caller that it was taken as the value.
std::string ParseOption(std::string_view argument, const char* next, bool& usedNext,
                        CliOptions& options) {
  const std::size_t equals = argument.find('=');
  const std::string_view option = argument.substr(0, equals);
  const bool inlineValue = equals != std::string_view::npos;
  usedNext = false;

  if (option == kLinesOption || option == kHelpOption) {
    if (inlineValue) return std::string(option) + " takes no value";
    (option == kLinesOption ? options.lines : options.help) = true;
    return {};
  }

  const auto value = [&]() -> std::optional<std::string_view> {
    if (inlineValue) return argument.substr(equals + 1);
    if (next == nullptr) return std::nullopt;
    usedNext = true;
    return next;
  };

  for (const CodeOption& codeOption : kCodeOptions) {
    if (option != codeOption.option) continue;
    const auto text = value();
    if (!text) return std::string(option) + " needs a value: " + CodeAccepted(codeOption);
    for (const CodeName& name : codeOption.names) {
      if (*text == name.name) {
        options.settings.*codeOption.field = name.code;
        return {};
      }
    }
    const auto code = ParseNumber<std::int32_t>(*text);
    if (!code) return NotAccepted(option, *text, CodeAccepted(codeOption));
    options.settings.*codeOption.field = *code;
    return {};
  }

  for (const RangeOption& rangeOption : kRangeOptions) {
    if (option != rangeOption.option) continue;
    const auto text = value();
    if (!text) return std::string(option) + " needs a value: " + RangeAccepted(rangeOption);
    const auto number = ParseNumber<std::int32_t>(*text);
    if (!number || *number < rangeOption.min || *number > rangeOption.max) {
      return NotAccepted(option, *text, RangeAccepted(rangeOption));
    }
    options.settings.*rangeOption.field = *number;
    return {};
  }

  if (option == kTickOption) {
    const auto text = value();
    if (!text) return std::string(option) + " needs a value: " + kTickAccepted;
    const auto tick = ParseNumber<std::uint32_t>(*text);
    if (!tick) return NotAccepted(option, *text, kTickAccepted);
    options.tick = *tick;
    return {};
  }

  return "unknown option '" + std::string(argument) + "'; the options are " + AllOptionNames();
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
    const char* next = i + 1 < args.size() ? args[i + 1] : nullptr;
    bool usedNext = false;
    result.error = ParseOption(argument, next, usedNext, result.options);
    if (!result.error.empty()) return result;
    if (usedNext) ++i;
  }
  return result;
}

std::string UsageText() {
  std::string text =
      "usage: kelvox-cli [options]\n"
      "Prints one batch of passwords, every password followed by six spaces.\n";
  const auto line = [&text](std::string left, std::string_view right) {
    left.resize(std::max<std::size_t>(left.size() + 2, 54), ' ');
    text += "  " + left + std::string(right) + "\n";
  };
  for (const CodeOption& option : kCodeOptions) {
    std::string names;
    for (const CodeName& name : option.names) names += std::string(name.name) + "|";
    line(std::string(option.option) + " " + names + "CODE",
         "default " + std::string(DefaultName(option)));
  }
  for (const RangeOption& option : kRangeOptions) {
    line(std::string(option.option) + " " + std::to_string(option.min) + "-" +
             std::to_string(option.max),
         "default " + std::to_string(GeneratorSettings{}.*option.field));
  }
  line(std::string(kTickOption) + " 0-" + kLargestTick,
       "default: the system's millisecond tick count");
  line(std::string(kLinesOption), "one password per line instead of six spaces after each");
  line(std::string(kHelpOption), "this text");
  return text + "CODE is any 32-bit integer, passed to the engine as it is.\n";
}

}  // namespace kelvox::cli
