// The help file's content: a title and topics, the first being the contents.
//
// The help file (resources/kelvox.hlp) is plain 8-bit text in lines; a line
// may end in LF or CR LF, and white space at either end of a line is dropped:
//
//   KELVOX-HELP 1              the first line, exactly: the format and version
//   # any text                 a comment, anywhere; ignored
//   Title: Kelvox Help         once, before the first topic: the help's title
//   = contents Contents        starts a topic: "=", its id, its title
//   Body text of the topic,    the topic's body runs to the next "=" line
//   over one or more lines.
//
//   - an item                  "- " starts a line of its own
//   - another item
//
// A topic's id is one word of lower-case letters, digits and "-", unique in
// the file; its title is the rest of the line and is not empty. In a body,
// blank lines separate paragraphs; within a paragraph a line that starts
// with "- " begins a new line and every other line continues the one before
// it, joined by one space, so the text can be wrapped freely in the file.
// Before the first topic only the title line, comments and blank lines may
// stand. There is at least one topic; the first is the contents.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvox::ui {

struct HelpTopic {
  std::string id;
  std::string title;
  std::string body;  // paragraphs separated by blank lines ("\n\n"); items by "\n"
};

struct HelpDocument {
  std::string title;
  std::vector<HelpTopic> topics;  // topics[0] is the contents
};

// nullopt when the text is not a help file of ours.
std::optional<HelpDocument> ParseHelpDocument(std::string_view text);

}  // namespace kelvox::ui
