// The resources linked into the program: the dialog template and the menu
// say what the window's tables say, and the bitmap and the icon hold the
// pixels of their XPM sources.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "dialog_template_reader.h"
#include "test_files.h"
#include "ui/core/dialog_layout.h"
#include "ui/core/menu.h"
#include "ui/core/toolbar.h"
#include "ui/core/xpm_image.h"
#include "ui/win32/main_dialog.h"

namespace kelvox::win32::testing {
namespace {

using ui::ControlKind;

struct KindStyle {
  ControlKind kind;
  const char* windowClass;
  DWORD style;
  DWORD exStyle;
};

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// The window class and the exact style bits that the template must give each kind of control.
// Three kinds share the class "Button" and differ only in their style.
constexpr KindStyle kKindStyles[] = {
    {ControlKind::PushButton, "Button", kChild | BS_PUSHBUTTON | BS_CENTER | WS_TABSTOP,
     WS_EX_DLGMODALFRAME},
    {ControlKind::OutputBox, "Edit", kChild | ES_MULTILINE | WS_BORDER | WS_VSCROLL | WS_TABSTOP,
     WS_EX_DLGMODALFRAME},
    {ControlKind::GroupBox, "Button", kChild | BS_GROUPBOX | WS_GROUP, WS_EX_DLGMODALFRAME},
    {ControlKind::Radio, "Button", kChild | BS_AUTORADIOBUTTON | WS_TABSTOP, 0},
    {ControlKind::Label, "Static", kChild | SS_LEFT, 0},
};

// A kind without a row falls back to the push button's, so a new kind needs its own row here to be
// compared with the right styles.
const KindStyle& StyleOf(ControlKind kind) {
  for (const KindStyle& kindStyle : kKindStyles)
    if (kindStyle.kind == kind) return kindStyle;
  return kKindStyles[0];
}

// Returns a pointer into the loaded module, which the caller must not free, and the size in bytes;
// a resource that is not found gives null and 0.
std::pair<const void*, std::size_t> Resource(LPCSTR name, LPCSTR type) {
  const HRSRC found = FindResourceA(ModuleInstance, name, type);
  if (found == nullptr) return {nullptr, 0};
  return {LockResource(LoadResource(ModuleInstance, found)), SizeofResource(ModuleInstance, found)};
}

TEST(Resources, DialogTemplateHoldsTheWindowsLayout) {
  const auto [bytes, size] = Resource(ui::kMainDialog.name, MAKEINTRESOURCEA(5));  // RT_DIALOG
  ASSERT_NE(bytes, nullptr);
  const std::optional<DialogTemplateData> dialog = ReadDialogTemplate(bytes, size);
  ASSERT_TRUE(dialog);

  EXPECT_EQ(dialog->style, 0x10CE2044u);
  EXPECT_EQ(dialog->exStyle, 0x400u);
  EXPECT_EQ(dialog->helpId, 0u);
  EXPECT_EQ(dialog->x, 28);
  EXPECT_EQ(dialog->y, 5);
  EXPECT_EQ(dialog->width, 272);
  EXPECT_EQ(dialog->height, 239);
  EXPECT_EQ(dialog->menu, "IDM_MENU1");
  EXPECT_EQ(dialog->windowClass, "");  // the standard dialog class
  EXPECT_EQ(dialog->caption, "Kelvox");
  EXPECT_EQ(dialog->face, "MS Sans Serif");
  EXPECT_EQ(dialog->points, 8);
  EXPECT_EQ(dialog->weight, 700);
  EXPECT_EQ(dialog->italic, 0);
  EXPECT_EQ(dialog->charset, 1);

  const auto controls = ui::DialogControls();
  // Items and controls are paired by position, so the counts must agree first. The order is
  // thereby checked as well, and it is the window's tab order.
  ASSERT_EQ(dialog->items.size(), controls.size());
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const ui::DialogControl& control = controls[i];
    const TemplateItem& item = dialog->items[i];
    const KindStyle& expected = StyleOf(control.kind);
    SCOPED_TRACE("control " + std::to_string(control.id));
    EXPECT_EQ(item.id, control.id);
    EXPECT_EQ(item.windowClass, expected.windowClass);
    EXPECT_EQ(item.text, control.text);
    EXPECT_EQ(item.style, expected.style);
    EXPECT_EQ(item.exStyle, expected.exStyle);
    EXPECT_EQ(item.helpId, 0u);
    // A group runs from one WS_GROUP control to the next. Without the bit on each group box,
    // automatic radio buttons of neighbouring boxes would clear one another.
    EXPECT_EQ((item.style & WS_GROUP) != 0, control.kind == ControlKind::GroupBox);
    EXPECT_EQ(item.x, control.x);
    EXPECT_EQ(item.y, control.y);
    EXPECT_EQ(item.width, control.width);
    EXPECT_EQ(item.height, control.height);
  }
}

TEST(Resources, MenuHoldsTheWindowsMenuNoItemGreyedOrChecked) {
  const HMENU bar = LoadMenuA(ModuleInstance, ui::kMainDialog.menuName);
  ASSERT_NE(bar, nullptr);
  const auto menus = ui::MainMenu();
  // Everything below is looked up by position, so a differing count stops the test before an index
  // can run past either side.
  ASSERT_EQ(GetMenuItemCount(bar), static_cast<int>(menus.size()));
  char text[64];
  for (std::size_t m = 0; m < menus.size(); ++m) {
    GetMenuStringA(bar, static_cast<UINT>(m), text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, menus[m].title);
    const HMENU popup = GetSubMenu(bar, static_cast<int>(m));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(GetMenuItemCount(popup), static_cast<int>(menus[m].items.size()));
    for (std::size_t i = 0; i < menus[m].items.size(); ++i) {
      const ui::MenuItem& item = menus[m].items[i];
      const UINT state = GetMenuState(popup, static_cast<UINT>(i), MF_BYPOSITION);
      SCOPED_TRACE(std::string(menus[m].title) + " item " + std::to_string(i));
      // The table marks a separator by a null text; it has no text or command to compare, so the
      // loop moves on.
      EXPECT_EQ((state & MF_SEPARATOR) != 0, item.text == nullptr);
      if (item.text == nullptr) continue;
      EXPECT_EQ(state & (MF_GRAYED | MF_DISABLED | MF_CHECKED), 0u);
      GetMenuStringA(popup, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
      EXPECT_STREQ(text, item.text);
      EXPECT_EQ(GetMenuItemID(popup, static_cast<int>(i)), item.id);
    }
  }
  // The menu was never attached to a window, which would have destroyed it, so the test does.
  DestroyMenu(bar);
}

ui::IndexedImage XpmBesideProgram(const char* name) {
  // The checks here are EXPECT because ASSERT needs a function that returns void. After a failure
  // the empty text or the default image stands in, and the caller goes on.
  const std::optional<std::string> text = ReadFileBytes(BesideTestProgram(name));
  EXPECT_TRUE(text) << name;
  const std::optional<ui::IndexedImage> image = ui::ParseXpm(text.value_or(""));
  EXPECT_TRUE(image) << name;
  return image.value_or(ui::IndexedImage{});
}

// Every pixel of a 4-bit, bottom-up device-independent bitmap has the colour
// of the XPM's pixel; `storedHeight` counts an icon's mask too.
void ExpectSamePixels(const BITMAPINFOHEADER& header, const ui::IndexedImage& image,
                      int storedHeight) {
  // The arithmetic below holds only for this format and size, so a mismatch leaves the function
  // before any pixel is read.
  ASSERT_EQ(header.biWidth, image.width);
  ASSERT_EQ(header.biHeight, storedHeight);
  ASSERT_EQ(header.biBitCount, 4);
  ASSERT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));
  // The palette starts right behind the header, whose length is biSize. Four bits a pixel give 16
  // entries, and the colour rows follow them.
  const auto* palette = reinterpret_cast<const RGBQUAD*>(
      reinterpret_cast<const std::uint8_t*>(&header) + header.biSize);
  const auto* rows = reinterpret_cast<const std::uint8_t*>(palette + 16);
  // Rows are padded to a multiple of 4 bytes. A width of 135 needs 540 bits, which takes 17 double
  // words or 68 bytes; a width of 32 takes exactly 16 bytes.
  const int rowBytes = (image.width * 4 + 31) / 32 * 4;
  int differing = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // The bottom row is stored first, so in a height of 15 the top row is stored row 14. A byte
      // holds two pixels with the left one in the high half: x = 5 is the low half of byte 2.
      const std::uint8_t packed = rows[(image.height - 1 - y) * rowBytes + x / 2];
      const RGBQUAD& actual = palette[x % 2 == 0 ? packed >> 4 : packed & 0x0F];
      // Colours are compared, not palette indexes, so the two palettes may be in a different
      // order.
      const ui::Rgb& wanted = image.palette[image.pixels[y * image.width + x]];
      if (actual.rgbRed != wanted.red || actual.rgbGreen != wanted.green ||
          actual.rgbBlue != wanted.blue)
        ++differing;
    }
  }
  // One count is reported, as a wrong palette entry could otherwise fail once for each of many
  // pixels.
  EXPECT_EQ(differing, 0);
}

TEST(Resources, ToolbarBitmapHoldsTheStripOfEightImages) {
  const auto [bytes, size] = Resource(MAKEINTRESOURCEA(ui::kToolbarBitmapId), RT_BITMAP);
  ASSERT_NE(bytes, nullptr);
  const auto& header = *static_cast<const BITMAPINFOHEADER*>(bytes);
  EXPECT_EQ(header.biWidth, 135);
  EXPECT_EQ(header.biHeight, 15);
  ExpectSamePixels(header, XpmBesideProgram("toolbar.xpm"), 15);
}

#pragma pack(push, 2)
// Packed to 2 bytes, an entry has the 14 bytes it takes in the resource; default alignment would
// pad it to 16.
struct GroupIconEntry {
  BYTE width, height, colourCount, reserved;
  WORD planes, bitCount;
  DWORD bytesInResource;
  WORD id;
};
#pragma pack(pop)

TEST(Resources, IconHoldsOneOpaqueSixteenColourKeyImage) {
  const auto [group, groupSize] = Resource("IDI_ICON1", RT_GROUP_ICON);
  ASSERT_NE(group, nullptr);
  const auto* words = static_cast<const WORD*>(group);
  // The group begins with three words, the last of which is the number of images. The entries
  // follow at byte 6, which is words + 3.
  ASSERT_EQ(words[2], 1) << "one image";
  const auto& entry = *reinterpret_cast<const GroupIconEntry*>(words + 3);
  EXPECT_EQ(entry.width, 32);
  EXPECT_EQ(entry.height, 32);
  EXPECT_EQ(entry.colourCount, 16);
  EXPECT_EQ(entry.bitCount, 4);

  // The group only describes the image; the pixels are in a separate RT_ICON resource under the
  // entry's ID.
  const auto [bytes, size] = Resource(MAKEINTRESOURCEA(entry.id), RT_ICON);
  ASSERT_NE(bytes, nullptr);
  const auto& header = *static_cast<const BITMAPINFOHEADER*>(bytes);
  // An icon's header counts the colour rows and the mask rows together, so 32 rows of picture are
  // stored as a height of 64.
  ExpectSamePixels(header, XpmBesideProgram("key.xpm"), 64);
  // The mask follows the colour rows: every bit clear, no pixel transparent.
  const auto* mask =
      reinterpret_cast<const std::uint8_t*>(bytes) + header.biSize + 16 * sizeof(RGBQUAD) + 32 * 16;
  // The mask has one bit a pixel: 32 pixels fill 4 bytes, so its rows need no padding and 32 of
  // them take 128 bytes.
  const std::size_t maskBytes = 32 * 4;
  // With a 40-byte header this is 40 + 64 + 512 + 128 = 744 bytes. The exact size is asserted
  // first, so the loop below stays inside the resource.
  ASSERT_EQ(size, header.biSize + 16 * sizeof(RGBQUAD) + 32 * 16 + maskBytes);
  int setBits = 0;
  // Adds one for each byte that has a bit set, so a total of zero proves the whole mask clear.
  for (std::size_t i = 0; i < maskBytes; ++i) setBits += mask[i] != 0;
  EXPECT_EQ(setBits, 0);
}

}  // namespace
}  // namespace kelvox::win32::testing
