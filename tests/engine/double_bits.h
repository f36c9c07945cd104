// Doubles compared bit for bit: the sign of zero and the last bit count.
#pragma once

#include <bit>
#include <cstdint>

namespace kelvox::test {

inline std::uint64_t Bits(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

}  // namespace kelvox::test
