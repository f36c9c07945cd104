/*
 * Builds bitmap and icon files in memory as byte strings, appending each field in file order. Both
 * formats share the info header, the palette and the 4-bit pixel rows, written in that order; a
 * bitmap puts a file header before them, an icon a directory before and a mask after. Sizes and
 * offsets are computed before the parts they describe are written, so a change to a part's length
 * must also be made in the constants or size functions here.
 */
#include "bitmap_files.h"

#include <cstdint>

#include "ui/core/standard_palette.h"

namespace kelvox::resgen {

namespace {

constexpr int kBitsPerPixel = 4;
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPaletteSize = 4 * ui::kStandardColourCount;
constexpr std::uint32_t kIconDirectorySize = 6 + 16;  // the header and one entry

// Low byte first whatever the host's byte order; bits above the lowest 16 are dropped.
void Put16(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// Rows are padded to whole 32-bit words.
std::uint32_t RowBytes(int width, int bitsPerPixel) {
  // Adding 31 rounds up to the next whole word. A 32-pixel row takes 16 bytes at 4 bits (159 / 32
  // = 4 words) and 4 bytes at 1 bit; at 33 pixels the 1-bit row grows to 8.
  return (static_cast<std::uint32_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

std::uint32_t PixelBytes(const ui::IndexedImage& image) {
  return RowBytes(image.width, kBitsPerPixel) * static_cast<std::uint32_t>(image.height);
}

// BITMAPINFOHEADER; an icon's image counts its mask's rows in the height.
void PutInfoHeader(std::string& out, const ui::IndexedImage& image, int storedHeight,
                   std::uint32_t imageBytes) {
  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<std::uint32_t>(image.width));
  Put32(out, static_cast<std::uint32_t>(storedHeight));
  Put16(out, 1);  // planes
  Put16(out, kBitsPerPixel);
  Put32(out, 0);  // no compression
  Put32(out, imageBytes);
  Put32(out, 0);  // resolution: none given
  Put32(out, 0);
  Put32(out, ui::kStandardColourCount);
  Put32(out, 0);  // every colour is important
}

void PutPalette(std::string& out) {
  for (const ui::Rgb& colour : ui::kStandardPalette) {
    out += static_cast<char>(colour.blue);
    out += static_cast<char>(colour.green);
    out += static_cast<char>(colour.red);
    // Each palette entry is four bytes, the last one reserved.
    out += '\0';
  }
}

// Bottom row first, two pixels a byte, the left one in the high half.
void PutPixels(std::string& out, const ui::IndexedImage& image) {
  const std::uint32_t rowBytes = RowBytes(image.width, kBitsPerPixel);
  for (int y = image.height - 1; y >= 0; --y) {
    std::string row(rowBytes, '\0');
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t index = image.pixels[static_cast<std::size_t>(y * image.width + x)];
      const int shift = x % 2 == 0 ? 4 : 0;
      // Two pixels share a byte, so the second is ORed in: indices 3 and 10 give 0x3A. An index
      // above 15 would spill into its neighbour or be lost. With an odd width the last low half
      // stays zero.
      row[static_cast<std::size_t>(x / 2)] |= static_cast<char>(index << shift);
    }
    out += row;
  }
}

}  // namespace

std::string BitmapFile(const ui::IndexedImage& image) {
  // The pixels start after both headers and the palette: 14 + 40 + 64 = 118.
  const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + kPaletteSize;
  const std::uint32_t imageBytes = PixelBytes(image);
  std::string out = "BM";
  Put32(out, pixelOffset + imageBytes);
  Put32(out, 0);  // reserved
  Put32(out, pixelOffset);
  PutInfoHeader(out, image, image.height, imageBytes);
  PutPalette(out);
  PutPixels(out, image);
  return out;
}

std::string IconFile(const ui::IndexedImage& image) {
  const std::uint32_t maskBytes =
      RowBytes(image.width, 1) * static_cast<std::uint32_t>(image.height);
  const std::uint32_t imageBytes = PixelBytes(image) + maskBytes;
  std::string out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // an icon
  Put16(out, 1);  // one image
  // Width and height have one byte each here, hence the limit of 255 pixels.
  out += static_cast<char>(image.width);
  out += static_cast<char>(image.height);
  out += static_cast<char>(ui::kStandardColourCount);
  out += '\0';
  Put16(out, 1);  // planes
  Put16(out, kBitsPerPixel);
  // Counts everything after the directory. For a 32 x 32 icon that is 40 + 64 + 512 of pixels +
  // 128 of mask = 744 bytes, starting at offset 22.
  Put32(out, kInfoHeaderSize + kPaletteSize + imageBytes);
  Put32(out, kIconDirectorySize);
  PutInfoHeader(out, image, 2 * image.height, imageBytes);
  PutPalette(out);
  PutPixels(out, image);
  out.append(maskBytes, '\0');  // every pixel opaque
  return out;
}

}  // namespace kelvox::resgen
