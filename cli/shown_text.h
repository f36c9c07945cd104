// Text from outside, a password typed or read from a file, as the reports
// show it: whole characters where they are UTF-8, and no byte that a
// terminal would take for a control.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvox::cli {

// The number of bytes of the character at text[at]: those of a well-formed
// UTF-8 sequence, else 1.
std::size_t CharacterSize(std::string_view text, std::size_t at);

// For a terminal: printable ASCII and UTF-8 characters from U+00A0 on as
// they are, every other byte as \xNN.
std::string TerminalText(std::string_view text);

// As a JSON string, quotes included: UTF-8 characters as they are, the
// controls escaped, and a byte of no UTF-8 character as U+FFFD.
std::string JsonString(std::string_view text);

}  // namespace kelvox::cli
