/*
 * Turns the menu table into Qt menus whose items send their command words to the sink.
 */
#include "ui/qt/menu_bar.h"

#include "ui/core/menu.h"

namespace kelvox::qt {

void FillMenuBar(QMenuBar& menuBar, const CommandSink& sink) {
  for (const ui::Menu& menu : ui::MainMenu()) {
    QMenu* qmenu = menuBar.addMenu(QString::fromLatin1(menu.title));
    for (const ui::MenuItem& item : menu.items) {
      if (!item.text) {
        qmenu->addSeparator();
        continue;
      }
      QAction* action = qmenu->addAction(QString::fromLatin1(item.text));
      const std::uint32_t word = ui::CommandWord(item.id);
      // Each connection keeps its own copy of the sink, so the caller's may go out of scope.
      QObject::connect(action, &QAction::triggered, &menuBar, [sink, word] { sink(word); });
    }
  }
}

}  // namespace kelvox::qt
