#include "cli/shown_text.h"

#include <cstdint>
#include <cstdio>

namespace kelvox::cli {

namespace {

// The code point of a well-formed UTF-8 sequence of `size` bytes from at,
// or 0 where it is not one: a lead byte without its continuation bytes, an
// overlong form, a surrogate or a value past U+10FFFF.
char32_t CodePointOf(std::string_view text, std::size_t at, std::size_t size) {
  if (at + size > text.size()) return 0;
  const auto lead = static_cast<unsigned char>(text[at]);
  char32_t code = lead & (0x7Fu >> size);
  for (std::size_t i = 1; i < size; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = code << 6 | (next & 0x3Fu);
  }
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kLeast[size] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return code;
}

// The size of a sequence that a lead byte begins, 1 for any other byte.
std::size_t SequenceSize(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::string Escaped(const char* format, unsigned value) {
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, format, value);
  return escaped;
}

}  // namespace

std::size_t CharacterSize(std::string_view text, std::size_t at) {
  const std::size_t size = SequenceSize(static_cast<unsigned char>(text[at]));
  return size > 1 && CodePointOf(text, at, size) != 0 ? size : 1;
}

std::string TerminalText(std::string_view text) {
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t size = CharacterSize(text, at);
    const auto byte = static_cast<unsigned char>(text[at]);
    const bool printable =
        size > 1 ? CodePointOf(text, at, size) >= 0xA0 : byte >= 0x20 && byte < 0x7F;
    if (printable) {
      shown.append(text, at, size);
    } else {
      for (std::size_t i = 0; i < size; ++i) {
        shown += Escaped("\\x%02x", static_cast<unsigned char>(text[at + i]));
      }
    }
    at += size;
  }
  return shown;
}

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t size = CharacterSize(text, at);
    const auto byte = static_cast<unsigned char>(text[at]);
    if (size > 1) {
      json.append(text, at, size);
    } else if (byte == '"' || byte == '\\') {
      json += '\\';
      json += static_cast<char>(byte);
    } else if (byte < 0x20 || byte == 0x7F) {
      json += Escaped("\\u%04x", byte);
    } else if (byte > 0x7F) {
      json += "\\ufffd";
    } else {
      json += static_cast<char>(byte);
    }
    at += size;
  }
  return json + "\"";
}

}  // namespace kelvox::cli
