#include "ui/core/menu.h"

namespace kelvox::ui {

namespace {

constexpr MenuItem kSeparator = {nullptr, 0};

// Texts as they stand: "Print" has no mnemonic, "C&Iear" takes a capital I,
// "&Help " ends in a space.
constexpr MenuItem kFileItems[] = {
    {"&Generate", kGenerate}, {"&Save", kSave}, kSeparator,
    {"Print", kPrint},        kSeparator,       {"E&xit", kExit},
};
constexpr MenuItem kEditItems[] = {
    {"&Undo", kUndo},   kSeparator,         {"Cu&t", kCut}, {"&Copy", kCopy},
    {"&Paste", kPaste}, {"C&Iear", kClear}, kSeparator,     {"&Select all", kSelectAll},
};
constexpr MenuItem kHelpItems[] = {
    {"&Help ", kHelp},
    kSeparator,
    {"&About  Program", kAbout},
};

constexpr Menu kMenus[] = {
    {"&File", kFileItems},
    {"&Edit", kEditItems},
    {"&Help", kHelpItems},
};

}  // namespace

std::span<const Menu> MainMenu() {
  return kMenus;
}

}  // namespace kelvox::ui
