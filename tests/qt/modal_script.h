// Answers the modal dialogs that a command opens, from a timer that runs
// inside their nested event loops: each step handles the modal widget that
// became active after the one the step before handled and stayed active
// until the next poll (a dialog that stays active once its message box has
// closed counts anew). A watchdog closes whatever is left open, so a test
// can never hang on a dialog: a step that waits too long, or a modal widget
// that no step expects, fails the script and is closed. One script at a
// time: let it go out of scope before the next command.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

namespace kelvox::qt::test {

class ModalScript {
 public:
  using Step = std::function<void(QWidget* modal)>;

  explicit ModalScript(std::vector<Step> steps, int timeoutMs = 15000);

  // All steps ran and nothing unexpected appeared.
  bool Succeeded() const { return failure_.isEmpty() && next_ == steps_.size(); }
  QString Report() const;

 private:
  void Tick();
  void Fail(const QString& reason);

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  int timeoutMs_;
  QPointer<QWidget> candidate_;  // the active modal widget at the last poll
  QPointer<QWidget> current_;    // the modal widget that the last step handled
  QElapsedTimer sinceProgress_;
  QString failure_;
  QTimer timer_;
};

// Runs `command` while `steps` answer the dialogs it opens; "" when all went
// as scripted, otherwise what went wrong.
QString RunWithDialogs(const std::function<void()>& command, std::vector<ModalScript::Step> steps);

}  // namespace kelvox::qt::test
