#include "ui/core/xpm_image.h"

#include <array>
#include <charconv>
#include <map>
#include <string>

namespace kelvox::ui {

namespace {

constexpr int kMaxColours = 256;
constexpr int kMaxCharsPerPixel = 8;
constexpr std::string_view kMagic = "/* XPM */";

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Reads the C source one token at a time; every read checks the end first.
class SourceReader {
 public:
  explicit SourceReader(std::string_view text) : text_(text) {}

  // Skips white space and C comments; false on an unclosed comment.
  bool SkipBlanks() {
    while (pos_ < text_.size()) {
      if (IsSpace(text_[pos_])) {
        ++pos_;
      } else if (text_.substr(pos_, 2) == "/*") {
        const std::size_t end = text_.find("*/", pos_ + 2);
        if (end == std::string_view::npos) return false;
        pos_ = end + 2;
      } else if (text_.substr(pos_, 2) == "//") {
        const std::size_t end = text_.find('\n', pos_);
        pos_ = end == std::string_view::npos ? text_.size() : end + 1;
      } else {
        return true;
      }
    }
    return true;
  }

  // Moves past the next `c` outside comments; false if there is none.
  bool SkipPast(char c) {
    while (SkipBlanks() && pos_ < text_.size()) {
      if (text_[pos_++] == c) return true;
    }
    return false;
  }

  bool Take(char c) {
    if (!SkipBlanks() || pos_ >= text_.size() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }

  bool AtStringLiteral() { return SkipBlanks() && pos_ < text_.size() && text_[pos_] == '"'; }

  // A string literal's content; only \" and \\ are escapes, as no pixel or
  // colour text needs any other.
  std::optional<std::string> StringLiteral() {
    if (!Take('"')) return std::nullopt;
    std::string content;
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == '"') return content;
      if (c == '\n') return std::nullopt;
      if (c == '\\') {
        if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\\'))
          return std::nullopt;
        content += text_[pos_++];
      } else {
        content += c;
      }
    }
    return std::nullopt;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// The strings of the array initialiser, in order.
std::optional<std::vector<std::string>> ArrayStrings(std::string_view text) {
  SourceReader reader(text);
  if (!reader.SkipPast('{')) return std::nullopt;
  std::vector<std::string> strings;
  while (reader.AtStringLiteral()) {
    std::optional<std::string> literal = reader.StringLiteral();
    if (!literal) return std::nullopt;
    strings.push_back(std::move(*literal));
    if (!reader.Take(',')) break;
  }
  if (!reader.Take('}')) return std::nullopt;
  return strings;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && IsSpace(text[pos])) ++pos;
    const std::size_t start = pos;
    while (pos < text.size() && !IsSpace(text[pos])) ++pos;
    if (pos > start) words.push_back(text.substr(start, pos - start));
  }
  return words;
}

std::optional<int> Number(std::string_view word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
  return value;
}

struct Header {
  int width, height, colours, charsPerPixel;
};

// "width height colours chars-per-pixel", optionally followed by a hot spot.
std::optional<Header> ParseHeader(std::string_view text) {
  const std::vector<std::string_view> words = Words(text);
  if (words.size() != 4 && words.size() != 6) return std::nullopt;
  std::array<int, 4> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::optional<int> value = Number(words[i]);
    if (!value) return std::nullopt;
    values[i] = *value;
  }
  for (std::size_t i = values.size(); i < words.size(); ++i)
    if (!Number(words[i])) return std::nullopt;
  const Header header{values[0], values[1], values[2], values[3]};
  if (header.width < 1 || header.height < 1 || header.colours < 1 || header.colours > kMaxColours ||
      header.charsPerPixel < 1 || header.charsPerPixel > kMaxCharsPerPixel)
    return std::nullopt;
  return header;
}

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// "#RRGGBB" only: the images have no transparency and name no colours.
std::optional<Rgb> ParseColour(std::string_view word) {
  if (word.size() != 7 || word[0] != '#') return std::nullopt;
  std::array<std::uint8_t, 3> channels{};
  for (std::size_t i = 0; i < channels.size(); ++i) {
    const std::optional<int> high = HexDigit(word[1 + 2 * i]);
    const std::optional<int> low = HexDigit(word[2 + 2 * i]);
    if (!high || !low) return std::nullopt;
    channels[i] = static_cast<std::uint8_t>(*high * 16 + *low);
  }
  return Rgb{channels[0], channels[1], channels[2]};
}

// The colour of the "c" (colour display) key among the key/value pairs.
std::optional<Rgb> ColourOfLine(std::string_view pairs) {
  const std::vector<std::string_view> words = Words(pairs);
  if (words.empty() || words.size() % 2 != 0) return std::nullopt;
  for (std::size_t i = 0; i < words.size(); i += 2) {
    const std::string_view key = words[i];
    if (key != "c" && key != "m" && key != "g" && key != "g4" && key != "s") return std::nullopt;
    if (key == "c") return ParseColour(words[i + 1]);
  }
  return std::nullopt;
}

}  // namespace

std::optional<IndexedImage> ParseXpm(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && IsSpace(text[start])) ++start;
  if (text.substr(start, kMagic.size()) != kMagic) return std::nullopt;

  const std::optional<std::vector<std::string>> strings = ArrayStrings(text.substr(start));
  if (!strings || strings->empty()) return std::nullopt;
  const std::optional<Header> header = ParseHeader(strings->front());
  if (!header) return std::nullopt;
  const std::size_t cpp = static_cast<std::size_t>(header->charsPerPixel);
  const std::size_t colourCount = static_cast<std::size_t>(header->colours);
  const std::size_t height = static_cast<std::size_t>(header->height);
  if (strings->size() != 1 + colourCount + height) return std::nullopt;

  IndexedImage image;
  image.width = header->width;
  image.height = header->height;
  std::map<std::string, std::uint8_t, std::less<>> indexOfCode;
  for (std::size_t i = 0; i < colourCount; ++i) {
    const std::string& line = (*strings)[1 + i];
    if (line.size() <= cpp) return std::nullopt;
    const std::optional<Rgb> colour = ColourOfLine(std::string_view(line).substr(cpp));
    if (!colour) return std::nullopt;
    if (!indexOfCode.emplace(line.substr(0, cpp), static_cast<std::uint8_t>(i)).second)
      return std::nullopt;  // the same code twice
    image.palette.push_back(*colour);
  }

  // Every row has been read in full by now, so checking their lengths bounds
  // the header's size by the text itself before the pixels are allocated.
  // The product is taken in 64 bits so that it cannot wrap on a 32-bit host.
  const std::uint64_t rowLength64 = std::uint64_t(header->width) * cpp;
  for (std::size_t y = 0; y < height; ++y)
    if ((*strings)[1 + colourCount + y].size() != rowLength64) return std::nullopt;
  const std::size_t rowLength = static_cast<std::size_t>(rowLength64);
  image.pixels.reserve(static_cast<std::size_t>(header->width) * height);
  for (std::size_t y = 0; y < height; ++y) {
    const std::string_view row = (*strings)[1 + colourCount + y];
    for (std::size_t x = 0; x < rowLength; x += cpp) {
      const auto found = indexOfCode.find(row.substr(x, cpp));
      if (found == indexOfCode.end()) return std::nullopt;
      image.pixels.push_back(found->second);
    }
  }
  return image;
}

}  // namespace kelvox::ui
