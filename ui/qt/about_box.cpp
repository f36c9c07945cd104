/*
 * Shows a modal question and reports whether Yes ended it; exec blocks until the user answers, and
 * both texts are read as Latin-1.
 */
#include "ui/qt/about_box.h"

#include <QMessageBox>

namespace kelvox::qt {

bool AskAbout(QWidget* parent, const char* text, const char* title) {
  QMessageBox box(QMessageBox::Information, QString::fromLatin1(title), QString::fromLatin1(text),
                  QMessageBox::Yes | QMessageBox::No, parent);
  box.setTextFormat(Qt::PlainText);  // the lines keep their leading spaces
  box.setDefaultButton(QMessageBox::Yes);
  // Closing the box with Escape counts as No.
  return box.exec() == QMessageBox::Yes;
}

}  // namespace kelvox::qt
