/*
 * Builds modal script steps that fill in, check, cancel or answer a dialog. Each checks or fills
 * the dialog at once and queues the closing action with a zero timer, so the step returns before
 * the dialog closes.
 */
#include "tests/qt/dialog_steps.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace kelvox::qt::test {

QLineEdit* FileNameField(QFileDialog* dialog) {
  // Looks the field up by the object name that Qt's own, non-native dialog gives it.
  return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

ModalScript::Step SaveAs(const QString& path) {
  return On<QFileDialog>([path](QFileDialog* dialog) {
    FileNameField(dialog)->setText(path);
    // Through QDialog: the file dialog's own accept() checks the name.
    QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
  });
}

ModalScript::Step CancelSave(std::function<void(QFileDialog*)> check) {
  return On<QFileDialog>([check = std::move(check)](QFileDialog* dialog) {
    if (check) check(dialog);
    QTimer::singleShot(0, dialog, &QDialog::reject);
  });
}

ModalScript::Step Answer(QMessageBox::StandardButton button,
                         std::function<void(QMessageBox*)> check) {
  return On<QMessageBox>([button, check = std::move(check)](QMessageBox* box) {
    if (check) check(box);
    QAbstractButton* answer = box->button(button);
    if (!answer) {
      QTest::qFail("the message box has no such button", __FILE__, __LINE__);
      return;
    }
    // A click, rather than accept(), makes the box report this button as its answer.
    QTimer::singleShot(0, answer, &QAbstractButton::click);
  });
}

}  // namespace kelvox::qt::test
