// The services of the system that kelvox-cli needs beyond the tick count.
#pragma once

namespace kelvox::cli {

// Makes standard output write bytes as they are, with no line-end translation.
void UseBinaryStandardOutput();

// Whether standard error is a terminal, where progress may be shown.
bool StandardErrorIsTerminal();

// Whether standard input is a terminal (on Windows, a console), where a
// password is typed rather than piped.
bool StandardInputIsTerminal();

// Turns off the echo of what is typed on the terminal of standard input, so
// that a password typed there is not shown, until RestoreInputEcho; the
// echo comes back as well if an interrupt or a signal ends the program
// meanwhile, and while a stop (Ctrl+Z) holds it, after which `prompt` is
// written again. False, and nothing changed, where standard input is no
// terminal.
bool HideInputEcho(const char* prompt);
void RestoreInputEcho();

// The width in columns of the terminal that standard error writes to; 0
// where that is not known.
int StandardErrorColumns();

// The cores this process may run on: fewer than the machine has where its
// affinity is narrowed (taskset, a container's cpuset, start /affinity).
int UsableCores();

}  // namespace kelvox::cli
