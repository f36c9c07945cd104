// The six generation choices and their numeric codes.
#pragma once

#include <cstdint>

namespace kelvox {

// The codes are stored as plain 32-bit integers so that any value can be held;
// the engine tests each field against one code and routes every other value to
// a default branch.
enum GenerationMode : std::int32_t { Simple = 31, Advanced = 32 };
enum KeySet : std::int32_t {
  AllKeyboard = 41,
  NumbersOnly = 42,
  LettersOnly = 43,
  NumbersAndLetters = 44
};
enum CaseChoice : std::int32_t { CaseSensitive = 7, CaseInsensitive = 8 };
enum RandomMethod : std::int32_t { LinearCongruential = 51, BitShift = 52 };

inline constexpr std::int32_t kMinLength = 4;  // the window offers 4 to 20
inline constexpr std::int32_t kMaxLength = 20;
inline constexpr std::int32_t kMaxQuantity = 40;

struct GeneratorSettings {
  std::int32_t mode = Advanced;
  std::int32_t keySet = NumbersAndLetters;
  std::int32_t length = 4;
  std::int32_t caseChoice = CaseInsensitive;
  std::int32_t quantity = 1;
  std::int32_t randomMethod = LinearCongruential;

  friend bool operator==(const GeneratorSettings&, const GeneratorSettings&) = default;
};

}  // namespace kelvox
