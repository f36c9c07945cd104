// Writing a saved batch so that the file named is never left half-written.
#pragma once

#include <string>

namespace kelvox::win32 {

// Makes `fileName` hold exactly `size` bytes from `bytes`: they are written to
// a temporary file in the same folder, which then takes the name's place in
// one step. On failure the temporary file is removed and any earlier file of
// that name is unchanged. Returns "" or what failed and the system's reason.
std::string ReplaceFileContent(const char* fileName, const char* bytes, int size);

}  // namespace kelvox::win32
