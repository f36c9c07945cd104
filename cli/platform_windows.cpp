#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <bit>
#include <cstdio>
#include <thread>

#include "cli/platform.h"

namespace kelvox::cli {

namespace {

// While the echo is off: the console's input mode before.
DWORD gEchoedMode = 0;

// On Ctrl+C or Ctrl+Break, or when the console closes: the mode back, then
// the default handler, which ends the program.
BOOL WINAPI RestoreEchoAndEnd(DWORD) {
  SetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), gEchoedMode);
  return FALSE;
}

}  // namespace

void UseBinaryStandardOutput() {
  _setmode(_fileno(stdout), _O_BINARY);
}

bool StandardErrorIsTerminal() {
  return _isatty(_fileno(stderr)) != 0;
}

bool StandardInputIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

// Windows has no stop of a program at its prompt: `prompt` is not needed.
bool HideInputEcho(const char*) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  if (GetConsoleMode(input, &gEchoedMode) == 0) return false;
  SetConsoleCtrlHandler(RestoreEchoAndEnd, TRUE);
  SetConsoleMode(input, gEchoedMode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
  return true;
}

// The console shows nothing of the Enter that ended the line either, so the
// line end is written here.
void RestoreInputEcho() {
  SetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), gEchoedMode);
  SetConsoleCtrlHandler(RestoreEchoAndEnd, FALSE);
  std::fputc('\n', stderr);
}

int StandardErrorColumns() {
  CONSOLE_SCREEN_BUFFER_INFO console;
  if (GetConsoleScreenBufferInfo(GetStdHandle(STD_ERROR_HANDLE), &console) == 0) return 0;
  return console.srWindow.Right - console.srWindow.Left + 1;
}

int UsableCores() {
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) != 0 && process != 0) {
    return std::popcount(process);
  }
  return static_cast<int>(std::thread::hardware_concurrency());
}

}  // namespace kelvox::cli
