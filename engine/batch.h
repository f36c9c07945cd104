// The engine's state for a run and the batch frame that turns the current
// settings and a tick count into the output text.
#pragma once

#include <cstdint>

#include "engine/generator_settings.h"
#include "engine/random_source.h"
#include "engine/text_buffer.h"

namespace kelvox {

// One instance lives for the whole run, owned by the program.
struct PasswordEngine {
  GeneratorSettings settings;
  RandomSource random;
  PasswordBuffer passwordBuffer;
  OutputText outputText;
  std::int32_t passwordsLeft = 0;
};

// Seeds the random source from `tickCount` and replaces outputText with
// `quantity` passwords of `length` characters, each followed by the separator.
// A length outside 1 to 20 or a quantity outside 1 to 40 would overrun the
// fixed buffers; such a batch is refused and leaves outputText empty.
void GenerateBatch(PasswordEngine& engine, std::uint32_t tickCount);

// Appends passwordBuffer and the separator to outputText and counts the batch
// down; true when the batch is complete.
bool AppendPassword(PasswordEngine& engine);

}  // namespace kelvox
