// The system's millisecond tick count, which seeds every batch.
#pragma once

#include <cstdint>

namespace kelvox {

// Milliseconds since the system started, wrapping at 2^32.
std::uint32_t SystemTickCount();

}  // namespace kelvox
