// The window as it opens: no radio checked, the focus on the generate
// button, which takes Enter, and the toolbar of the core's entries.
#include <gtest/gtest.h>
#include <windows.h>
// These need <windows.h> before them.
#include <commctrl.h>

#include "main_dialog_fixture.h"
#include "tests/engine/settings_description.h"
#include "ui/core/dialog_layout.h"
#include "ui/core/toolbar.h"

namespace kelvox::win32::testing {
namespace {

using StartState = MainDialogTest;

TEST_F(StartState, NoRadioIsCheckedTheBoxIsEmptyAndTheGenerateButtonHasTheFocus) {
  for (const ui::DialogControl& control : ui::DialogControls()) {
    if (control.kind != ui::ControlKind::Radio) continue;
    EXPECT_EQ(IsDlgButtonChecked(dialog_, control.id), BST_UNCHECKED) << control.id;
  }
  EXPECT_EQ(BoxText(), "");
  EXPECT_EQ(GetFocus(), Control(ui::kGenerateButton));
  EXPECT_EQ(Session().engine.settings, GeneratorSettings{});
}

TEST_F(StartState, EnterRightAfterStartGeneratesFromTheInitialChoices) {
  PressKey(VK_RETURN);
  EXPECT_EQ(BoxText().size(), 10u);
  EXPECT_EQ(BoxText(), OutputText());
}

TEST_F(StartState, EnterAwayFromAPushButtonAndEscapeDoNothing) {
  Click(118);  // "No", the initial case choice: the focus moves to it
  ASSERT_EQ(GetFocus(), Control(118));
  PressKey(VK_RETURN);
  EXPECT_EQ(BoxText(), "");
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(IsWindowVisible(dialog_));
  EXPECT_EQ(BoxText(), "");
}

TEST_F(StartState, ToolbarHasTheTenEntriesOverTheEightImages) {
  const HWND toolbar = Control(ui::kToolbarId);
  ASSERT_NE(toolbar, nullptr);
  const DWORD style = 0x50800120;  // child, visible, border, tooltips, adjustable
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(toolbar, GWL_STYLE)) & style, style);
  const auto entries = ui::ToolbarEntries();
  ASSERT_EQ(SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0), static_cast<LRESULT>(entries.size()));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    TBBUTTON button{};
    SendMessageA(toolbar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
    SCOPED_TRACE("entry " + std::to_string(i + 1));
    EXPECT_EQ(button.fsStyle, entries[i].separator ? TBSTYLE_SEP : TBSTYLE_BUTTON);
    EXPECT_TRUE(button.fsState & TBSTATE_ENABLED);
    if (entries[i].separator) continue;
    EXPECT_EQ(button.idCommand, entries[i].id);
    EXPECT_EQ(button.iBitmap, entries[i].image);
  }
  const auto images = reinterpret_cast<HIMAGELIST>(SendMessageA(toolbar, TB_GETIMAGELIST, 0, 0));
  EXPECT_EQ(ImageList_GetImageCount(images), ui::kToolbarImageCount);
}

}  // namespace
}  // namespace kelvox::win32::testing
