// The six choices of GeneratorSettings in words, so that a failed comparison
// shows which field differs; GoogleTest finds PrintTo by itself.
#pragma once

#include <ostream>
#include <sstream>
#include <string>

#include "engine/generator_settings.h"

namespace kelvox {

inline std::string SettingsDescription(const GeneratorSettings& settings) {
  std::ostringstream text;
  text << "{mode " << settings.mode << ", keySet " << settings.keySet << ", length "
       << settings.length << ", caseChoice " << settings.caseChoice << ", quantity "
       << settings.quantity << ", randomMethod " << settings.randomMethod << "}";
  return text.str();
}

inline void PrintTo(const GeneratorSettings& settings, std::ostream* out) {
  *out << SettingsDescription(settings);
}

}  // namespace kelvox
