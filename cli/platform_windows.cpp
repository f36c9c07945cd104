#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "cli/platform.h"

namespace kelvox::cli {

void UseBinaryStandardOutput() {
  _setmode(_fileno(stdout), _O_BINARY);
}

bool StandardErrorIsTerminal() {
  return _isatty(_fileno(stderr)) != 0;
}

}  // namespace kelvox::cli
