/*
 * Fetches the message into a fixed local buffer, then trims its end.
 */
#include "system_error.h"

namespace kelvox::win32 {

std::string SystemErrorText(DWORD error) {
  char text[512];
  // No arguments are passed, so inserts such as %1 must stay unexpanded.
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                error, 0, text, sizeof text, nullptr);
  while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r')) --length;
  if (length == 0) return "error " + std::to_string(error);
  return std::string(text, length);
}

}  // namespace kelvox::win32
