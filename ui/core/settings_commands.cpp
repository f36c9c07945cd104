/*
 * Maps command ids to values for the generation settings through a constant table. A row holds an
 * id, a pointer to a member and a value, so a caller can apply whichever row it finds with one
 * assignment and no switch. Nothing here changes any settings; the lookup only returns a pointer
 * into the table.
 */
#include "ui/core/settings_commands.h"

namespace kelvox::ui {

namespace {

using S = GeneratorSettings;

// Rows with the same field are alternatives, each overwriting the other's value. From 140 to 151
// the quantity is twice the id less 139, so 151 gives 24, but 152 gives 28, so the values are
// listed rather than computed.
constexpr SettingsCommand kCommands[] = {
    {106, &S::randomMethod, LinearCongruential},
    {107, &S::randomMethod, BitShift},
    {109, &S::mode, Simple},
    {110, &S::mode, Advanced},
    {112, &S::keySet, AllKeyboard},
    {113, &S::keySet, NumbersOnly},
    {114, &S::keySet, LettersOnly},
    {115, &S::keySet, NumbersAndLetters},
    {117, &S::caseChoice, CaseSensitive},
    {118, &S::caseChoice, CaseInsensitive},
    // Length: the id less 116.
    {120, &S::length, 4},
    {121, &S::length, 5},
    {122, &S::length, 6},
    {123, &S::length, 7},
    {124, &S::length, 8},
    {125, &S::length, 9},
    {126, &S::length, 10},
    {127, &S::length, 11},
    {128, &S::length, 12},
    {129, &S::length, 13},
    {130, &S::length, 14},
    {131, &S::length, 15},
    {132, &S::length, 16},
    {133, &S::length, 17},
    {134, &S::length, 18},
    {135, &S::length, 19},
    {136, &S::length, 20},
    // Quantity: the list has no 26.
    {139, &S::quantity, 1},
    {140, &S::quantity, 2},
    {141, &S::quantity, 4},
    {142, &S::quantity, 6},
    {143, &S::quantity, 8},
    {144, &S::quantity, 10},
    {145, &S::quantity, 12},
    {146, &S::quantity, 14},
    {147, &S::quantity, 16},
    {148, &S::quantity, 18},
    {149, &S::quantity, 20},
    {150, &S::quantity, 22},
    {151, &S::quantity, 24},
    {152, &S::quantity, 28},
    {153, &S::quantity, 30},
    {154, &S::quantity, 32},
    {155, &S::quantity, 34},
    {156, &S::quantity, 36},
    {157, &S::quantity, 38},
    {158, &S::quantity, 40},
};

}  // namespace

std::span<const SettingsCommand> SettingsCommands() {
  return kCommands;
}

const SettingsCommand* FindSettingsCommand(std::uint32_t commandWord) {
  // Higher bits count too: 65642, which is 65536 + 106, does not match id 106.
  for (const SettingsCommand& command : kCommands)
    if (command.id == commandWord) return &command;
  return nullptr;
}

}  // namespace kelvox::ui
