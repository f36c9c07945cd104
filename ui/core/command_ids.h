// Command ids: the numbers of the dialog's controls and of the menu items,
// which the toolbar buttons share.
#pragma once

#include <cstdint>

namespace kelvox::ui {

using CommandId = std::uint16_t;

inline constexpr CommandId kGenerateButton = 101;
inline constexpr CommandId ID_EDIT = 104;  // the output box

inline constexpr CommandId kGenerate = 701;
inline constexpr CommandId kSave = 210;
inline constexpr CommandId kPrint = 709;
inline constexpr CommandId kExit = 708;
inline constexpr CommandId kUndo = 211;
inline constexpr CommandId kCut = 212;
inline constexpr CommandId kCopy = 213;
inline constexpr CommandId kPaste = 214;
inline constexpr CommandId kClear = 216;
inline constexpr CommandId kSelectAll = 217;
inline constexpr CommandId kHelp = 901;
inline constexpr CommandId kAbout = 902;

inline constexpr CommandId kToolbarId = 193;
inline constexpr int kToolbarBitmapId = 199;

// A command word carries the id in its low 16 bits and the notification
// code in its high 16 bits.
constexpr std::uint32_t CommandWord(CommandId id, std::uint16_t notification = 0) {
  return (std::uint32_t{notification} << 16) | id;
}

}  // namespace kelvox::ui
