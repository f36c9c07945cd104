// Where the audit's passwords come from besides its arguments: a saved
// batch, or standard input, which keeps them out of the process list and
// the shell's history.
#pragma once

#include <string>
#include <vector>

namespace kelvox::cli {

struct PasswordInput {
  std::vector<std::string> passwords;
  std::string error;  // one line, for the user; empty if none
};

// The passwords of a saved file, in order: each followed by six spaces, as
// the program saves them, though any run of white space separates them.
PasswordInput ReadSavedBatch(const std::string& fileName);

// The passwords on standard input, for an audit given none as arguments: on
// a terminal, one line typed after a prompt and not echoed; else everything
// up to the end of the input. White space separates them, so that a batch
// as kelvox-cli prints it can be piped in whole.
PasswordInput ReadPasswordsFromInput();

}  // namespace kelvox::cli
