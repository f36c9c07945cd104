// The toolbar's ten entries and its image strip's geometry.
#pragma once

#include <span>

#include "ui/core/command_ids.h"

namespace kelvox::ui {

struct ToolbarEntry {
  bool separator;
  int image;  // index into the strip; 0 for a separator
  CommandId id;
};

inline constexpr int kToolbarImageCount = 8;
inline constexpr int kToolbarImageWidth = 16;
inline constexpr int kToolbarImageHeight = 15;
inline constexpr int kToolbarStripWidth = 135;  // 8 x 16 and 7 blank columns

std::span<const ToolbarEntry> ToolbarEntries();

}  // namespace kelvox::ui
