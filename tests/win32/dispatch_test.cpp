// Commands through the real window: the radio buttons store their values,
// the generate commands fill the box with a batch seeded by the tick count,
// and only the generate button's id is matched whatever its notification.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "main_dialog_fixture.h"
#include "modal_driver.h"
#include "tests/engine/settings_description.h"
#include "ui/core/settings_commands.h"

namespace kelvox::win32::testing {
namespace {

using Dispatch = MainDialogTest;

// The settings go back to their defaults before each click, so a value left by the radio before
// cannot hide a missing or misplaced write.
TEST_F(Dispatch, ClickingEachRadioStoresItsValueAndNothingElse) {
  SetBoxText("earlier batch");
  for (const ui::SettingsCommand& command : ui::SettingsCommands()) {
    SCOPED_TRACE("radio " + std::to_string(command.id));
    Session().engine.settings = GeneratorSettings{};
    GeneratorSettings expected;
    expected.*command.field = command.value;
    Click(command.id);
    EXPECT_EQ(Session().engine.settings, expected);
    EXPECT_EQ(BoxText(), "earlier batch");
  }
}

TEST_F(Dispatch, ARadioChecksItselfAndClearsOnlyItsOwnGroup) {
  Click(144);  // quantity 10
  Click(126);  // length 10
  Click(130);  // length 14
  // All 17 length radios are looked at: 126, checked a moment earlier, must be cleared again.
  for (ui::CommandId id = 120; id <= 136; ++id)
    EXPECT_EQ(IsDlgButtonChecked(dialog_, id), id == 130 ? BST_CHECKED : BST_UNCHECKED) << id;
  // Quantity was clicked first, so this shows that two later clicks in the length group left
  // another group alone.
  EXPECT_EQ(IsDlgButtonChecked(dialog_, 144), BST_CHECKED);
  EXPECT_EQ(Session().engine.settings.length, 14);
  EXPECT_EQ(Session().engine.settings.quantity, 10);
}

// True if some tick count from `first` to `last` gives `batch` for `settings`.
bool SomeTickGives(const std::string& batch, const GeneratorSettings& settings, DWORD first,
                   DWORD last) {
  // The distance from `first` is compared, not the tick itself, because the tick count wraps at 32
  // bits. From 0xFFFFFFFE to 1 the distance is 3, so the loop tries 0xFFFFFFFE, 0xFFFFFFFF, 0 and
  // 1.
  for (DWORD tick = first; tick - first <= last - first; ++tick) {
    // A fresh engine for each tick keeps the output of one try out of the next.
    PasswordEngine engine;
    engine.settings = settings;
    GenerateBatch(engine, tick);
    if (batch == engine.outputText.text) return true;
  }
  return false;
}

TEST_F(Dispatch, GenerateButtonShowsOnePasswordAndSixSpacesSeededByTheTickCount) {
  SetBoxText("typed by the user");
  // The exact tick the window used is not known, but it lies between these two readings, so the
  // batch is made again for the ticks in that range until one matches.
  const DWORD before = GetTickCount();
  Click(ui::kGenerateButton);
  const DWORD after = GetTickCount();
  const std::string box = BoxText();
  ASSERT_EQ(box.size(), 10u);
  for (char c : box.substr(0, 4)) EXPECT_TRUE(std::isdigit(c) || std::islower(c)) << box;
  EXPECT_EQ(box.substr(4), "      ");
  EXPECT_EQ(box, OutputText());
  EXPECT_TRUE(SomeTickGives(box, Session().engine.settings, before, after));
}

TEST_F(Dispatch, MenuGenerateMakesTheLargestBatchOnOneLine) {
  Click(136);  // length 20
  Click(158);  // quantity 40
  Command(ui::kGenerate);
  const std::string box = BoxText();
  // 40 passwords of 20 characters, each with 6 spaces after it: 40 * 26 = 1040.
  ASSERT_EQ(box.size(), 1040u);
  EXPECT_EQ(box, OutputText());
  EXPECT_EQ(box.find_first_of("\r\n"), std::string::npos);
  for (std::size_t start = 0; start < box.size(); start += 26) {
    EXPECT_EQ(box.substr(start, 20).find(' '), std::string::npos) << start;
    EXPECT_EQ(box.substr(start + 20, 6), "      ") << start;
  }
}

struct NotifiedCommand {
  std::uint32_t commandWord;
  bool generates;
};

TEST_F(Dispatch, OnlyTheGenerateButtonAnswersANonZeroNotificationCode) {
  const NotifiedCommand cases[] = {
      {ui::CommandWord(ui::kGenerateButton, BN_DOUBLECLICKED), true},
      {ui::CommandWord(ui::kGenerateButton, EN_CHANGE), true},
      {ui::CommandWord(ui::kGenerate, 1), false},
      {ui::CommandWord(106, BN_DOUBLECLICKED), false},
      {ui::CommandWord(136, BN_DOUBLECLICKED), false},
      {ui::CommandWord(158, BN_DOUBLECLICKED), false},
      {ui::CommandWord(ui::kSelectAll, 1), false},
      {ui::CommandWord(ui::kSave, 1), false},
      {ui::CommandWord(ui::kAbout, 1), false},
      {ui::CommandWord(ui::kExit, 1), false},
      {ui::CommandWord(ui::ID_EDIT, EN_CHANGE), false},
      {IDOK, false},
      {IDCANCEL, false},
  };
  for (const NotifiedCommand& notified : cases) {
    SCOPED_TRACE("command word " + std::to_string(notified.commandWord));
    // Each case starts from default settings and an empty box, so 10 characters (4 and 6 spaces)
    // mean that a batch was made, and 0 that none was.
    Session() = ui::WindowSession{};
    SetBoxText("");
    // It has no answers to give and must exist before the command is sent; a modal window opened
    // by Save or About would turn up in seen().
    ModalDriver noWindowExpected(dialog_, {});
    Command(notified.commandWord);
    EXPECT_EQ(BoxText().size(), notified.generates ? 10u : 0u);
    EXPECT_EQ(Session().engine.settings, GeneratorSettings{});
    EXPECT_TRUE(IsWindowVisible(dialog_));
    EXPECT_TRUE(noWindowExpected.seen().empty());
  }
}

}  // namespace
}  // namespace kelvox::win32::testing
