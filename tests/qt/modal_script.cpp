#include "tests/qt/modal_script.h"

#include <QApplication>
#include <QDialog>

namespace kelvox::qt::test {

namespace {

constexpr int kPollMs = 20;

QString Describe(QWidget* widget) {
  return QStringLiteral("%1 \"%2\"")
      .arg(QString::fromLatin1(widget->metaObject()->className()), widget->windowTitle());
}

void CloseModal(QWidget* widget) {
  if (auto* dialog = qobject_cast<QDialog*>(widget))
    dialog->reject();
  else
    widget->close();
}

}  // namespace

ModalScript::ModalScript(std::vector<Step> steps, int timeoutMs)
    : steps_(std::move(steps)), timeoutMs_(timeoutMs) {
  sinceProgress_.start();
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
  timer_.start(kPollMs);
}

QString ModalScript::Report() const {
  if (!failure_.isEmpty()) return failure_;
  return QStringLiteral("%1 of %2 dialog steps ran").arg(next_).arg(steps_.size());
}

void ModalScript::Tick() {
  QWidget* modal = QApplication::activeModalWidget();
  // A widget counts once it is still the active one at the next poll: when
  // a message box closes, the dialog under it is active for a moment before
  // it closes too, and a poll in that moment must not take it for a dialog
  // shown anew.
  if (modal != candidate_) {
    candidate_ = modal;
    return;
  }
  const bool isNew = modal && modal != current_;
  if (isNew && next_ < steps_.size() && failure_.isEmpty()) {
    current_ = modal;
    sinceProgress_.restart();
    steps_[next_++](modal);
    return;
  }
  if (isNew) {
    Fail(QStringLiteral("unexpected %1").arg(Describe(modal)));
    current_ = modal;
    CloseModal(modal);
    return;
  }
  if (modal && sinceProgress_.elapsed() > timeoutMs_) {
    Fail(QStringLiteral("still open after step %1: %2").arg(next_).arg(Describe(modal)));
    CloseModal(modal);
  }
}

void ModalScript::Fail(const QString& reason) {
  if (failure_.isEmpty()) failure_ = reason;
}

QString RunWithDialogs(const std::function<void()>& command, std::vector<ModalScript::Step> steps) {
  const ModalScript script(std::move(steps));
  command();
  return script.Succeeded() ? QString() : script.Report();
}

}  // namespace kelvox::qt::test
