// The six editing commands on the real edit control and the system
// clipboard: what they put there, what they keep, and that copied passwords
// are marked to stay out of the clipboard history.
#include "ui/core/edit_commands.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "clipboard_text.h"
#include "main_dialog_fixture.h"

namespace kelvox::win32::testing {
namespace {

// Known text that is on the clipboard before each test, so a command that leaves the clipboard
// alone can be told from one that writes to it.
constexpr char kEarlierClipboard[] = "not a password";

class EditCommands : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    Click(ui::kGenerateButton);
    batch_ = OutputText();
    PutClipboardText(dialog_, kEarlierClipboard);
  }

  // The first format counts by being there, whatever its value. The other two must be there and
  // hold 0: an absent one gives nullopt, which does not equal 0.
  void ExpectKeptOutOfClipboardHistory() {
    EXPECT_TRUE(ClipboardWord("ExcludeClipboardContentFromMonitorProcessing"));
    EXPECT_EQ(ClipboardWord("CanIncludeInClipboardHistory"), std::optional<DWORD>(0));
    EXPECT_EQ(ClipboardWord("CanUploadToCloudClipboard"), std::optional<DWORD>(0));
  }

  // A copy of the generated text, so it stays the same whatever a command does to the box or the
  // session.
  std::string batch_;
};

TEST_F(EditCommands, WithNothingSelectedCopyAndCutLeaveTheClipboardAlone) {
  Command(ui::kCopy);
  Command(ui::kCut);
  EXPECT_EQ(ClipboardText(), kEarlierClipboard);
  EXPECT_FALSE(ClipboardWord("CanIncludeInClipboardHistory"));
  EXPECT_EQ(BoxText(), batch_);
}

TEST_F(EditCommands, SelectAllAndCopyPutTheWholeBatchOnTheClipboardOutOfItsHistory) {
  Command(ui::kSelectAll);
  // Both start values differ from the expected answer, so a message that writes nothing back fails
  // the test.
  DWORD start = 1, end = 0;
  SendMessageA(Control(ui::ID_EDIT), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, batch_.size());
  Command(ui::kCopy);
  EXPECT_EQ(ClipboardText(), batch_);
  ExpectKeptOutOfClipboardHistory();
}

TEST_F(EditCommands, ClearCutsTheWholeTextAndUndoBringsItBack) {
  Command(ui::kClear);
  EXPECT_EQ(BoxText(), "");
  EXPECT_EQ(ClipboardText(), batch_);
  ExpectKeptOutOfClipboardHistory();
  // Undo works only if Clear went through an edit the control records; setting a new text would
  // have emptied its undo record.
  Command(ui::kUndo);
  EXPECT_EQ(BoxText(), batch_);
  EXPECT_EQ(OutputText(), batch_);
}

TEST_F(EditCommands, ClearOnAnEmptyBoxLeavesTheClipboardAlone) {
  SetBoxText("");
  Command(ui::kClear);
  EXPECT_EQ(ClipboardText(), kEarlierClipboard);
}

TEST_F(EditCommands, UndoRightAfterAGenerationChangesNothing) {
  // Typing leaves an undo record; the new batch's text empties it.
  SendMessageA(Control(ui::ID_EDIT), WM_CHAR, 'q', 1);
  // Without this check the test could pass merely because there was nothing to undo.
  ASSERT_NE(BoxText(), batch_);
  Click(ui::kGenerateButton);
  const std::string batch = BoxText();
  Command(ui::kUndo);
  EXPECT_EQ(BoxText(), batch);
}

TEST_F(EditCommands, PasteInsertsAtTheCaretAndNeverReachesTheBatch) {
  PutClipboardText(dialog_, "XY");
  // Equal ends select nothing and put the caret after the second character: "ab12" would become
  // "abXY12".
  SendMessageA(Control(ui::ID_EDIT), EM_SETSEL, 2, 2);
  Command(ui::kPaste);
  EXPECT_EQ(BoxText(), batch_.substr(0, 2) + "XY" + batch_.substr(2));
  EXPECT_EQ(OutputText(), batch_);
}

TEST_F(EditCommands, EveryCommandLeavesTheFocusInTheBox) {
  for (const ui::EditCommand& command : ui::EditCommands()) {
    SCOPED_TRACE("command " + std::to_string(command.id));
    // The focus starts on the button, so a command that does not move it fails.
    SetFocus(Control(ui::kGenerateButton));
    Command(command.id);
    EXPECT_EQ(GetFocus(), Control(ui::ID_EDIT));
  }
}

}  // namespace
}  // namespace kelvox::win32::testing
