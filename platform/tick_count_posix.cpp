#include <time.h>

#include "platform/tick_count.h"

namespace kelvox {

// CLOCK_BOOTTIME, where there is one, also counts time spent suspended, as the
// Windows tick count does.
std::uint32_t SystemTickCount() {
#ifdef CLOCK_BOOTTIME
  constexpr clockid_t kClock = CLOCK_BOOTTIME;
#else
  constexpr clockid_t kClock = CLOCK_MONOTONIC;
#endif
  timespec now{};
  clock_gettime(kClock, &now);
  const auto milliseconds = static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                            static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
  return static_cast<std::uint32_t>(milliseconds);
}

}  // namespace kelvox
