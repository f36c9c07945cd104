#include "engine/simple_mode.h"

namespace kelvox {

namespace {

// Each string with letters is its character list without the first character,
// followed by the list's first two, "ab": position k holds list[k mod n].
constexpr DrawString kDrawStrings[kCharacterSetCount] = {
    {"4569870321", 9},
    {"bcdefghijklmnopqrstuvwxyzab", 26},
    {"bcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZab", 52},
    {"bcdefghijklmnopqrstuvwxyz0987654321ab", 36},
    {"bcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0987654321ab", 62},
    {"bcdefghijklmnopqrstuvwxyz0987654321~!@#$%^&*()+=_-ab", 51},
    {"bcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0987654321~!@#$%^&*()+=_-ab", 77},
};

}  // namespace

const DrawString& DrawStringFor(CharacterSet set) {
  return kDrawStrings[static_cast<int>(set)];
}

void BuildSimplePassword(const DrawString& drawString, std::int32_t length, RandomSource& source,
                         std::int32_t randomMethod, PasswordBuffer& password) {
  // Works on local copies: a character store may alias anything, and would
  // otherwise send the state of every draw through memory.
  RandomSource random = source;
  const char* const characters = drawString.characters;
  const std::int32_t n = drawString.n;
  char* const out = password.text + password.size;
  for (std::int32_t i = 0; i < length; ++i) {
    out[i] = characters[DrawPosition(DrawUnit(random, randomMethod), n) - 1];
  }
  password.size += length;
  password.text[password.size] = '\0';
  source = random;
}

}  // namespace kelvox
