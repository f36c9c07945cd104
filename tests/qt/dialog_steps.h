// Steps for a ModalScript that answer the save dialog and message boxes.
// Each acts from the dialog's own event loop, after the step has returned.
#pragma once

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <functional>

#include "tests/qt/modal_script.h"

namespace kelvox::qt::test {

// Checks the modal widget as a T (the check fails when it is not one), then
// acts on it.
template <class T>
ModalScript::Step On(std::function<void(T*)> act) {
  return [act = std::move(act)](QWidget* modal) {
    T* widget = qobject_cast<T*>(modal);
    if (!widget) {
      QTest::qFail(qPrintable(QStringLiteral("expected a %1, found a %2")
                                  .arg(QString::fromLatin1(T::staticMetaObject.className()),
                                       QString::fromLatin1(modal->metaObject()->className()))),
                   __FILE__, __LINE__);
      return;
    }
    act(widget);
  };
}

// Types `path` into the save dialog's name field and confirms it.
ModalScript::Step SaveAs(const QString& path);

// Checks the save dialog with `check`, then cancels it.
ModalScript::Step CancelSave(std::function<void(QFileDialog*)> check = {});

// Answers a message box with `button`, after `check`.
ModalScript::Step Answer(QMessageBox::StandardButton button,
                         std::function<void(QMessageBox*)> check = {});

// The save dialog's file-name field.
QLineEdit* FileNameField(QFileDialog* dialog);

}  // namespace kelvox::qt::test
