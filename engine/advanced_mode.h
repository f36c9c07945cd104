// Advanced mode: a selection walk over an ordered candidate list, deciding
// candidate by candidate with selection sampling over a pool of 77 tests.
#pragma once

#include <cstdint>

#include "engine/character_set.h"
#include "engine/random_source.h"
#include "engine/text_buffer.h"

namespace kelvox {

// Entry i is the character at offset i.
inline constexpr char MasterKeyList[] =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!@#$%^&*(_-+=~)";
inline constexpr std::int32_t TestLimit = 77;

struct CandidateList {
  const char* entries;
  std::int32_t size;
};

const CandidateList& CandidateListFor(CharacterSet set);

// Takes exactly when the double product U x remaining is below needed.
inline bool SelectionTest(double u, std::int32_t remaining, std::int32_t needed) {
  return u * remaining < needed;
}

// Appends `length` entries of `list` to `password`. `drawUnit()` yields the U of
// each test. A take moves one entry on, a refusal two; the walk wraps at the
// end of the list. Written without a branch on the outcome, since takes and
// refusals are as unpredictable as the draws.
template <class DrawUnitFn>
void SelectionWalk(const CandidateList& list, std::int32_t length, DrawUnitFn&& drawUnit,
                   PasswordBuffer& password) {
  char* out = password.text + password.size;
  std::int32_t position = 0;
  std::int32_t testsDone = 0;
  std::int32_t emitted = 0;
  while (emitted < length) {
    const std::int32_t needed = length - emitted;
    const std::int32_t remaining = TestLimit - testsDone;
    const bool take = SelectionTest(drawUnit(), remaining, needed);
    out[emitted] = list.entries[position];  // kept only if taken
    emitted += take;
    ++testsDone;
    position += 2 - take;
    if (position >= list.size) position -= list.size;
  }
  password.size += length;
  password.text[password.size] = '\0';
}

}  // namespace kelvox
