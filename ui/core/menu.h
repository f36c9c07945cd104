// The menu bar: three menus, items in order, separators where the text is null.
#pragma once

#include <span>

#include "ui/core/command_ids.h"

namespace kelvox::ui {

struct MenuItem {
  const char* text;  // "&" marks the mnemonic; nullptr: a separator
  CommandId id;
};

struct Menu {
  const char* title;
  std::span<const MenuItem> items;
};

std::span<const Menu> MainMenu();

}  // namespace kelvox::ui
