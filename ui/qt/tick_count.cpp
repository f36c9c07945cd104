/*
 * Gives milliseconds since boot, cut to 32 bits, so the count wraps to 0 after about 49.7 days.
 */
#include "ui/qt/tick_count.h"

#include <time.h>

namespace kelvox::qt {

std::uint32_t SystemTickCount() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);  // counts time asleep too
  const auto milliseconds = static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                            static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
  return static_cast<std::uint32_t>(milliseconds);
}

}  // namespace kelvox::qt
