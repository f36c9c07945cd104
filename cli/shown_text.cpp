#include "cli/shown_text.h"

#include <cstdio>

namespace kelvox::cli {

namespace {

// The character at text[at]: a well-formed UTF-8 sequence, or else its one
// byte, with `code` that byte.
struct Character {
  std::size_t size;
  char32_t code;
};

// The size of a sequence that a lead byte begins, 1 for any other byte:
// 0x80 to 0xBF continue a sequence, and no byte from 0xF8 on leads one.
std::size_t SequenceSize(unsigned char lead) {
  if (lead >= 0xF8) return 1;
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

Character CharacterAt(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const Character byte{1, lead};
  const std::size_t size = SequenceSize(lead);
  if (size == 1 || at + size > text.size()) return byte;
  char32_t code = lead & (0x7Fu >> size);
  for (std::size_t i = 1; i < size; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return byte;
    code = code << 6 | (next & 0x3Fu);
  }
  // Not an overlong form, a surrogate or past U+10FFFF.
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kLeast[size] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return byte;
  return {size, code};
}

std::string Escaped(const char* format, unsigned value) {
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, format, value);
  return escaped;
}

}  // namespace

std::size_t CharacterSize(std::string_view text, std::size_t at) {
  return CharacterAt(text, at).size;
}

std::string TerminalText(std::string_view text) {
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    const Character character = CharacterAt(text, at);
    const bool printable = character.size > 1 ? character.code >= 0xA0
                                              : character.code >= 0x20 && character.code < 0x7F;
    if (printable) {
      shown.append(text, at, character.size);
    } else {
      for (std::size_t i = 0; i < character.size; ++i) {
        shown += Escaped("\\x%02x", static_cast<unsigned char>(text[at + i]));
      }
    }
    at += character.size;
  }
  return shown;
}

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (std::size_t at = 0; at < text.size();) {
    const Character character = CharacterAt(text, at);
    const char32_t code = character.code;
    if (character.size > 1) {
      json.append(text, at, character.size);
    } else if (code == '"' || code == '\\') {
      json += '\\';
      json += static_cast<char>(code);
    } else if (code < 0x20 || code == 0x7F) {
      json += Escaped("\\u%04x", code);
    } else if (code > 0x7F) {
      json += "\\ufffd";
    } else {
      json += static_cast<char>(code);
    }
    at += character.size;
  }
  return json + "\"";
}

}  // namespace kelvox::cli
