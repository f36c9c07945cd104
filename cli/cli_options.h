// The command line of kelvox-cli: one option per generation choice, the tick
// count, the output layout and help.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/generator_settings.h"

namespace kelvox::cli {

struct CliOptions {
  GeneratorSettings settings;         // starts from the program's initial choices
  std::optional<std::uint32_t> tick;  // none: the system's millisecond tick count
  bool lines = false;                 // one password per line
  bool help = false;
};

struct ParseResult {
  CliOptions options;
  std::string error;  // one line saying what is wrong and what is accepted; empty if none
};

// Parses the arguments that follow the program name. Every option takes its
// value as the next argument or after '='; a later option overrides an earlier
// one. Parsing stops at the first error or at --help.
ParseResult ParseCliOptions(std::span<const char* const> args);

// The text --help prints, ending with a newline.
std::string UsageText();

}  // namespace kelvox::cli
