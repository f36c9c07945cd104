#include "ui/core/xpm_image.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvox::ui {
namespace {

bool operator==(const Rgb& a, const Rgb& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// A 3 x 2 image with comments and a trailing comma where C allows them.
constexpr char kGood[] = R"(/* XPM */
static const char* good_xpm[] = {
/* columns rows colours chars-per-pixel */
"3 2 3 1",
". c #C0C0C0",
"# c #000000",
"r s red c #ff0080",
/* pixels */
".#r",
"r#.",
};
)";

TEST(ParseXpm, ReadsSizePaletteAndPixels) {
  const std::optional<IndexedImage> image = ParseXpm(kGood);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 3);
  EXPECT_EQ(image->height, 2);
  ASSERT_EQ(image->palette.size(), 3u);
  EXPECT_TRUE(image->palette[0] == (Rgb{0xC0, 0xC0, 0xC0}));
  EXPECT_TRUE(image->palette[1] == (Rgb{0, 0, 0}));
  EXPECT_TRUE(image->palette[2] == (Rgb{0xFF, 0x00, 0x80}));
  EXPECT_EQ(image->pixels, (std::vector<std::uint8_t>{0, 1, 2, 2, 1, 0}));
}

// Two characters a pixel, a space among them, an escaped quote, a hot spot.
TEST(ParseXpm, ReadsSeveralCharactersPerPixel) {
  const std::optional<IndexedImage> image = ParseXpm(
      "/* XPM */ static char* x[] = {\"2 1 2 2 0 0\", \"a  c #010203\", \"\\\"\\\\ c #FFFFFF\","
      "\"\\\"\\\\a \"};");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->pixels, (std::vector<std::uint8_t>{1, 0}));
}

std::string Replaced(std::string_view from, std::string_view to) {
  std::string text = kGood;
  text.replace(text.find(from), from.size(), to);
  return text;
}

TEST(ParseXpm, RefusesMalformedText) {
  const struct {
    const char* why;
    std::string text;
  } kCases[] = {
      {"empty", ""},
      {"no magic comment", Replaced("/* XPM */", "")},
      {"no array", "/* XPM */ static char* x;"},
      {"unclosed array", Replaced("};", "")},
      {"unclosed comment", Replaced("/* pixels */", "/* pixels")},
      {"unclosed string", Replaced("\"r#.\",", "\"r#.,")},
      {"unknown escape", Replaced(".#r", ".\\n")},
      {"header of three numbers", Replaced("3 2 3 1", "3 2 3")},
      {"header with a word", Replaced("3 2 3 1", "3 2 3 one")},
      {"header with extensions", Replaced("3 2 3 1", "3 2 3 1 0 0 XPMEXT")},
      {"zero width", Replaced("3 2 3 1", "0 2 3 1")},
      {"negative height", Replaced("3 2 3 1", "3 -2 3 1")},
      {"no colours", Replaced("3 2 3 1", "3 2 0 1")},
      {"257 colours", Replaced("3 2 3 1", "3 2 257 1")},
      {"zero characters a pixel", Replaced("3 2 3 1", "3 2 3 0")},
      {"a row too few", Replaced("\"r#.\",", "")},
      {"a row too many", Replaced("\"r#.\",", "\"r#.\", \"r#.\",")},
      {"a short row", Replaced("\"r#.\"", "\"r#\"")},
      {"a long row", Replaced("\"r#.\"", "\"r#..\"")},
      {"a pixel of no colour", Replaced("\"r#.\"", "\"r#x\"")},
      {"a code given twice", Replaced("\"# c #000000\"", "\". c #000000\"")},
      {"transparency", Replaced("#C0C0C0", "None")},
      {"a colour name", Replaced("#C0C0C0", "silver")},
      {"a short colour", Replaced("#C0C0C0", "#C0C0C")},
      {"a colour that is not hex", Replaced("#C0C0C0", "#C0C0CG")},
      {"no colour key", Replaced(". c #C0C0C0", ". m #C0C0C0")},
      {"an unknown key", Replaced(". c #C0C0C0", ". q #C0C0C0")},
      {"a key without value", Replaced(". c #C0C0C0", ". c")},
      // Sizes far beyond the text: refused before anything is allocated, and
      // a row length that would wrap at 32 bits does not match an empty row.
      {"huge size", Replaced("3 2 3 1", "2000000000 2000000000 3 1")},
      {"wrapping row length", "/* XPM */ x = {\"1073741824 1 1 4\", \"abcd c #000000\", \"\"};"},
  };
  for (const auto& c : kCases) EXPECT_FALSE(ParseXpm(c.text)) << c.why;
}

// No cut of the text short of its closing brace reads as an image, and none
// reads past its end (the sanitizer build would catch that).
TEST(ParseXpm, RefusesEveryTruncation) {
  const std::string text = kGood;
  const std::size_t closingBrace = text.rfind('}');
  for (std::size_t size = 0; size <= closingBrace; ++size)
    EXPECT_FALSE(ParseXpm(std::string_view(text).substr(0, size))) << size;
}

}  // namespace
}  // namespace kelvox::ui
