#include "cli/wrapped_text.h"

#include <algorithm>
#include <utility>

namespace kelvox::cli {

void AppendWrapped(std::string& text, std::string first, std::string_view items, std::size_t indent,
                   std::string_view separator) {
  // Where a line breaks, it keeps the separator but for its spaces.
  const std::string_view kept = separator.substr(0, separator.find_last_not_of(' ') + 1);
  std::string line = std::move(first);
  bool lineHasItems = false;
  for (std::size_t at = 0;;) {
    const std::size_t end = std::min(items.find(separator, at), items.size());
    const std::string_view item = items.substr(at, end - at);
    const bool last = end == items.size();
    if (lineHasItems) {
      if (line.size() + separator.size() + item.size() + (last ? 0 : kept.size()) > kTextWidth) {
        text += line;
        text += kept;
        text += '\n';
        line.assign(indent, ' ');
      } else {
        line += separator;
      }
    }
    line += item;
    lineHasItems = true;
    if (last) break;
    at = end + separator.size();
  }
  text += line + "\n";
}

}  // namespace kelvox::cli
