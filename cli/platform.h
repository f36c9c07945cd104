// The services of the system that kelvox-cli needs beyond the tick count.
#pragma once

namespace kelvox::cli {

// Makes standard output write bytes as they are, with no line-end translation.
void UseBinaryStandardOutput();

// Whether standard error is a terminal, where progress may be shown.
bool StandardErrorIsTerminal();

}  // namespace kelvox::cli
