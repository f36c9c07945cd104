#include "cli/batch_output.h"

namespace kelvox::cli {

std::string BatchOutput(const PasswordEngine& engine, bool onePerLine) {
  const std::string text(engine.outputText.text, engine.outputText.size);
  if (!onePerLine) return text;
  // Every password is `length` characters followed by the separator.
  const std::size_t length = static_cast<std::size_t>(engine.settings.length);
  const std::size_t stride = length + static_cast<std::size_t>(kSeparatorLength);
  std::string lines;
  for (std::size_t start = 0; start + stride <= text.size(); start += stride) {
    lines += text.substr(start, length) + "\n";
  }
  return lines;
}

}  // namespace kelvox::cli
