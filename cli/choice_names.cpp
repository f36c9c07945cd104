#include "cli/choice_names.h"

namespace kelvox::cli {

std::string NamesOrCode(std::span<const CodeName> names) {
  std::string accepted;
  for (const CodeName& name : names) accepted += std::string(name.name) + ", ";
  return accepted + "or a 32-bit integer code";
}

std::optional<std::int32_t> ParseCode(std::span<const CodeName> names, std::string_view text) {
  for (const CodeName& name : names) {
    if (text == name.name) return name.code;
  }
  return ParseNumber<std::int32_t>(text);
}

std::string TakeChoice(OptionArgument& argument, std::span<const CodeName> names,
                       std::int32_t& code) {
  const std::string accepted = NamesOrCode(names);
  const auto text = argument.Value();
  if (!text) return std::string(argument.option) + " needs a value: " + accepted;
  const auto parsed = ParseCode(names, *text);
  if (!parsed) return NotAccepted(argument.option, *text, accepted);
  code = *parsed;
  return {};
}

std::string ChoiceValues(std::span<const CodeName> names) {
  std::string values;
  for (const CodeName& name : names) values += std::string(name.name) + "|";
  return values + "CODE";
}

KeyNames KeyNamesOf(CharacterSet set) {
  for (const CodeName& keys : kKeyNames) {
    int selecting = 0;
    const CodeName* capitals = nullptr;
    for (const CodeName& capital : kCapitalNames) {
      if (ChooseCharacterSet(keys.code, capital.code) != set) continue;
      ++selecting;
      if (capitals == nullptr) capitals = &capital;
    }
    if (capitals == nullptr) continue;
    const bool any = selecting == static_cast<int>(std::size(kCapitalNames));
    return {keys.name, any ? kAnyName : capitals->name, keys.code, capitals->code};
  }
  return {};
}

}  // namespace kelvox::cli
