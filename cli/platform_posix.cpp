#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <thread>

#include "cli/platform.h"

namespace kelvox::cli {

namespace {

// While the echo is off: the terminal's settings before and now, the
// prompt, and the handlers of the signals that would end or stop the
// program with the echo still off.
termios gEchoedTerminal;
termios gHiddenTerminal;
const char* gPrompt = "";
constexpr std::array<int, 5> kHandledSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP};
std::array<struct sigaction, kHandledSignals.size()> gHandlersBefore;

// A signal's action: `handler`, no signal blocked besides its own.
struct sigaction ActionOf(void (*handler)(int), int flags = 0) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  return action;
}

// Only async-signal-safe calls: the settings back, then the signal's own
// end of the program.
void RestoreEchoAndEnd(int signal) {
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &gEchoedTerminal);
  const struct sigaction end = ActionOf(SIG_DFL);
  sigaction(signal, &end, nullptr);
  raise(signal);
}

// A stop, as by Ctrl+Z: the echo back while the program is stopped, as the
// shell leaves the terminal as it finds it, and off again, with the prompt
// again, when it goes on in the foreground. What was typed before the stop
// is dropped with the echo's change.
void RestoreEchoAndStop(int signal) {
  const int errorBefore = errno;
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &gEchoedTerminal);
  const struct sigaction stop = ActionOf(SIG_DFL);
  struct sigaction self {};
  sigaction(signal, &stop, &self);
  // Blocked while its own handler runs: let through, it stops the program
  // here until it is continued.
  sigset_t stopping;
  sigemptyset(&stopping);
  sigaddset(&stopping, signal);
  sigprocmask(SIG_UNBLOCK, &stopping, nullptr);
  raise(signal);
  sigaction(signal, &self, nullptr);
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &gHiddenTerminal);
  // The prompt is a courtesy: nothing is to be done where it fails.
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, gPrompt, std::strlen(gPrompt));
  errno = errorBefore;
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

bool HideInputEcho(const char* prompt) {
  if (tcgetattr(STDIN_FILENO, &gEchoedTerminal) != 0) return false;
  gPrompt = prompt;
  // The line end still shows, so that what follows starts on a line of its
  // own.
  gHiddenTerminal = gEchoedTerminal;
  gHiddenTerminal.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  gHiddenTerminal.c_lflag |= ECHONL;
  const struct sigaction end = ActionOf(RestoreEchoAndEnd);
  // The read goes on after a stop.
  const struct sigaction stop = ActionOf(RestoreEchoAndStop, SA_RESTART);
  // A signal ignored from the start, as an interrupt is in a background job,
  // stays ignored.
  for (std::size_t i = 0; i < kHandledSignals.size(); ++i) {
    sigaction(kHandledSignals[i], nullptr, &gHandlersBefore[i]);
    if (gHandlersBefore[i].sa_handler != SIG_IGN) {
      sigaction(kHandledSignals[i], kHandledSignals[i] == SIGTSTP ? &stop : &end, nullptr);
    }
  }
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &gHiddenTerminal);
  return true;
}

void RestoreInputEcho() {
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &gEchoedTerminal);
  for (std::size_t i = 0; i < kHandledSignals.size(); ++i) {
    sigaction(kHandledSignals[i], &gHandlersBefore[i], nullptr);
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
