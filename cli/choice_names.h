// The names kelvox-cli gives the generation choices, on its command line and
// in what it reports.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/option_argument.h"
#include "engine/character_set.h"
#include "engine/generator_settings.h"

namespace kelvox::cli {

struct CodeName {
  std::string_view name;
  std::int32_t code;
};

inline constexpr CodeName kModeNames[] = {{"simple", Simple}, {"advanced", Advanced}};
inline constexpr CodeName kKeyNames[] = {{"all", AllKeyboard},
                                         {"numbers", NumbersOnly},
                                         {"letters", LettersOnly},
                                         {"numbers-and-letters", NumbersAndLetters}};
inline constexpr CodeName kCapitalNames[] = {{"yes", CaseSensitive}, {"no", CaseInsensitive}};
inline constexpr CodeName kMethodNames[] = {{"lcg", LinearCongruential}, {"bitshift", BitShift}};

// The name a choice whose value makes no difference is reported under.
inline constexpr std::string_view kAnyName = "any";

// The name of `code` in `names`, or empty if it has none.
constexpr std::string_view NameOf(std::span<const CodeName> names, std::int32_t code) {
  for (const CodeName& name : names) {
    if (name.code == code) return name.name;
  }
  return {};
}

// "name, name, or a 32-bit integer code".
std::string NamesOrCode(std::span<const CodeName> names);

// The code `text` gives: a name from `names` or any 32-bit integer.
std::optional<std::int32_t> ParseCode(std::span<const CodeName> names, std::string_view text);

// Takes the value of a choice option, a name from `names` or any 32-bit
// integer, into `code`; returns the error, or nothing.
std::string TakeChoice(OptionArgument& argument, std::span<const CodeName> names,
                       std::int32_t& code);

// "name|name|CODE", the value of a choice option in a usage text.
std::string ChoiceValues(std::span<const CodeName> names);

// The named key set and case choice that select `set`; the case choice is
// kAnyName when both select it.
struct KeyNames {
  std::string_view keys;
  std::string_view capitals;
  std::int32_t keySet;
  std::int32_t caseChoice;
};
KeyNames KeyNamesOf(CharacterSet set);

}  // namespace kelvox::cli
