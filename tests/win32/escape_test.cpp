// Escape never ends the window, wherever the focus is: the output box, a
// multi-line edit control, would otherwise take the key and close the
// dialog. In the window as the tests open it and in the modal loop.
#include <gtest/gtest.h>
#include <windows.h>

#include "main_dialog_fixture.h"
#include "modal_driver.h"
#include "ui/core/command_ids.h"
#include "ui/core/dialog_layout.h"
#include "ui/win32/main_dialog.h"

namespace kelvox::win32::testing {
namespace {

using Escape = MainDialogTest;

TEST_F(Escape, LeavesTheWindowAndTheBoxAsTheyAreWhereverTheFocusIs) {
  const ui::CommandId focused[] = {ui::ID_EDIT, ui::kGenerateButton, 106, 118, 136, 158};
  Click(ui::kGenerateButton);
  for (ui::CommandId id : focused) {
    SCOPED_TRACE("focus on " + std::to_string(id));
    SetFocus(Control(id));
    ASSERT_EQ(GetFocus(), Control(id));
    const std::string before = BoxText();
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(IsWindow(dialog_));
    EXPECT_TRUE(IsWindowVisible(dialog_));
    EXPECT_EQ(BoxText(), before);
  }
}

TEST_F(Escape, TheBoxStillTakesTheOtherKeysItWants) {
  SetFocus(Control(ui::ID_EDIT));
  MSG message{Control(ui::ID_EDIT), WM_KEYDOWN, VK_RETURN, 1, GetTickCount(), {}};
  const LRESULT code = SendMessageA(Control(ui::ID_EDIT), WM_GETDLGCODE, VK_RETURN,
                                    reinterpret_cast<LPARAM>(&message));
  EXPECT_TRUE(code & DLGC_WANTALLKEYS);
}

// Escape is pressed in the box while the window runs modally; a timer then
// looks whether the window is still there and closes it by its caption.
bool openAfterEscape = false;

void CALLBACK LookThenClose(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  const HWND main = FindWindowA(nullptr, ui::kMainDialog.caption);
  openAfterEscape = main != nullptr && IsWindowVisible(main);
  if (main != nullptr) PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
}

TEST(EscapeModal, PressedInTheOutputBoxKeepsTheModalWindowOpen) {
  MainSession() = ui::WindowSession{};
  openAfterEscape = false;
  UINT_PTR timer = 0;
  ModalDriver driver(nullptr, {[&](const ModalWindow& main) {
                       const HWND box = GetDlgItem(main.window, ui::ID_EDIT);
                       SetFocus(box);
                       PostMessageA(box, WM_KEYDOWN, VK_ESCAPE, 1);
                       PostMessageA(box, WM_KEYUP, VK_ESCAPE, 0xC0000001);
                       timer = SetTimer(nullptr, 0, 500, LookThenClose);
                     }});
  const INT_PTR result =
      DialogBoxParamA(ModuleInstance, ui::kMainDialog.name, nullptr, MainDialogProc, 0);
  if (!openAfterEscape) KillTimer(nullptr, timer);
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(openAfterEscape);
  EXPECT_EQ(driver.unanswered(), 0);
}

}  // namespace
}  // namespace kelvox::win32::testing
