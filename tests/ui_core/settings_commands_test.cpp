/*
 * Checks the radio buttons' settings commands against a second list written out by hand, so a
 * mistake in the table cannot confirm itself. One test sends each expected command through
 * DispatchCommand to a fake window and looks at the session afterwards. The others compare the
 * table with the dialog's controls, by id and by text.
 */
#include "ui/core/settings_commands.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "fake_window.h"
#include "ui/core/dialog_layout.h"
#include "ui/core/dispatch.h"

namespace kelvox::ui {
namespace {

using Field = std::int32_t GeneratorSettings::*;

struct Expected {
  CommandId id;
  Field field;
  std::int32_t value;
};

// The values rise by two from 2 to 40 except that 26 is left out, so no single formula leads from
// an id to its quantity.
constexpr std::int32_t kQuantities[] = {1,  2,  4,  6,  8,  10, 12, 14, 16, 18,
                                        20, 22, 24, 28, 30, 32, 34, 36, 38, 40};

std::vector<Expected> ExpectedSettingsCommands() {
  using S = GeneratorSettings;
  std::vector<Expected> expected = {
      {106, &S::randomMethod, 51}, {107, &S::randomMethod, 52}, {109, &S::mode, 31},
      {110, &S::mode, 32},         {112, &S::keySet, 41},       {113, &S::keySet, 42},
      {114, &S::keySet, 43},       {115, &S::keySet, 44},       {117, &S::caseChoice, 7},
      {118, &S::caseChoice, 8},
  };
  // Ids and lengths run together, 116 apart: 120 gives 4 and 136 gives 20.
  for (CommandId id = 120; id <= 136; ++id) expected.push_back({id, &S::length, id - 116});
  CommandId id = 139;
  // Ids follow the order of kQuantities without a gap: 139 gives 1, 144 gives 10 and 158 gives 40.
  for (std::int32_t quantity : kQuantities) expected.push_back({id++, &S::quantity, quantity});
  return expected;
}

// Every radio stores its value into its own field and touches nothing else:
// no other field, not the batch, and no window operation.
TEST(SettingsCommands, EachRadioStoresItsValueIntoItsFieldAlone) {
  constexpr Field kFields[] = {&GeneratorSettings::mode,     &GeneratorSettings::keySet,
                               &GeneratorSettings::length,   &GeneratorSettings::caseChoice,
                               &GeneratorSettings::quantity, &GeneratorSettings::randomMethod};
  // No command stores -7, so a write to a wrong field shows, whatever value it puts there.
  constexpr std::int32_t kUntouched = -7;
  for (const Expected& expected : ExpectedSettingsCommands()) {
    SCOPED_TRACE(expected.id);
    WindowSession session;
    for (Field field : kFields) session.engine.settings.*field = kUntouched;
    session.engine.outputText.Append("old", 3);
    FakeWindow window(session);

    EXPECT_TRUE(DispatchCommand(window, session, CommandWord(expected.id)));

    for (Field field : kFields)
      EXPECT_EQ(session.engine.settings.*field,
                field == expected.field ? expected.value : kUntouched);
    EXPECT_STREQ(session.engine.outputText.text, "old");
    EXPECT_TRUE(window.calls.empty());
  }
}

TEST(SettingsCommands, ExactlyTheRadioButtonsAreSettingsCommands) {
  std::set<CommandId> radios;
  for (const DialogControl& control : DialogControls())
    if (control.kind == ControlKind::Radio) radios.insert(control.id);
  std::set<CommandId> commands;
  for (const SettingsCommand& command : SettingsCommands()) commands.insert(command.id);
  EXPECT_EQ(commands, radios);
  // A set drops duplicates, so an id listed twice would pass the comparison above; the count, 10 +
  // 17 + 20 = 47, catches it.
  EXPECT_EQ(SettingsCommands().size(), ExpectedSettingsCommands().size());
}

// A length radio stores the number in its text, and so does a quantity radio.
// Both windows show the table's texts, which their own tests check.
TEST(SettingsCommands, NumberRadiosStoreTheNumberInTheirText) {
  for (const SettingsCommand& command : SettingsCommands()) {
    if (command.field != &GeneratorSettings::length &&
        command.field != &GeneratorSettings::quantity)
      continue;
    SCOPED_TRACE(command.id);
    EXPECT_EQ(std::to_string(command.value), FindControl(command.id)->text);
  }
}

}  // namespace
}  // namespace kelvox::ui
