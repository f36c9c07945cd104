// Yardsticks for the window's start-up: a bare window of the same toolkit and
// size with nothing in it, and (built with KELVOX_BARE_MENU_BAR) the same
// with a one-item menu bar, which must load the fonts before it is shown, as
// every window with text must.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare"));
#ifdef KELVOX_BARE_MENU_BAR
  window.menuBar()->addMenu(QStringLiteral("&File"));
#endif
  window.resize(544, 412);
  window.show();
  return application.exec();
}
