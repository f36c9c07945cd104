// The main window's dialog template: caption, placement and every control in
// template order (which is also the tab order and decides the radio groups).
// Positions and sizes are in dialog units from the client area's corner.
#pragma once

#include <cstdint>
#include <span>

#include "ui/core/command_ids.h"

namespace kelvox::ui {

enum class ControlKind { PushButton, OutputBox, GroupBox, Radio, Label };

struct DialogControl {
  CommandId id;
  ControlKind kind;
  const char* text;
  int x, y, width, height;
};

struct DialogFont {
  const char* face;
  int points;
  int weight;   // 700: bold
  int charset;  // 1: the default character set
};

struct DialogTemplate {
  const char* name;  // the template's resource name
  const char* menuName;
  const char* caption;
  int x, y, width, height;  // client area, from the screen's corner
  DialogFont font;
};

extern const DialogTemplate kMainDialog;

std::span<const DialogControl> DialogControls();

// The control with `id`, or nullptr.
const DialogControl* FindControl(CommandId id);

// Each group box starts a radio group that runs to the next group box in
// template order. Returns the id of the group box whose group holds `id`, or
// 0 when a control stands before every group box.
CommandId GroupBoxOf(CommandId id);

}  // namespace kelvox::ui
