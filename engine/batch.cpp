#include "engine/batch.h"

#include "engine/advanced_mode.h"
#include "engine/character_set.h"
#include "engine/simple_mode.h"

namespace kelvox {

namespace {

// The frame all fourteen builders share: a do-while over passwords, the
// count tested only after a password has been appended.
template <class FillPassword>
void RunBatch(PasswordEngine& engine, FillPassword fillPassword) {
  engine.outputText.Clear();
  engine.passwordsLeft = engine.settings.quantity;
  do {
    engine.passwordBuffer.Clear();
    fillPassword();
  } while (!AppendPassword(engine));
}

}  // namespace

bool AppendPassword(PasswordEngine& engine) {
  engine.outputText.Append(engine.passwordBuffer.text, engine.passwordBuffer.size);
  engine.outputText.Append(PasswordSeparator, kSeparatorLength);
  --engine.passwordsLeft;
  return engine.passwordsLeft == 0;
}

void GenerateBatch(PasswordEngine& engine, std::uint32_t tickCount) {
  SeedRandom(engine.random, tickCount);
  const GeneratorSettings& settings = engine.settings;
  if (settings.length < 1 || settings.length > kMaxLength || settings.quantity < 1 ||
      settings.quantity > kMaxQuantity) {
    engine.outputText.Clear();
    return;
  }
  const CharacterSet set = ChooseCharacterSet(settings.keySet, settings.caseChoice);
  const std::int32_t method = settings.randomMethod;
  if (settings.mode == Simple) {
    const DrawString& drawString = DrawStringFor(set);
    RunBatch(engine, [&] {
      BuildSimplePassword(drawString, settings.length, engine.random, method,
                          engine.passwordBuffer);
    });
  } else {
    const CandidateList& list = CandidateListFor(set);
    RunBatch(engine, [&] {
      // A local copy of the state, which the walk's character stores cannot
      // alias, keeps it out of memory between draws.
      RandomSource random = engine.random;
      SelectionWalk(
          list, settings.length, [&random, method] { return DrawUnitFraction(random, method); },
          engine.passwordBuffer);
      engine.random = random;
    });
  }
}

}  // namespace kelvox
