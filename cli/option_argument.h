// One option of the command line, "--option value" or "--option=value", and
// whole numbers as values.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "cli/wrapped_text.h"

namespace kelvox::cli {

struct OptionArgument {
  std::string_view whole;
  std::string_view option;                      // up to any '='
  std::optional<std::string_view> afterEquals;  // the value given inline, if any
  const char* next;                             // the following argument, or null at the end
  bool usedNext = false;                        // the following argument was taken as the value

  // The value: after '=' or else the following argument; none at the end.
  std::optional<std::string_view> Value() {
    if (afterEquals) return afterEquals;
    if (next == nullptr) return std::nullopt;
    usedNext = true;
    return next;
  }
};

inline OptionArgument SplitOption(std::string_view argument, const char* next) {
  const std::size_t equals = argument.find('=');
  if (equals == std::string_view::npos) return {argument, argument, std::nullopt, next};
  return {argument, argument.substr(0, equals), argument.substr(equals + 1), next};
}

// "--option: 'value' is not accepted; use <accepted>".
inline std::string NotAccepted(std::string_view option, std::string_view value,
                               std::string_view accepted) {
  return std::string(option) + ": '" + std::string(value) + "' is not accepted; use " +
         std::string(accepted);
}

// "a whole number from <min> to <max>".
inline std::string WholeNumberFrom(long long min, long long max) {
  return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

// Decimal digits only (a leading '-' for signed types), nothing around them,
// within the type's range.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// Takes the value of an option that is a whole number from `min` to `max`
// into `value`; returns the error, or nothing.
inline std::string TakeWholeNumber(OptionArgument& argument, std::int32_t min, std::int32_t max,
                                   std::int32_t& value) {
  const std::string accepted = WholeNumberFrom(min, max);
  const auto text = argument.Value();
  if (!text) return std::string(argument.option) + " needs a value: " + accepted;
  const auto number = ParseNumber<std::int32_t>(*text);
  if (!number || *number < min || *number > max) {
    return NotAccepted(argument.option, *text, accepted);
  }
  value = *number;
  return {};
}

// One entry of a usage text: the option with its value, then what it does in
// a column of its own, wrapped within 79 columns; where the option reaches
// into that column, what it does starts on the next line.
inline void AppendUsageLine(std::string& text, std::string_view option, std::string_view meaning) {
  constexpr std::size_t kMeaningColumn = 32;
  std::string line = "  " + std::string(option);
  if (line.size() + 2 > kMeaningColumn) {
    text += line + "\n";
    line.clear();
  }
  line.resize(kMeaningColumn, ' ');
  AppendWrapped(text, std::move(line), meaning, kMeaningColumn);
}

}  // namespace kelvox::cli
