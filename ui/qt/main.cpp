// Kelvox: opens the main window and runs until it is closed.
#include <QApplication>

#include "ui/qt/main_window.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  kelvox::qt::MainWindow window;
  window.show();
  window.activateWindow();  // also where no window manager hands out the focus
  return application.exec();
}
