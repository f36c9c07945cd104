#include "cli/platform.h"

namespace kelvox::cli {

// POSIX streams never translate line ends.
void UseBinaryStandardOutput() {}

}  // namespace kelvox::cli
