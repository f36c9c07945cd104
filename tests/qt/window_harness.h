// The main window as the tests drive it: shown, active, and seeded from a
// fixed tick count, so that every batch can be predicted from the engine.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "engine/batch.h"
#include "tests/engine/settings_description.h"
#include "ui/qt/main_window.h"

namespace kelvox {

// QCOMPARE shows the settings field by field.
inline char* toString(const GeneratorSettings& settings) {
  return qstrdup(SettingsDescription(settings).c_str());
}

}  // namespace kelvox

namespace kelvox::qt::test {

inline constexpr std::uint32_t kTestTick = 0x2468ACE1u;

// What a generate command with `settings` at `tick` puts in the box.
QString BatchFor(const GeneratorSettings& settings, std::uint32_t tick = kTestTick);

// A new main window with the test tick, shown and active; nullptr if the
// window never became active.
std::unique_ptr<MainWindow> ShowTestWindow();

// The template control `id` of the window's page, cast to T.
template <class T>
T* ControlOf(const MainWindow& window, ui::CommandId id) {
  return qobject_cast<T*>(window.Page().Control(id));
}

}  // namespace kelvox::qt::test
