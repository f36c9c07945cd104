#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "cli/platform.h"

namespace kelvox::cli {

namespace {

// While the echo is off: the terminal's settings before, and the handlers
// of the signals that would end the program with the echo still off.
termios gEchoedTerminal;
constexpr std::array<int, 4> kEndingSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
std::array<struct sigaction, kEndingSignals.size()> gHandlersBefore;

// Only async-signal-safe calls: the settings back, then the signal's own
// end of the program.
void RestoreEchoAndEnd(int signal) {
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &gEchoedTerminal);
  struct sigaction end {};
  end.sa_handler = SIG_DFL;
  sigemptyset(&end.sa_mask);
  sigaction(signal, &end, nullptr);
  raise(signal);
}

}  // namespace

// POSIX streams never translate line ends.
void UseBinaryStandardOutput() {}

bool StandardErrorIsTerminal() {
  return isatty(STDERR_FILENO) == 1;
}

bool StandardInputIsTerminal() {
  return isatty(STDIN_FILENO) == 1;
}

bool HideInputEcho() {
  if (tcgetattr(STDIN_FILENO, &gEchoedTerminal) != 0) return false;
  struct sigaction restore {};
  restore.sa_handler = RestoreEchoAndEnd;
  sigemptyset(&restore.sa_mask);
  // A signal ignored from the start, as an interrupt is in a background job,
  // stays ignored.
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    sigaction(kEndingSignals[i], nullptr, &gHandlersBefore[i]);
    if (gHandlersBefore[i].sa_handler != SIG_IGN) sigaction(kEndingSignals[i], &restore, nullptr);
  }
  // The line end still shows, so that what follows starts on a line of its
  // own.
  termios hidden = gEchoedTerminal;
  hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  hidden.c_lflag |= ECHONL;
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
  return true;
}

void RestoreInputEcho() {
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &gEchoedTerminal);
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    sigaction(kEndingSignals[i], &gHandlersBefore[i], nullptr);
  }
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
