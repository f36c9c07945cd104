/*
 * Compares the menu and toolbar tables with literal copies of their expected content, entry by
 * entry and in order, so a changed text, command id, image index or separator position fails. Both
 * tests check the table's size before they index the expected rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/core/menu.h"
#include "ui/core/toolbar.h"

namespace kelvox::ui {
namespace {

// Texts as they stand, "&" before the mnemonic; "-" stands for a separator.
TEST(Menu, MenusItemsAndSeparatorsInOrder) {
  const struct {
    const char* title;
    std::vector<std::pair<std::string, CommandId>> items;
  } kExpected[] = {
      {"&File",
       {{"&Generate", 701}, {"&Save", 210}, {"-", 0}, {"Print", 709}, {"-", 0}, {"E&xit", 708}}},
      {"&Edit",
       {{"&Undo", 211},
        {"-", 0},
        {"Cu&t", 212},
        {"&Copy", 213},
        {"&Paste", 214},
        {"C&Iear", 216},
        {"-", 0},
        {"&Select all", 217}}},
      {"&Help", {{"&Help ", 901}, {"-", 0}, {"&About  Program", 902}}},
  };
  const auto menus = MainMenu();
  ASSERT_EQ(menus.size(), std::size(kExpected));
  for (std::size_t m = 0; m < menus.size(); ++m) {
    SCOPED_TRACE(kExpected[m].title);
    EXPECT_STREQ(menus[m].title, kExpected[m].title);
    std::vector<std::pair<std::string, CommandId>> items;
    // Separators have a null text, from which no std::string may be built, so each becomes the
    // pair "-" and 0. Its own id is thereby left unchecked.
    for (const MenuItem& item : menus[m].items)
      items.emplace_back(item.text == nullptr ? "-" : item.text,
                         item.text == nullptr ? 0 : item.id);
    EXPECT_EQ(items, kExpected[m].items);
  }
}

// Image numbers skip the separators: the fourth entry, after one separator, uses image 2. The ids
// are those of menu items, such as 210 for Save and 901 for Help.
TEST(Toolbar, TenEntriesWithTheirImagesAndCommands) {
  const struct {
    bool separator;
    int image;
    CommandId id;
  } kExpected[] = {
      {false, 0, 210}, {false, 1, 709}, {true, 0, 0},    {false, 2, 211}, {false, 3, 212},
      {false, 4, 213}, {false, 5, 214}, {false, 6, 216}, {true, 0, 0},    {false, 7, 901},
  };
  const auto entries = ToolbarEntries();
  ASSERT_EQ(entries.size(), std::size(kExpected));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i].separator, kExpected[i].separator);
    EXPECT_EQ(entries[i].image, kExpected[i].image);
    // The 0 in a separator's expected id is a filler and is not compared, whereas its image must
    // really be 0.
    if (!kExpected[i].separator) {
      EXPECT_EQ(entries[i].id, kExpected[i].id);
    }
  }
  // The strip is 7 pixels wider than its images placed side by side.
  EXPECT_EQ(kToolbarStripWidth, kToolbarImageCount * kToolbarImageWidth + 7);
}

}  // namespace
}  // namespace kelvox::ui
