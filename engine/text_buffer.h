// Fixed-size, zero-terminated 8-bit text buffers built by appending.
#pragma once

#include <cstdint>

namespace kelvox {

template <std::int32_t capacity>
struct TextBuffer {
  char text[capacity] = {};
  std::int32_t size = 0;  // characters before the terminator

  void Clear() {
    size = 0;
    text[0] = '\0';
  }
  void Append(const char* characters, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) text[size + i] = characters[i];
    size += count;
    text[size] = '\0';
  }
};

// The password being built: at most 20 characters and the terminator are used.
using PasswordBuffer = TextBuffer<40>;
// The whole batch: at most 40 x (20 + 6) characters and the terminator.
using OutputText = TextBuffer<1064>;

inline constexpr char PasswordSeparator[] = "      ";
inline constexpr std::int32_t kSeparatorLength = sizeof PasswordSeparator - 1;

}  // namespace kelvox
