#include <windows.h>

#include "platform/tick_count.h"

namespace kelvox {

std::uint32_t SystemTickCount() {
  return GetTickCount();
}

}  // namespace kelvox
