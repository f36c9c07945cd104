#include "ui/core/dispatch.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fake_window.h"
#include "tests/engine/settings_description.h"
#include "ui/core/dialog_layout.h"
#include "ui/core/menu.h"

namespace kelvox::ui {
namespace {

using Calls = std::vector<std::string>;

constexpr char kOldBatch[] = "abcd      ";

// A session holding an earlier batch, so that a change to it would show.
struct DispatchTest : ::testing::Test {
  DispatchTest() { session.engine.outputText.Append(kOldBatch, sizeof kOldBatch - 1); }

  bool Dispatch(std::uint32_t commandWord) { return DispatchCommand(window, session, commandWord); }

  WindowSession session;
  FakeWindow window{session};
};

std::string BatchFor(const GeneratorSettings& settings, std::uint32_t tickCount) {
  PasswordEngine engine;
  engine.settings = settings;
  GenerateBatch(engine, tickCount);
  return engine.outputText.text;
}

TEST_F(DispatchTest, ActionCommandsRunTheirOperationsAndChangeNoState) {
  const std::string aboutCall = std::string("AskAbout Kelvox: ") + AboutText;
  const struct {
    CommandId id;
    Calls calls;
  } kCases[] = {
      {kSave, {"AskSaveFileName offering \"\""}},  // cancelled
      {kPrint, {"PrintBatch \"abcd      \""}},
      {kExit, {"EndWindow"}},
      {kUndo, {"FocusOutputBox", "ApplyToOutputBox Undo"}},
      {kCut, {"FocusOutputBox", "ApplyToOutputBox Cut"}},
      {kCopy, {"FocusOutputBox", "ApplyToOutputBox Copy"}},
      {kPaste, {"FocusOutputBox", "ApplyToOutputBox Paste"}},
      // Clear cuts the whole text: it goes to the clipboard.
      {kClear, {"FocusOutputBox", "ApplyToOutputBox SelectAll", "ApplyToOutputBox Cut"}},
      {kSelectAll, {"FocusOutputBox", "ApplyToOutputBox SelectAll"}},
      {kHelp, {"ShowHelp kelvox.hlp"}},
      {kAbout, {aboutCall}},  // answered No
  };
  for (const auto& [id, calls] : kCases) {
    SCOPED_TRACE(id);
    window.calls.clear();
    EXPECT_TRUE(Dispatch(CommandWord(id)));
    EXPECT_EQ(window.calls, calls);
    EXPECT_EQ(session.engine.settings, GeneratorSettings{});
    EXPECT_STREQ(session.engine.outputText.text, kOldBatch);
  }
}

// The tick count is read first, the box emptied while the old batch is still
// there, and the box then gets the new batch. The button (with any
// notification code) and the menu item do the same.
TEST_F(DispatchTest, GenerateReadsTheTickEmptiesTheBoxBuildsTheBatchAndShowsIt) {
  session.engine.settings = {Simple, AllKeyboard, 12, CaseSensitive, 3, BitShift};
  window.tickCount = 123456;
  const std::string batch = BatchFor(session.engine.settings, window.tickCount);
  ASSERT_EQ(batch.size(), 3u * (12 + 6));
  const std::uint32_t kWords[] = {CommandWord(kGenerateButton), CommandWord(kGenerate),
                                  CommandWord(kGenerateButton, 1),  // BN_HILITE
                                  CommandWord(kGenerateButton, 5),  // BN_DOUBLECLICKED
                                  CommandWord(kGenerateButton, 0xFFFF)};
  std::string batchBefore = kOldBatch;
  for (std::uint32_t word : kWords) {
    SCOPED_TRACE(word);
    window.calls.clear();
    EXPECT_TRUE(Dispatch(word));
    EXPECT_EQ(window.calls,
              (Calls{"TickCount", "SetOutputBoxText \"\" with batch \"" + batchBefore + "\"",
                     "SetOutputBoxText \"" + batch + "\" with batch \"" + batch + "\""}));
    batchBefore = batch;
  }
}

void ExpectIgnored(DispatchTest& test, std::uint32_t commandWord) {
  SCOPED_TRACE(commandWord);
  test.window.calls.clear();
  EXPECT_FALSE(test.Dispatch(commandWord));
  EXPECT_TRUE(test.window.calls.empty());
  EXPECT_EQ(test.session.engine.settings, GeneratorSettings{});
  EXPECT_STREQ(test.session.engine.outputText.text, kOldBatch);
}

// Every id but the generate button is matched against the whole word, so a
// non-zero notification code (a double-click, the output box's change and
// focus notices) does nothing.
TEST_F(DispatchTest, NonZeroNotificationCodesDoNothingExceptOnTheGenerateButton) {
  std::set<CommandId> ids;
  for (const DialogControl& control : DialogControls()) ids.insert(control.id);
  for (const Menu& menu : MainMenu())
    for (const MenuItem& item : menu.items)
      if (item.text != nullptr) ids.insert(item.id);
  ids.erase(kGenerateButton);
  for (CommandId id : ids)
    for (std::uint16_t notification : {1, 5, 0x100, 0x300, 0xFFFF})
      ExpectIgnored(*this, CommandWord(id, notification));
}

TEST_F(DispatchTest, EnterEscapeAndUnknownIdsDoNothing) {
  constexpr std::uint32_t kWords[] = {
      0,   1 /* IDOK */, 2 /* IDCANCEL */,
      102, 103,          ID_EDIT,
      105, 137,          159,
      193, 199,          215,
      700, 702,          900,
      903, 0xFFFF,
  };
  for (std::uint32_t word : kWords) ExpectIgnored(*this, word);
}

// Save writes the batch as generated, whatever the box shows by then.
TEST_F(DispatchTest, SaveWritesExactlyTheLastBatchNotTheBox) {
  window.chosenFileName = "/home/user/passwords.txt";
  Dispatch(CommandWord(kGenerate));
  const std::string batch = session.engine.outputText.text;
  Dispatch(CommandWord(kClear));
  window.calls.clear();

  EXPECT_TRUE(Dispatch(CommandWord(kSave)));
  EXPECT_EQ(window.calls, (Calls{"AskSaveFileName offering \"\"",
                                 "WriteBatchFile /home/user/passwords.txt \"" + batch + "\""}));
}

TEST(SaveBatch, BeforeAnyBatchWritesNoBytes) {
  WindowSession session;
  FakeWindow window(session);
  window.chosenFileName = "empty.txt";
  SaveBatch(window, session);
  EXPECT_EQ(window.calls.back(), "WriteBatchFile empty.txt \"\"");
}

// A failed write is reported with the name and the reason; the name stays
// for the next save, which offers it again.
TEST_F(DispatchTest, FailedSaveShowsNameAndReasonAndKeepsTheName) {
  window.chosenFileName = "/root/locked.txt";
  window.writeFailure = "Permission denied";
  Dispatch(CommandWord(kSave));
  const std::string message = SaveErrorMessage("/root/locked.txt", "Permission denied");
  EXPECT_NE(message.find("/root/locked.txt"), std::string::npos);
  EXPECT_NE(message.find("Permission denied"), std::string::npos);
  EXPECT_EQ(window.calls,
            (Calls{"AskSaveFileName offering \"\"",
                   "WriteBatchFile /root/locked.txt \"abcd      \"", "ShowSaveError " + message}));

  window.calls.clear();
  window.chosenFileName = nullptr;
  Dispatch(CommandWord(kSave));
  EXPECT_EQ(window.calls, Calls{"AskSaveFileName offering \"/root/locked.txt\""});
  EXPECT_STREQ(session.saveFileName, "/root/locked.txt");
}

TEST_F(DispatchTest, AboutAnsweredYesOpensTheHomePageOnceAfterTheBox) {
  window.answerYes = true;
  EXPECT_TRUE(Dispatch(CommandWord(kAbout)));
  EXPECT_EQ(window.calls, (Calls{std::string("AskAbout Kelvox: ") + AboutText,
                                 std::string("OpenWebAddress ") + HomePageAddress}));
}

}  // namespace
}  // namespace kelvox::ui
