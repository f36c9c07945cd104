// The radio-button commands: each stores one value into one field of the
// generation settings and does nothing else.
#pragma once

#include <cstdint>
#include <span>

#include "engine/generator_settings.h"
#include "ui/core/command_ids.h"

namespace kelvox::ui {

struct SettingsCommand {
  CommandId id;
  std::int32_t GeneratorSettings::*field;
  std::int32_t value;
};

std::span<const SettingsCommand> SettingsCommands();

// The settings command whose id equals the whole command word, or nullptr.
const SettingsCommand* FindSettingsCommand(std::uint32_t commandWord);

}  // namespace kelvox::ui
