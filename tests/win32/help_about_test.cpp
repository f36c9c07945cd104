// Help opens our viewer at the contents of the help file beside the program,
// without waiting; a missing file gets a notice in the viewer. About shows
// its text, and No ends it.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>

#include "main_dialog_fixture.h"
#include "modal_driver.h"
#include "test_files.h"
#include "ui/core/command_ids.h"
#include "ui/core/help_document.h"
#include "ui/core/texts.h"
#include "ui/win32/help_viewer.h"

namespace kelvox::win32::testing {
namespace {

class Help : public MainDialogTest {
 protected:
  // The viewer is found by its class alone, so one left open would be taken by the next test for
  // its own. It goes before the main dialog is torn down.
  void TearDown() override {
    if (const HWND viewer = Viewer()) DestroyWindow(viewer);
    MainDialogTest::TearDown();
  }

  // Looks the viewer up afresh at each call, so the answer holds after it is opened, reused or
  // destroyed; null when there is none.
  static HWND Viewer() { return FindWindowA(kHelpViewerClass, nullptr); }
  static HWND TopicList() { return GetDlgItem(Viewer(), 1); }
  static std::string TopicText() {
    // Zeroed first, so a missing control gives an empty string.
    char text[8192] = {};
    GetWindowTextA(GetDlgItem(Viewer(), 2), text, sizeof text);
    return text;
  }
  static std::string Item(int index) {
    char text[256] = {};
    SendMessageA(TopicList(), LB_GETTEXT, index, reinterpret_cast<LPARAM>(text));
    return text;
  }
};

// The edit control breaks lines with a carriage return and a line feed, the expected texts with a
// line feed alone; without this they would never compare equal.
std::string WithoutCarriageReturns(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  return text;
}

TEST_F(Help, OpensTheViewerAtTheContentsOfTheHelpFileBesideTheProgram) {
  // The test parses the same file itself, so the expected titles and texts follow the file and
  // need no copy here.
  const std::optional<std::string> file = ReadFileBytes(BesideTestProgram(ui::kHelpFileName));
  ASSERT_TRUE(file);
  const std::optional<ui::HelpDocument> document = ui::ParseHelpDocument(*file);
  ASSERT_TRUE(document);
  // Topic 1 is chosen further down, so a file with one topic is not enough.
  ASSERT_GE(document->topics.size(), 2u);

  Command(ui::kHelp);
  ASSERT_NE(Viewer(), nullptr);
  EXPECT_TRUE(IsWindowVisible(Viewer()));
  char title[256] = {};
  GetWindowTextA(Viewer(), title, sizeof title);
  EXPECT_EQ(title, document->title);
  ASSERT_EQ(SendMessageA(TopicList(), LB_GETCOUNT, 0, 0),
            static_cast<LRESULT>(document->topics.size()));
  for (std::size_t i = 0; i < document->topics.size(); ++i)
    EXPECT_EQ(Item(static_cast<int>(i)), document->topics[i].title);
  EXPECT_EQ(SendMessageA(TopicList(), LB_GETCURSEL, 0, 0), 0);
  const ui::HelpTopic& contents = document->topics[0];
  EXPECT_EQ(WithoutCarriageReturns(TopicText()), contents.title + "\n\n" + contents.body);

  // Choosing a topic in the list shows it; a second Help goes back to the
  // contents in the same viewer.
  SendMessageA(TopicList(), LB_SETCURSEL, 1, 0);
  // LB_SETCURSEL moves the selection without telling the parent, so the notification that a click
  // would cause is sent by hand.
  SendMessageA(Viewer(), WM_COMMAND, MAKEWPARAM(1, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(TopicList()));
  EXPECT_EQ(TopicText().find(document->topics[1].title), 0u);
  const HWND first = Viewer();
  Command(ui::kHelp);
  // The same handle shows that the open viewer was used again.
  EXPECT_EQ(Viewer(), first);
  EXPECT_EQ(SendMessageA(TopicList(), LB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(TopicText().find(contents.title), 0u);
}

TEST_F(Help, AMissingFileGetsANoticeInTheViewerAndTheProgramGoesOn) {
  ShowHelpViewer("absent.hlp");
  ASSERT_NE(Viewer(), nullptr);
  EXPECT_EQ(SendMessageA(TopicList(), LB_GETCOUNT, 0, 0), 0);
  EXPECT_NE(TopicText().find("absent.hlp"), std::string::npos) << TopicText();
  // The main window must still answer a click while the notice is up: 4 characters and 6 spaces.
  Click(ui::kGenerateButton);
  EXPECT_EQ(BoxText().size(), 10u);
}

using About = MainDialogTest;

TEST_F(About, ShowsTheAboutTextAndNoEndsIt) {
  Click(ui::kGenerateButton);
  const std::string batch = BoxText();
  // Set up before the command, because the About box is modal: Command does not return until the
  // driver has pressed No.
  ModalDriver driver(dialog_, {PressButton(IDNO)});
  Command(ui::kAbout);
  ASSERT_EQ(driver.seen().size(), 1u);
  EXPECT_EQ(driver.unanswered(), 0);
  const ModalWindow& box = driver.seen()[0];
  EXPECT_EQ(box.title, ui::kAboutTitle);
  EXPECT_EQ(WithoutCarriageReturns(box.text), std::string(ui::AboutText) + "\n");
  EXPECT_NE(std::find(box.buttons.begin(), box.buttons.end(), IDYES), box.buttons.end());
  EXPECT_NE(std::find(box.buttons.begin(), box.buttons.end(), IDNO), box.buttons.end());
  EXPECT_EQ(BoxText(), batch);
}

}  // namespace
}  // namespace kelvox::win32::testing
