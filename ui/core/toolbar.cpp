#include "ui/core/toolbar.h"

namespace kelvox::ui {

namespace {

constexpr ToolbarEntry kSeparator = {true, 0, 0};

constexpr ToolbarEntry kEntries[] = {
    {false, 0, kSave},  {false, 1, kPrint}, kSeparator,          {false, 2, kUndo},
    {false, 3, kCut},   {false, 4, kCopy},  {false, 5, kPaste},  {false, 6, kClear},
    kSeparator,         {false, 7, kHelp},
};

}  // namespace

std::span<const ToolbarEntry> ToolbarEntries() { return kEntries; }

}  // namespace kelvox::ui
