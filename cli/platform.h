// The two services of the system that kelvox-cli needs.
#pragma once

#include <cstdint>

namespace kelvox::cli {

// Milliseconds since the system started, wrapping at 2^32, like the tick count
// the window seeds every batch with.
std::uint32_t SystemTickCount();

// Makes standard output write bytes as they are, with no line-end translation.
void UseBinaryStandardOutput();

}  // namespace kelvox::cli
