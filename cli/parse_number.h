// Whole numbers on the command line.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace kelvox::cli {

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
