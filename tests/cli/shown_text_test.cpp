#include "cli/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvox::cli {
namespace {

struct ShownCase {
  std::string text;
  std::string terminal;
  std::string json;
};

// Whole characters pass; controls, including the C1 ones and escape
// sequences, and the bytes of no well-formed character are escaped.
TEST(ShownText, KeepsCharactersAndEscapesEveryOtherByte) {
  const ShownCase cases[] = {
      {"29m7 a-Z", "29m7 a-Z", "\"29m7 a-Z\""},
      {"a\"b\\c", "a\"b\\c", "\"a\\\"b\\\\c\""},
      {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9", "\"\xc3\xa9t\xc3\xa9\""},  // "été"
      {"\xe2\x82\xac\xf0\x9f\x94\x91", "\xe2\x82\xac\xf0\x9f\x94\x91",
       "\"\xe2\x82\xac\xf0\x9f\x94\x91\""},  // a euro sign and a key, 3 and 4 bytes
      {"\x1b[31m", "\\x1b[31m", "\"\\u001b[31m\""},
      {std::string("a\0b\x7f", 4), "a\\x00b\\x7f", "\"a\\u0000b\\u007f\""},
      {"\xc2\x85", "\\xc2\\x85", "\"\xc2\x85\""},                        // a C1 control
      {"\xe9t\xe9", "\\xe9t\\xe9", "\"\\ufffdt\\ufffd\""},               // Latin-1, not UTF-8
      {"\xc3", "\\xc3", "\"\\ufffd\""},                                  // cut short
      {"\xc0\xaf", "\\xc0\\xaf", "\"\\ufffd\\ufffd\""},                  // overlong "/"
      {"\xed\xa0\x80", "\\xed\\xa0\\x80", "\"\\ufffd\\ufffd\\ufffd\""},  // a surrogate
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},
      {"\xf8\x90\x80\x80", "\\xf8\\x90\\x80\\x80",
       "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},  // no lead byte from 0xF8 on
  };
  for (const ShownCase& c : cases) {
    EXPECT_EQ(TerminalText(c.text), c.terminal) << c.terminal;
    EXPECT_EQ(JsonString(c.text), c.json) << c.terminal;
  }
  // A sequence that the text's end cuts short, though the bytes go on.
  const std::string_view cutShort("\xc3\xa9", 1);
  EXPECT_EQ(TerminalText(cutShort), "\\xc3");
  EXPECT_EQ(JsonString(cutShort), "\"\\ufffd\"");
}

}  // namespace
}  // namespace kelvox::cli
