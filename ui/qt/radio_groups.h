// The radio groups: each group box starts a group of its own, exclusive
// within itself, in which the arrow keys move to the next or previous radio
// in template order (wrapping at the group's ends) and check it, as a click
// would.
#pragma once

#include <QButtonGroup>
#include <QObject>
#include <QRadioButton>
#include <map>

#include "ui/core/command_ids.h"

namespace kelvox::qt {

class RadioGroups : public QObject {
  Q_OBJECT

 public:
  explicit RadioGroups(QObject* parent);

  // Radios join their group in template order.
  void Add(ui::CommandId groupBox, QRadioButton* radio);

  // The group of the group box `groupBox`, or nullptr.
  QButtonGroup* Group(ui::CommandId groupBox) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::map<ui::CommandId, QButtonGroup*> groups_;
};

}  // namespace kelvox::qt
