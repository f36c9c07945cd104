// What the window keeps for the run: the engine's state and the name the save
// dialog last returned.
#pragma once

#include "engine/batch.h"

namespace kelvox::ui {

inline constexpr int kSaveFileNameSize = 256;  // 255 characters and the terminator

struct WindowSession {
  PasswordEngine engine;
  char saveFileName[kSaveFileNameSize] = {};
};

}  // namespace kelvox::ui
