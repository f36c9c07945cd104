/*
 * Feeds whole help texts to ParseHelpDocument and checks the optional it returns: one well-formed
 * sample must yield the title and the topics in file order, and each malformed text must yield no
 * document at all. The sample packs many layout rules together, while the refused texts are mostly
 * small variations on a minimal valid file.
 */
#include "ui/core/help_document.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvox::ui {
namespace {

// CR LF endings, comments, wrapped lines, items and runs of blank lines.
constexpr char kGood[] =
    "KELVOX-HELP 1\r\n"
    "# a comment\r\n"
    "Title:  Kelvox Help  \r\n"
    "\r\n"
    "= contents Contents\r\n"
    "First paragraph,\r\n"
    "  wrapped.  \r\n"
    "\r\n"
    "\r\n"
    "Items:\r\n"
    "- one\r\n"
    "  continued\r\n"
    "# not part of the body\r\n"
    "- two\r\n"
    "\r\n"
    "= saved-file The saved file\r\n"
    "\"a      b\" keeps its spaces.\r\n"
    "= empty Nothing here\r\n";

TEST(ParseHelpDocument, ReadsTitleTopicsAndBodies) {
  const std::optional<HelpDocument> document = ParseHelpDocument(kGood);
  // A failed ASSERT leaves the test, so neither an empty optional is dereferenced nor a missing
  // topic indexed below.
  ASSERT_TRUE(document);
  EXPECT_EQ(document->title, "Kelvox Help");
  ASSERT_EQ(document->topics.size(), 3u);
  EXPECT_EQ(document->topics[0].id, "contents");
  EXPECT_EQ(document->topics[0].title, "Contents");
  // Wrapped lines are trimmed and joined by one space, two blank lines become a single empty one,
  // and "- " starts a new line. The comment between the items vanishes without a break, and the
  // blank line before the next heading leaves no trailing newline.
  EXPECT_EQ(document->topics[0].body,
            "First paragraph, wrapped.\n\nItems:\n- one continued\n- two");
  EXPECT_EQ(document->topics[1].id, "saved-file");
  EXPECT_EQ(document->topics[1].title, "The saved file");
  // Only the ends of a line are trimmed; the six spaces inside it survive.
  EXPECT_EQ(document->topics[1].body, "\"a      b\" keeps its spaces.");
  EXPECT_EQ(document->topics[2].body, "");
}

TEST(ParseHelpDocument, RefusesWhatIsNotOurHelpFile) {
  const struct {
    const char* why;
    // The binary case splits its literal after \x7f because the E of "ELF" is a hex digit and
    // would otherwise be read as part of the escape.
    const char* text;
  } kCases[] = {
      {"empty", ""},
      {"no magic", "Title: T\n= contents Contents\nText\n"},
      {"magic not first", "\nKELVOX-HELP 1\nTitle: T\n= contents Contents\n"},
      {"another version", "KELVOX-HELP 2\nTitle: T\n= contents Contents\n"},
      {"magic alone", "KELVOX-HELP 1\n"},
      {"no title", "KELVOX-HELP 1\n= contents Contents\n"},
      {"empty title", "KELVOX-HELP 1\nTitle:\n= contents Contents\n"},
      {"two titles", "KELVOX-HELP 1\nTitle: T\nTitle: U\n= contents Contents\n"},
      {"no topic", "KELVOX-HELP 1\nTitle: T\n"},
      {"text before the first topic", "KELVOX-HELP 1\nTitle: T\nHello\n= contents Contents\n"},
      {"topic without title", "KELVOX-HELP 1\nTitle: T\n= contents\n"},
      {"topic without id", "KELVOX-HELP 1\nTitle: T\n=  Contents\n"},
      {"id with capitals", "KELVOX-HELP 1\nTitle: T\n= Contents Contents\n"},
      {"id twice", "KELVOX-HELP 1\nTitle: T\n= a One\n= a Two\n"},
      {"a binary file",
       "\x7f"
       "ELF\x01\x01"},
  };
  for (const auto& c : kCases) EXPECT_FALSE(ParseHelpDocument(c.text)) << c.why;
}

}  // namespace
}  // namespace kelvox::ui
