// Writing a saved batch so that the file named is never left half-written.
#pragma once

#include <windows.h>

#include <string>

namespace kelvox::win32 {

// Makes `fileName` hold exactly `size` bytes from `bytes`: they are written to
// a temporary file in the same folder, which then takes the name's place in
// one step. On failure the temporary file is removed and any earlier file of
// that name is unchanged. Returns "" or, in plain words, what stood in the
// way, followed by the system's own reason.
std::string ReplaceFileContent(const char* fileName, const char* bytes, int size);

// What a failed write of the passwords means to the user, with `error`, the
// system's code, given after it.
std::string WriteFailureReason(DWORD error);

}  // namespace kelvox::win32
