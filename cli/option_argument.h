// One option of the command line, "--option value" or "--option=value", and
// whole numbers as values.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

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

}  // namespace kelvox::cli
