#include <gtest/gtest.h>

#include <string>

#include "resource_text.h"
#include "ui/core/standard_palette.h"
#include "ui/core/toolbar.h"
#include "ui/core/xpm_image.h"

namespace kelvox::ui {
namespace {

IndexedImage Parsed(const char* fileName) {
  const std::optional<IndexedImage> image = ParseXpm(ResourceText(fileName));
  EXPECT_TRUE(image) << fileName;
  return image.value_or(IndexedImage{});
}

void ExpectStandardPalette(const IndexedImage& image) {
  ASSERT_EQ(image.palette.size(), std::size(kStandardPalette));
  for (std::size_t i = 0; i < image.palette.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(image.palette[i].red, kStandardPalette[i].red);
    EXPECT_EQ(image.palette[i].green, kStandardPalette[i].green);
    EXPECT_EQ(image.palette[i].blue, kStandardPalette[i].blue);
  }
}

// How many pixels of `colour` lie in columns [left, left + width).
int CountIn(const IndexedImage& image, int left, int width, std::uint8_t colour) {
  int count = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = left; x < left + width; ++x)
      count += image.pixels[static_cast<std::size_t>(y * image.width + x)] == colour;
  return count;
}

// Eight pictures on silver, none blank, the last 7 columns blank; the clear
// cross is red and the question mark yellow.
TEST(ResourceImages, ToolbarStrip) {
  const IndexedImage strip = Parsed("toolbar.xpm");
  ASSERT_EQ(strip.width, kToolbarStripWidth);
  ASSERT_EQ(strip.height, kToolbarImageHeight);
  ExpectStandardPalette(strip);
  const int imageArea = kToolbarImageWidth * kToolbarImageHeight;
  for (int n = 0; n < kToolbarImageCount; ++n) {
    SCOPED_TRACE(n);
    const int silver = CountIn(strip, n * kToolbarImageWidth, kToolbarImageWidth, kSilver);
    EXPECT_GT(silver, 0);  // the background
    EXPECT_LT(silver, imageArea);
  }
  const int blankLeft = kToolbarImageCount * kToolbarImageWidth;
  EXPECT_EQ(CountIn(strip, blankLeft, 7, kSilver), 7 * kToolbarImageHeight);
  EXPECT_GT(CountIn(strip, 6 * kToolbarImageWidth, kToolbarImageWidth, kRed), 20);
  EXPECT_GT(CountIn(strip, 7 * kToolbarImageWidth, kToolbarImageWidth, kYellow), 20);
}

// Opaque: every colour is a real one (the parser refuses "None"), on lime.
TEST(ResourceImages, KeyIcon) {
  EXPECT_EQ(ResourceText("key.xpm").find("None"), std::string::npos);
  const IndexedImage key = Parsed("key.xpm");
  ASSERT_EQ(key.width, 32);
  ASSERT_EQ(key.height, 32);
  ExpectStandardPalette(key);
  for (std::size_t corner : {0, 31, 31 * 32, 32 * 32 - 1}) EXPECT_EQ(key.pixels[corner], kLime);
  EXPECT_GT(CountIn(key, 0, 32, kRed), 100);
}

}  // namespace
}  // namespace kelvox::ui
