/*
 * Predicts a batch by running a separate engine on the same settings and tick, and gives each test
 * its own window, seeded before it is shown and handed over only once active.
 */
#include "tests/qt/window_harness.h"

#include <QTest>

namespace kelvox::qt::test {

QString BatchFor(const GeneratorSettings& settings, std::uint32_t tick) {
  PasswordEngine engine;
  engine.settings = settings;
  GenerateBatch(engine, tick);
  return QString::fromLatin1(engine.outputText.text, engine.outputText.size);
}

std::unique_ptr<MainWindow> ShowTestWindow() {
  auto window = std::make_unique<MainWindow>();
  window->SetTickSource([] { return kTestTick; });
  window->show();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window.get())) return nullptr;
  return window;
}

}  // namespace kelvox::qt::test
