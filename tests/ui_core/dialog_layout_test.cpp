#include "ui/core/dialog_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvox::ui {
namespace {

using enum ControlKind;

// The template's place, size, font and menu are checked in the Windows
// resource that the window is made from.
TEST(DialogLayout, TemplateName) {
  EXPECT_STREQ(kMainDialog.name, "IDD_DIALOG1");
}

// Template order: the button, the output box, then 105 to 158 in turn; so
// every id is there once.
TEST(DialogLayout, ControlsInTemplateOrder) {
  std::vector<CommandId> expected = {101, ID_EDIT};
  for (CommandId id = 105; id <= 158; ++id) expected.push_back(id);
  std::vector<CommandId> ids;
  for (const DialogControl& control : DialogControls()) ids.push_back(control.id);
  EXPECT_EQ(ids, expected);
}

TEST(DialogLayout, KindsAndTextsThatMatterToTheLetter) {
  const struct {
    CommandId id;
    ControlKind kind;
    const char* text;
  } kCases[] = {
      {101, PushButton, "GENERATE PASSWORD"},
      {ID_EDIT, OutputBox, ""},
      {105, GroupBox, "Select  Random  Number"},
      {106, Radio, "Linear Congruential Method"},
      {107, Radio, "Bit Shift Method"},
      {108, GroupBox, "Select  Mode"},
      {109, Radio, "Simple"},
      {110, Radio, "Advanced"},
      {111, GroupBox, "Selelect  Keys"},
      {112, Radio, "All Keyboard"},
      {113, Radio, "Numbers only"},
      {114, Radio, "Letters only"},
      {115, Radio, "Numbers and Letters"},
      {116, GroupBox, "Select Case Sensitive"},
      {117, Radio, "Yes, Case Sensitive"},
      {118, Radio, "No"},
      {119, GroupBox, "Select  Password  Length"},
      {137, Label, "Generator"},
      {138, GroupBox, "Select  Passwords  Quantity "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    const DialogControl* control = FindControl(c.id);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->kind, c.kind);
    EXPECT_STREQ(control->text, c.text);
  }
  // The number radios: length 120 to 136, quantity 139 to 158.
  for (CommandId id : {120, 136, 139, 158}) EXPECT_EQ(FindControl(id)->kind, Radio);
  EXPECT_EQ(FindControl(999), nullptr);
}

// Each group box starts a group that runs to the next one, so the label 137,
// standing after radio 136, falls in the length group.
TEST(DialogLayout, RadioGroups) {
  const struct {
    CommandId groupBox, last;
  } kGroups[] = {{105, 107}, {108, 110}, {111, 115}, {116, 118}, {119, 137}, {138, 158}};
  for (const auto& group : kGroups)
    for (CommandId id = group.groupBox; id <= group.last; ++id) {
      SCOPED_TRACE(id);
      EXPECT_EQ(GroupBoxOf(id), group.groupBox);
    }
  EXPECT_EQ(GroupBoxOf(101), 0);
  EXPECT_EQ(GroupBoxOf(ID_EDIT), 0);
  EXPECT_EQ(GroupBoxOf(999), 0);
}

// Everything lies in the client area, below the 22 units left to the toolbar.
TEST(DialogLayout, ControlsFitBelowTheToolbar) {
  for (const DialogControl& control : DialogControls()) {
    SCOPED_TRACE(control.id);
    EXPECT_GE(control.x, 0);
    EXPECT_GE(control.y, 22);
    EXPECT_LE(control.x + control.width, kMainDialog.width);
    EXPECT_LE(control.y + control.height, kMainDialog.height);
  }
}

}  // namespace
}  // namespace kelvox::ui
