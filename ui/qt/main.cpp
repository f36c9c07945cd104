// Kelvox: opens the main window and runs until it is closed.
#include <QApplication>

#include "ui/qt/group_box_style.h"
#include "ui/qt/main_window.h"

int main(int argc, char* argv[]) {
  // Before QApplication takes the style option out of the arguments.
  const kelvox::qt::GroupBoxLook groupBoxLook = kelvox::qt::UserChoseStyle(argc, argv)
                                                    ? kelvox::qt::GroupBoxLook::UserStyle
                                                    : kelvox::qt::GroupBoxLook::Dialog;
  QApplication application(argc, argv);
  kelvox::qt::MainWindow window(groupBoxLook);
  window.show();
  window.activateWindow();  // also where no window manager hands out the focus
  return application.exec();
}
