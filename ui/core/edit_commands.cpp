/*
 * Pairs each command id with the operations it runs in a constant table, which callers get whole
 * or search by id; the spans and pointers handed out refer to static storage and stay valid for
 * the whole run.
 */
#include "ui/core/edit_commands.h"

namespace kelvox::ui {

namespace {

using enum BoxOperation;

// An EditCommand holds only a span, so each list needs a named array that outlives it.
constexpr BoxOperation kUndoOps[] = {Undo};
constexpr BoxOperation kCutOps[] = {Cut};
constexpr BoxOperation kCopyOps[] = {Copy};
constexpr BoxOperation kPasteOps[] = {Paste};
// Clear cuts rather than deletes: the cleared text goes to the clipboard.
constexpr BoxOperation kClearOps[] = {SelectAll, Cut};
constexpr BoxOperation kSelectAllOps[] = {SelectAll};

constexpr EditCommand kCommands[] = {
    {kUndo, kUndoOps},   {kCut, kCutOps},     {kCopy, kCopyOps},
    {kPaste, kPasteOps}, {kClear, kClearOps}, {kSelectAll, kSelectAllOps},
};

}  // namespace

std::span<const EditCommand> EditCommands() {
  return kCommands;
}

const EditCommand* FindEditCommand(std::uint32_t commandWord) {
  for (const EditCommand& command : kCommands)
    if (command.id == commandWord) return &command;
  return nullptr;
}

}  // namespace kelvox::ui
