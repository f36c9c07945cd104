#include <unistd.h>

#include "cli/platform.h"

namespace kelvox::cli {

// POSIX streams never translate line ends.
void UseBinaryStandardOutput() {}

bool StandardErrorIsTerminal() {
  return isatty(STDERR_FILENO) == 1;
}

}  // namespace kelvox::cli
