// The six editing commands of the output box: each focuses the box and then
// asks it for one or two standard editing operations, in order.
#pragma once

#include <cstdint>
#include <span>

#include "ui/core/command_ids.h"

namespace kelvox::ui {

enum class BoxOperation { Undo, Cut, Copy, Paste, SelectAll };

struct EditCommand {
  CommandId id;
  std::span<const BoxOperation> operations;
};

std::span<const EditCommand> EditCommands();

// The editing command whose id equals the whole command word, or nullptr.
const EditCommand* FindEditCommand(std::uint32_t commandWord);

}  // namespace kelvox::ui
