// The text of a shipped resource file, read whole.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace kelvox::ui {

inline std::string ResourceText(std::string_view fileName) {
  std::ifstream file(std::string(KELVOX_RESOURCES_DIR "/") + std::string(fileName),
                     std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace kelvox::ui
