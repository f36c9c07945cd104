// What the window keeps for the run: the engine's state and the name the save
// dialog last returned.
#pragma once

#include <string_view>

#include "engine/batch.h"

namespace kelvox::ui {

inline constexpr int kSaveFileNameSize = 256;  // 255 characters and the terminator

// Whether a file name, in the system's 8-bit encoding, can be kept for the run.
constexpr bool FitsSaveFileName(std::string_view name) {
  return name.size() < static_cast<std::size_t>(kSaveFileNameSize);
}

struct WindowSession {
  PasswordEngine engine;
  char saveFileName[kSaveFileNameSize] = {};
};

}  // namespace kelvox::ui
