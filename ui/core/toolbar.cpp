#include "ui/core/toolbar.h"

namespace kelvox::ui {

namespace {

constexpr ToolbarEntry kSeparator = {true, 0, 0};

// Position by position, 1 to 10.
constexpr ToolbarEntry kEntries[] = {
    {false, 0, kSave},   // floppy disk
    {false, 1, kPrint},  // printer
    kSeparator,          // default width
    {false, 2, kUndo},   // arrow curving back
    {false, 3, kCut},    // scissors
    {false, 4, kCopy},   // two pages
    {false, 5, kPaste},  // clipboard
    {false, 6, kClear},  // red cross
    kSeparator,          // default width
    {false, 7, kHelp},   // question mark
};

}  // namespace

std::span<const ToolbarEntry> ToolbarEntries() {
  return kEntries;
}

}  // namespace kelvox::ui
