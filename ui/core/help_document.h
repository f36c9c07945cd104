// The help file's content: a title and topics, the first being the contents.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvox::ui {

struct HelpTopic {
  std::string id;
  std::string title;
  std::string body;  // paragraphs separated by blank lines
};

struct HelpDocument {
  std::string title;
  std::vector<HelpTopic> topics;  // topics[0] is the contents
};

// nullopt when the text is not a help file of ours.
std::optional<HelpDocument> ParseHelpDocument(std::string_view text);

}  // namespace kelvox::ui
