#include "ui/qt/radio_groups.h"

#include <QKeyEvent>

namespace kelvox::qt {

namespace {

// +1 for Down and Right, -1 for Up and Left, 0 for any other key.
int ArrowStep(const QKeyEvent& event) {
  if (event.modifiers() & ~Qt::KeypadModifier) return 0;
  switch (event.key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
      return 1;
    case Qt::Key_Up:
    case Qt::Key_Left:
      return -1;
    default:
      return 0;
  }
}

}  // namespace

RadioGroups::RadioGroups(QObject* parent) : QObject(parent) {}

void RadioGroups::Add(ui::CommandId groupBox, QRadioButton* radio) {
  QButtonGroup*& group = groups_[groupBox];
  if (!group) group = new QButtonGroup(this);  // exclusive
  group->addButton(radio);
  radio->installEventFilter(this);
}

QButtonGroup* RadioGroups::Group(ui::CommandId groupBox) const {
  const auto found = groups_.find(groupBox);
  return found == groups_.end() ? nullptr : found->second;
}

// Qt's own arrow handling moves by geometry and checks only when the radio
// left was checked; the dialog's groups move in template order and always
// check.
bool RadioGroups::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int step = ArrowStep(*static_cast<QKeyEvent*>(event));
  auto* radio = qobject_cast<QRadioButton*>(watched);
  if (step == 0 || !radio || !radio->group()) return false;
  const QList<QAbstractButton*> buttons = radio->group()->buttons();
  const qsizetype count = buttons.size();
  QAbstractButton* next = buttons[(buttons.indexOf(radio) + step + count) % count];
  next->setFocus(Qt::OtherFocusReason);
  next->click();
  return true;
}

}  // namespace kelvox::qt
