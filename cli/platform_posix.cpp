#include <sched.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <thread>

#include "cli/platform.h"

namespace kelvox::cli {

// POSIX streams never translate line ends.
void UseBinaryStandardOutput() {}

bool StandardErrorIsTerminal() {
  return isatty(STDERR_FILENO) == 1;
}

int StandardErrorColumns() {
  winsize size{};
  return ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

int UsableCores() {
#if defined(__linux__)
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return CPU_COUNT(&cores);
#endif
  return static_cast<int>(std::thread::hardware_concurrency());
}

}  // namespace kelvox::cli
