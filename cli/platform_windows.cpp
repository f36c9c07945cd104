#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "cli/platform.h"

namespace kelvox::cli {

std::uint32_t SystemTickCount() {
  return GetTickCount();
}

void UseBinaryStandardOutput() {
  _setmode(_fileno(stdout), _O_BINARY);
}

}  // namespace kelvox::cli
