/*
 * Turns the help text into a title and topics in one pass over its lines, refusing the whole text
 * at the first line that breaks the format. Each line is trimmed and then goes through a chain of
 * tests whose order matters, since comments and topic lines must be recognised before body text.
 * Once a topic exists, the remaining lines go to the last topic's body, and a flag carried from
 * line to line remembers a blank line.
 */
#include "ui/core/help_document.h"

#include <set>

namespace kelvox::ui {

namespace {

constexpr std::string_view kMagic = "KELVOX-HELP 1";
constexpr std::string_view kTitlePrefix = "Title:";
constexpr std::string_view kTopicPrefix = "=";
constexpr std::string_view kItemPrefix = "- ";

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  return line;
}

bool IsIdCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// "= id title" with the "=" already removed.
std::optional<HelpTopic> ParseTopicLine(std::string_view rest) {
  rest = Trimmed(rest);
  std::size_t idEnd = 0;
  while (idEnd < rest.size() && IsIdCharacter(rest[idEnd])) ++idEnd;
  // The id must end at a blank: "faq Questions" gives idEnd 3 and passes, while "Faq x" stops at 0
  // and "a_b x" at the underscore.
  if (idEnd == 0 || idEnd == rest.size() || !IsBlank(rest[idEnd])) return std::nullopt;
  const std::string_view title = Trimmed(rest.substr(idEnd));
  if (title.empty()) return std::nullopt;
  return HelpTopic{std::string(rest.substr(0, idEnd)), std::string(title), {}};
}

// Adds one body line to `body`: a new paragraph after a blank line, a new line
// for an item, otherwise a continuation of the line before.
void AppendBodyLine(std::string& body, std::string_view line, bool& paragraphEnded) {
  if (line.empty()) {
    // Blank lines before a body's first text leave no mark, and several in a row count as one; the
    // separator is written only when more text follows.
    paragraphEnded = !body.empty();
    return;
  }
  if (!body.empty()) {
    if (paragraphEnded)
      body += "\n\n";
    else
      body += line.starts_with(kItemPrefix) ? '\n' : ' ';
  }
  body += line;
  paragraphEnded = false;
}

}  // namespace

std::optional<HelpDocument> ParseHelpDocument(std::string_view text) {
  HelpDocument document;
  std::set<std::string, std::less<>> ids;
  bool firstLine = true;
  bool paragraphEnded = false;
  bool haveTitle = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    // A last line without a line feed takes all that is left; npos + 1 would wrap to 0 and the
    // loop would never end.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

    if (firstLine) {
      if (line != kMagic) return std::nullopt;
      firstLine = false;
    } else if (line.starts_with('#')) {
      // The paragraph flag is left alone, so a comment inside a paragraph does not split it.
      continue;
    } else if (line.starts_with(kTopicPrefix)) {
      std::optional<HelpTopic> topic = ParseTopicLine(line.substr(kTopicPrefix.size()));
      // The set keeps its own copy of the id, so the topic can still be moved from below.
      if (!topic || !haveTitle || !ids.insert(topic->id).second) return std::nullopt;
      document.topics.push_back(std::move(*topic));
      paragraphEnded = false;
    } else if (!document.topics.empty()) {
      // Tested before the title, so a "Title:" line inside a topic is body text.
      AppendBodyLine(document.topics.back().body, line, paragraphEnded);
    } else if (line.starts_with(kTitlePrefix) && !haveTitle) {
      document.title = Trimmed(line.substr(kTitlePrefix.size()));
      haveTitle = !document.title.empty();
      if (!haveTitle) return std::nullopt;
    } else if (!line.empty()) {
      return std::nullopt;  // stray text before the first topic
    }
  }
  if (document.topics.empty()) return std::nullopt;
  return document;
}

}  // namespace kelvox::ui
