// The window run modally, as the program runs it: Exit and closing end the
// modal loop with 0; Escape's IDCANCEL leaves it open.
#include <gtest/gtest.h>
#include <windows.h>

#include "modal_driver.h"
#include "ui/core/command_ids.h"
#include "ui/core/dialog_layout.h"
#include "ui/win32/main_dialog.h"

namespace kelvox::win32::testing {
namespace {

struct EndCase {
  const char* name;
  UINT message;
  WPARAM wParam;
};

TEST(ModalRun, ExitAndClosingEndTheWindowWithZeroAndEscapeDoesNot) {
  const EndCase cases[] = {
      {"Exit", WM_COMMAND, ui::kExit},
      {"close button", WM_SYSCOMMAND, SC_CLOSE},
      {"WM_CLOSE", WM_CLOSE, 0},
  };
  for (const EndCase& end : cases) {
    SCOPED_TRACE(end.name);
    // The session is not part of the dialog, so each case resets it or it would start from the
    // state the previous one left.
    MainSession() = ui::WindowSession{};
    bool openAfterCancel = false;
    // Nothing is ignored, because here the main window is itself the modal window to be found.
    // IDCANCEL is sent, so it has been handled when visibility is read; the ending message is
    // posted and runs after the step.
    ModalDriver driver(nullptr, {[&](const ModalWindow& main) {
                         SendMessageA(main.window, WM_COMMAND, IDCANCEL, 0);
                         openAfterCancel = IsWindowVisible(main.window) != FALSE;
                         PostMessageA(main.window, end.message, end.wParam, 0);
                       }});
    // Blocks until the dialog ends, so the driver has to exist beforehand.
    const INT_PTR result =
        DialogBoxParamA(ModuleInstance, ui::kMainDialog.name, nullptr, MainDialogProc, 0);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(openAfterCancel);
    ASSERT_EQ(driver.seen().size(), 1u);
    EXPECT_EQ(driver.unanswered(), 0);
  }
}

}  // namespace
}  // namespace kelvox::win32::testing
