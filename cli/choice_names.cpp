#include "cli/choice_names.h"

namespace kelvox::cli {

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
