/*
 * Holds the main dialog as constant data: one table of controls in template order, and the
 * window's own caption, placement and font. DialogControls hands out the whole table, while
 * FindControl and GroupBoxOf search it from the top. Group membership is stored nowhere; it
 * follows from a control's place in the table, so moving a row can change its radio group as well
 * as its tab order.
 */
#include "ui/core/dialog_layout.h"

#include "ui/core/texts.h"

namespace kelvox::ui {

namespace {

using enum ControlKind;

// Template order; texts are exact, spaces included.
constexpr DialogControl kControls[] = {
    {101, PushButton, "GENERATE PASSWORD", 66, 134, 142, 15},
    {ID_EDIT, OutputBox, "", 0, 150, 271, 88},
    {105, GroupBox, "Select  Random  Number", 0, 22, 108, 54},
    {106, Radio, "Linear Congruential Method", 12, 42, 92, 12},
    {107, Radio, "Bit Shift Method", 12, 58, 93, 9},
    {108, GroupBox, "Select  Mode", 109, 22, 57, 54},
    {109, Radio, "Simple", 116, 44, 42, 9},
    {110, Radio, "Advanced", 116, 58, 42, 9},
    {111, GroupBox, "Selelect  Keys", 167, 22, 104, 54},
    {112, Radio, "All Keyboard", 172, 32, 54, 9},
    {113, Radio, "Numbers only", 172, 42, 57, 9},
    {114, Radio, "Letters only", 172, 52, 48, 9},
    {115, Radio, "Numbers and Letters", 172, 62, 72, 9},
    {116, GroupBox, "Select Case Sensitive", 0, 78, 80, 32},
    {117, Radio, "Yes, Case Sensitive", 6, 88, 70, 8},
    {118, Radio, "No", 6, 98, 48, 8},
    {119, GroupBox, "Select  Password  Length", 0, 112, 271, 20},
    {120, Radio, "4", 4, 122, 12, 7},
    {121, Radio, "5", 19, 122, 12, 7},
    {122, Radio, "6", 33, 122, 12, 7},
    {123, Radio, "7", 49, 122, 12, 7},
    {124, Radio, "8", 63, 122, 12, 7},
    {125, Radio, "9", 79, 122, 12, 7},
    {126, Radio, "10", 91, 122, 16, 7},
    {127, Radio, "11", 108, 122, 16, 7},
    {128, Radio, "12", 124, 122, 16, 7},
    {129, Radio, "13", 140, 122, 16, 7},
    {130, Radio, "14", 156, 122, 16, 7},
    {131, Radio, "15", 173, 122, 16, 7},
    {132, Radio, "16", 188, 122, 16, 7},
    {133, Radio, "17", 204, 122, 16, 7},
    {134, Radio, "18", 220, 122, 16, 7},
    {135, Radio, "19", 236, 122, 16, 7},
    {136, Radio, "20", 252, 122, 16, 7},
    {137, Label, "Generator", 28, 32, 32, 8},
    {138, GroupBox, "Select  Passwords  Quantity ", 84, 78, 187, 32},
    {139, Radio, "1", 92, 88, 14, 8},
    {140, Radio, "2", 92, 98, 14, 8},
    {141, Radio, "4", 107, 88, 14, 8},
    {142, Radio, "6", 107, 98, 14, 8},
    {143, Radio, "8", 121, 88, 16, 8},
    {144, Radio, "10", 121, 98, 16, 8},
    {145, Radio, "12", 140, 88, 18, 8},
    {146, Radio, "14", 140, 98, 18, 8},
    {147, Radio, "16", 158, 88, 18, 8},
    {148, Radio, "18", 158, 98, 18, 8},
    {149, Radio, "20", 176, 88, 18, 8},
    {150, Radio, "22", 176, 98, 18, 8},
    {151, Radio, "24", 194, 88, 18, 8},
    {152, Radio, "28", 194, 98, 18, 8},
    {153, Radio, "30", 212, 88, 18, 8},
    {154, Radio, "32", 212, 98, 18, 8},
    {155, Radio, "34", 230, 88, 18, 8},
    {156, Radio, "36", 230, 98, 18, 8},
    {157, Radio, "38", 248, 88, 18, 8},
    {158, Radio, "40", 248, 98, 18, 8},
};

}  // namespace

// The client area leaves one unit beyond the output box, the control reaching furthest down and
// right: it ends at 271 across and 150 + 88 = 238 down, within 272 by 239.
const DialogTemplate kMainDialog = {
    "IDD_DIALOG1", "IDM_MENU1", kWindowTitle, 28, 5, 272, 239, {"MS Sans Serif", 8, 700, 1},
};

// The span views a constant table that lasts as long as the program, so callers may keep it and
// the pointers into it.
std::span<const DialogControl> DialogControls() {
  return kControls;
}

const DialogControl* FindControl(CommandId id) {
  for (const DialogControl& control : kControls)
    if (control.id == id) return &control;
  return nullptr;
}

// Walks the table while remembering the latest group box. For 113 the last one passed is 111, so
// 111 is returned; 101 and 104 come before the first and give 0. The label 137 gives 119, the
// group box before it in the table, although it is drawn inside another box.
CommandId GroupBoxOf(CommandId id) {
  CommandId groupBox = 0;
  for (const DialogControl& control : kControls) {
    // Updated before the id is compared, so a group box belongs to its own group: 105 gives 105.
    if (control.kind == GroupBox) groupBox = control.id;
    if (control.id == id) return groupBox;
  }
  // An id that is not in the table also gives 0.
  return 0;
}

}  // namespace kelvox::ui
