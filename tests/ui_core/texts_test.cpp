#include "ui/core/texts.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace kelvox::ui {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

// Eight lines joined by single line feeds; the blank-looking lines hold
// spaces, and the indents are exact.
TEST(Texts, AboutTextHasItsEightLinesExactly) {
  const std::string about = AboutText;
  EXPECT_EQ(about.find('\r'), std::string::npos);
  const std::vector<std::string> lines = Lines(about);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0],
            std::string("Kelvox  v").append(kVersion).append("."));  // the build's version
  EXPECT_FALSE(lines[1].empty());
  EXPECT_EQ(lines[2], "  ");
  EXPECT_EQ(lines[3], "All comments, suggestions, questions send");
  EXPECT_TRUE(std::regex_match(lines[4], std::regex("        to [^ ]+@[^ ]+  \\."))) << lines[4];
  EXPECT_EQ(lines[5], HomePageAddress);
  EXPECT_EQ(lines[6], " ");
  EXPECT_EQ(lines[7], "                Do you wish go to the Homepage now?");
}

// The other texts are checked where they are shown: the window and dialog
// titles, the save dialog's filters and extension, the print job's name and
// the help file's name, in the tests of each window.

}  // namespace
}  // namespace kelvox::ui
