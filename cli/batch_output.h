// The bytes kelvox-cli writes for a batch.
#pragma once

#include <string>

#include "engine/batch.h"

namespace kelvox::cli {

// The output text exactly as generated, or with `onePerLine` every password
// followed by a line feed instead of the separator.
std::string BatchOutput(const PasswordEngine& engine, bool onePerLine);

}  // namespace kelvox::cli
