#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "cli/platform.h"

namespace kelvox::cli {

void UseBinaryStandardOutput() {
  _setmode(_fileno(stdout), _O_BINARY);
}

}  // namespace kelvox::cli
