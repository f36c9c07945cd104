// Advanced mode: a selection walk over an ordered candidate list, deciding
// candidate by candidate with selection sampling over a pool of 77 tests.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/character_set.h"
#include "engine/generator_settings.h"
#include "engine/random_source.h"
#include "engine/text_buffer.h"

namespace kelvox {

// Entry i is the character at offset i.
inline constexpr char MasterKeyList[] =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!@#$%^&*(_-+=~)";
inline constexpr std::int32_t TestLimit = 77;

// The farthest a walk gets from its start: 2 x 76 entries, at its 77th test.
inline constexpr std::int32_t kWalkSpan = 2 * (TestLimit - 1) + 1;

// The list's `size` entries in walk order, then repeated up to kWalkSpan
// characters: entries[i] is entry i mod size.
struct CandidateList {
  const char* entries;
  std::int32_t size;
};

const CandidateList& CandidateListFor(CharacterSet set);

// Takes exactly when the double product U x remaining is below needed.
inline bool SelectionTest(double u, std::int32_t remaining, std::int32_t needed) {
  return u * remaining < needed;
}

// The least whole number P whose rounding to a double, P x 2^-52, is not below
// `needed`: the midpoint between needed x 2^52 and the double before it, which
// rounds to needed (ties to even), rounded up to a whole number.
constexpr std::uint64_t TakeLimit(std::int32_t needed) {
  const std::uint64_t top = static_cast<std::uint64_t>(needed) << 52;
  const int binadeBits = std::bit_width(top - 1);  // of the doubles just below top
  return binadeBits >= 54 ? top - (std::uint64_t{1} << (binadeBits - 54)) : top;
}

// TakeLimit of every `needed` a walk can have.
inline constexpr auto kTakeLimits = [] {
  std::array<std::uint64_t, kMaxLength + 1> limits{};
  for (std::int32_t needed = 1; needed <= kMaxLength; ++needed) limits[needed] = TakeLimit(needed);
  return limits;
}();

// The same decision for U = fraction x 2^-52 and `needed` up to 20, in whole
// numbers: the double product is the exact product fraction x remaining
// rounded, scaled by 2^-52. Integer work only, which in a batch runs beside
// the divisions of the draws instead of queueing behind them.
inline bool SelectionTest(UnitFraction u, std::int32_t remaining, std::int32_t needed) {
  return u.value * static_cast<std::uint64_t>(remaining) < kTakeLimits[needed];
}

// Appends `length` entries of `list` to `password`. `drawUnit()` yields the U
// of each test, as a double or a UnitFraction. A take moves the walk one entry
// on, a refusal two, so before a test with `emitted` takes among `testsDone`
// tests the walk stands 2 x testsDone - emitted entries from its start; the
// repeated entries hold every one it can reach without wrapping, since a U in
// [0, 1) or of -1 ends every walk by its 77th test. Written without a branch
// on the outcome, since takes and refusals are as unpredictable as the draws.
template <class DrawUnitFn>
void SelectionWalk(const CandidateList& list, std::int32_t length, DrawUnitFn&& drawUnit,
                   PasswordBuffer& password) {
  const char* const entries = list.entries;
  char* const out = password.text + password.size;
  std::int32_t testsDone = 0;
  std::int32_t emitted = 0;
  while (emitted < length) {
    const std::int32_t needed = length - emitted;
    const std::int32_t remaining = TestLimit - testsDone;
    const bool take = SelectionTest(drawUnit(), remaining, needed);
    out[emitted] = entries[2 * testsDone - emitted];  // kept only if taken
    emitted += take;
    ++testsDone;
  }
  password.size += length;
  password.text[password.size] = '\0';
}

}  // namespace kelvox
