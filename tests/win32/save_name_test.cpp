// Names of any length through the real save dialog: one that does not fit
// the remembered name's 255 bytes is refused with a message, nothing is
// written and the earlier name is kept, and the window goes on saving.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "main_dialog_fixture.h"
#include "modal_driver.h"
#include "test_files.h"
#include "ui/core/command_ids.h"
#include "ui/core/save_error.h"

namespace kelvox::win32::testing {
namespace {

class SaveName : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    remembered_.copy(Session().saveFileName, remembered_.size());
    Click(ui::kGenerateButton);
  }

  // A full name of `length` characters in the test's folder, before the
  // dialog adds ".txt".
  std::string NameOfLength(std::size_t length) const {
    return folder_.path() + std::string(length - folder_.path().size(), 'n');
  }

  void ExpectRefused(const ModalWindow& report) {
    EXPECT_EQ(report.title, ui::kSaveErrorTitle);
    EXPECT_NE(report.text.find(ui::kNameTooLongReason), std::string::npos) << report.text;
  }

  TemporaryFolder folder_;
  const std::string remembered_ = folder_.path() + "earlier.txt";
};

TEST_F(SaveName, A300CharacterNameIsRefusedInTheDialogWhichStaysForACorrection) {
  const std::string fitting = NameOfLength(251) + ".txt";
  ModalDriver driver(dialog_,
                     {EnterFileName(NameOfLength(300)), PressButton(IDOK), EnterFileName(fitting)});
  Command(ui::kSave);
  EXPECT_EQ(driver.unanswered(), 0);
  ASSERT_EQ(driver.seen().size(), 3u);
  ExpectRefused(driver.seen()[1]);
  EXPECT_EQ(driver.seen()[2].title, "Save File As");
  EXPECT_EQ(ReadFileBytes(fitting), OutputText());
  EXPECT_STRCASEEQ(Session().saveFileName, fitting.c_str());
}

TEST_F(SaveName, ARefusedNameWritesNothingAndKeepsTheEarlierName) {
  struct Case {
    std::size_t typedLength;  // ".txt" is added by the dialog
    bool refusedInTheDialog;
  };
  const Case cases[] = {{300, true}, {256, true}, {252, false}};
  for (const Case& refused : cases) {
    SCOPED_TRACE(refused.typedLength);
    std::vector<ModalStep> steps = {EnterFileName(NameOfLength(refused.typedLength)),
                                    PressButton(IDOK)};
    if (refused.refusedInTheDialog) steps.push_back(PressButton(IDCANCEL));
    ModalDriver driver(dialog_, steps);
    Command(ui::kSave);
    EXPECT_EQ(driver.unanswered(), 0);
    ASSERT_EQ(driver.seen().size(), steps.size());
    ExpectRefused(driver.seen()[1]);
    EXPECT_STREQ(Session().saveFileName, remembered_.c_str());
    EXPECT_TRUE(folder_.FileNames().empty());
    EXPECT_TRUE(IsWindowVisible(dialog_));
  }
}

}  // namespace
}  // namespace kelvox::win32::testing
