// Text for a terminal of 80 columns: lines broken within 79, between words or
// other items.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvox::cli {

inline constexpr std::size_t kTextWidth = 79;

// Appends `items`, joined by `separator`, to `text` in lines of at most
// kTextWidth columns, broken between items: the first line after `first`,
// each later one after `indent` spaces, and each ended by a line feed. A line
// that breaks ends with the separator but for its spaces (a comma of ", ").
// An item too wide for a line stands alone on one.
void AppendWrapped(std::string& text, std::string first, std::string_view items, std::size_t indent,
                   std::string_view separator = " ");

}  // namespace kelvox::cli
