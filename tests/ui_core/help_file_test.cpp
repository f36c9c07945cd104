#include <gtest/gtest.h>

#include <cctype>
#include <span>
#include <string>

#include "resource_text.h"
#include "ui/core/dialog_layout.h"
#include "ui/core/help_document.h"
#include "ui/core/menu.h"
#include "ui/core/settings_commands.h"
#include "ui/core/texts.h"

namespace kelvox::ui {
namespace {

// A menu text as it shows: without the mnemonic's "&" and the trailing space.
std::string Shown(std::string text) {
  std::erase(text, '&');
  while (text.ends_with(' ')) text.pop_back();
  return text;
}

struct HelpFile : ::testing::Test {
  void SetUp() override {
    const std::optional<HelpDocument> parsed = ParseHelpDocument(ResourceText(kHelpFileName));
    ASSERT_TRUE(parsed) << "resources/" << kHelpFileName << " does not parse";
    document = *parsed;
    for (const HelpTopic& topic : document.topics)
      allText += topic.title + "\n" + topic.body + "\n";
  }
  void ExpectMentioned(const std::string& text) {
    EXPECT_NE(allText.find(text), std::string::npos)
        << "the help never mentions \"" << text << "\"";
  }

  HelpDocument document;
  std::string allText;
};

TEST_F(HelpFile, OpensAtContentsThatListEveryTopic) {
  ASSERT_FALSE(document.topics.empty());
  EXPECT_EQ(document.topics[0].id, "contents");
  for (const HelpTopic& topic : std::span(document.topics).subspan(1))
    EXPECT_NE(document.topics[0].body.find(topic.title), std::string::npos)
        << "the contents do not list \"" << topic.title << "\"";
}

// Every control and menu item by the text the user sees, spaces and odd
// spellings included, and the quantities as the radios offer them.
TEST_F(HelpFile, CoversEveryChoiceAndCommand) {
  for (const DialogControl& control : DialogControls()) {
    const bool isNumber =
        !control.text[0] || std::isdigit(static_cast<unsigned char>(control.text[0]));
    if (!isNumber) ExpectMentioned(std::string("\"") + control.text + "\"");
  }
  for (const Menu& menu : MainMenu()) {
    ExpectMentioned(Shown(menu.title));
    for (const MenuItem& item : menu.items)
      if (item.text != nullptr) ExpectMentioned(Shown(item.text));
  }
  std::string quantities;
  for (const SettingsCommand& command : SettingsCommands())
    if (command.field == &GeneratorSettings::quantity)
      quantities += (quantities.empty() ? "" : ", ") + std::to_string(command.value);
  ExpectMentioned(quantities);
  ExpectMentioned(kSaveDialogTitle);
}

// What the user must know about the file Save writes and about strength.
TEST_F(HelpFile, StatesTheFileFormatAndTheLimitOfTheTickCount) {
  ExpectMentioned("followed by six spaces");
  ExpectMentioned("no line breaks");
  ExpectMentioned("owner");
  ExpectMentioned("millisecond tick count");
  ExpectMentioned("2^32");
}

}  // namespace
}  // namespace kelvox::ui
