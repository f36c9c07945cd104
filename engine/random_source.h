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

constexpr std::uint32_t LinearCongruentialStep(std::uint32_t s) {
  return s * 25173u + 13849u;
}

// One shift of the register: the parity of the taps 0, 2, 3 and 5 enters at bit 31.
constexpr std::uint32_t BitShiftOnce(std::uint32_t s) {
  const std::uint32_t t = s ^ (s >> 2) ^ (s >> 3) ^ (s >> 5);
  return (s >> 1) | ((t & 1u) << 31);
}

// A draw of the bit-shift method is 33 shifts, done at once. After 33 shifts
// every bit of the register is one fed back: bit j is the one fed at shift
// j + 1. The feedback of shifts 0 to 26 reads original bits only, the taps
// folded into `fed`; the taps of shifts 27 to 32 also reach bits fed at shifts
// 0 to 5, which the shifted copies of `fed` add (tap 5 of shift 27 is the bit
// fed at shift 0, and so on). In place, for a 32-bit state or for a vector
// of them, where the audit makes many draws at once (by reference, as a
// vector passed by value would be passed as the compiler's baseline knows it).
template <class State>
constexpr void AdvanceBitShift(State& s) {
  const State fed = s ^ (s >> 2) ^ (s >> 3) ^ (s >> 5);
  s = (fed >> 1) ^ (fed << 26) ^ (fed << 28) ^ (fed << 29) ^ (fed << 31);
}

constexpr std::uint32_t BitShiftStep(std::uint32_t s) {
  AdvanceBitShift(s);
  return s;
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

// U as a whole number: the fraction field of x = r / 1e9 / 10 (two correctly
// rounded divisions), which for every raw draw but 0 is exactly U x 2^52. For
// r = 0 (U = -1) it is 0, the fraction of U = 0; a selection test treats the
// two alike, as both always take.
struct UnitFraction {
  std::uint64_t value;
};

// x = r / 1e9 / 10, two correctly rounded divisions; U is its significand
// less one. x rises with r, so its exponent does too.
inline double DrawQuotient(std::uint32_t rawDraw) {
  return static_cast<double>(rawDraw) / 1000000000.0 / 10.0;
}

inline UnitFraction UnitDrawFraction(std::uint32_t rawDraw) {
  const double x = DrawQuotient(rawDraw);
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return {bits & 0x000FFFFFFFFFFFFFull};
}

// The significand of x less one: the fraction under the exponent field of 1.0
// is the significand exactly, so U needs no further rounding.
inline double UnitDraw(std::uint32_t rawDraw) {
  if (rawDraw == 0) return -1.0;
  const std::uint64_t bits = UnitDrawFraction(rawDraw).value | 0x3FF0000000000000ull;
  double significand;
  std::memcpy(&significand, &bits, sizeof significand);
  return significand - 1.0;
}

inline double DrawUnit(RandomSource& source, std::int32_t randomMethod) {
  NextDraw(source, randomMethod);
  return UnitDraw(source.rawDraw);
}

inline UnitFraction DrawUnitFraction(RandomSource& source, std::int32_t randomMethod) {
  NextDraw(source, randomMethod);
  return UnitDrawFraction(source.rawDraw);
}

}  // namespace kelvox
