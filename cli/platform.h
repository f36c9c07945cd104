// The services of the system that kelvox-cli needs beyond the tick count.
#pragma once

namespace kelvox::cli {

// Makes standard output write bytes as they are, with no line-end translation.
void UseBinaryStandardOutput();

// Whether standard error is a terminal, where progress may be shown.
bool StandardErrorIsTerminal();

// The width in columns of the terminal that standard error writes to; 0
// where that is not known.
int StandardErrorColumns();

// The cores this process may run on: fewer than the machine has where its
// affinity is narrowed (taskset, a container's cpuset, start /affinity).
int UsableCores();

}  // namespace kelvox::cli
