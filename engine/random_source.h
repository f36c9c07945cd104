// The engine's only source of chance: one 32-bit state advanced by a linear
// congruential step or a 33-shift feedback register, and the conversion of a
// draw into a double U in [0, 1) (or -1 for a raw draw of 0).
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/generator_settings.h"

namespace kelvox {

struct RandomSource {
  std::uint32_t randomState = 0;
  std::uint32_t rawDraw = 0;  // randomState >> 1 after the latest NextDraw
};

constexpr std::uint32_t LinearCongruentialStep(std::uint32_t s) { return s * 25173u + 13849u; }

// One shift of the register: the parity of the taps 0, 2, 3 and 5 enters at bit 31.
constexpr std::uint32_t BitShiftOnce(std::uint32_t s) {
  const std::uint32_t t = s ^ (s >> 2) ^ (s >> 3) ^ (s >> 5);
  return (s >> 1) | ((t & 1u) << 31);
}

// Shifts `count` times at once, for count <= 27. Each bit fed back depends
// only on bits of the register that are still the original ones as long as the
// highest tap (5) of the last shift lies below bit 32, so all `count` feedback
// bits come from one XOR of shifted copies.
template <int count>
constexpr std::uint32_t BitShiftBlock(std::uint32_t s) {
  static_assert(count > 0 && count <= 27);
  const std::uint32_t feedback = s ^ (s >> 2) ^ (s >> 3) ^ (s >> 5);
  const std::uint32_t newBits = feedback & ((1u << count) - 1u);
  return (s >> count) | (newBits << (32 - count));
}

// A draw of the bit-shift method is 33 shifts, done as blocks of 27 and 6.
constexpr std::uint32_t BitShiftStep(std::uint32_t s) {
  return BitShiftBlock<6>(BitShiftBlock<27>(s));
}

inline void SeedRandom(RandomSource& source, std::uint32_t tickCount) {
  source.randomState = LinearCongruentialStep(LinearCongruentialStep(tickCount));
}

inline void NextDraw(RandomSource& source, std::int32_t randomMethod) {
  source.randomState = randomMethod == LinearCongruential
                           ? LinearCongruentialStep(source.randomState)
                           : BitShiftStep(source.randomState);
  source.rawDraw = source.randomState >> 1;
}

// r / 1e9 / 10 as two correctly rounded divisions, then the significand of the
// result less one. Forcing the exponent field to that of 1.0 yields the
// significand exactly, so U needs no further rounding.
inline double UnitDraw(std::uint32_t rawDraw) {
  const double x = static_cast<double>(rawDraw) / 1000000000.0 / 10.0;
  if (rawDraw == 0) return -1.0;
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  bits = (bits & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull;
  double significand;
  std::memcpy(&significand, &bits, sizeof significand);
  return significand - 1.0;
}

inline double DrawUnit(RandomSource& source, std::int32_t randomMethod) {
  NextDraw(source, randomMethod);
  return UnitDraw(source.rawDraw);
}

}  // namespace kelvox
