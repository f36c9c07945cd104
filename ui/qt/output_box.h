// The output box: an editable multi-line text box, wrapped at word
// boundaries, whose copied text is marked as a secret for clipboard managers.
#pragma once

#include <QPlainTextEdit>

#include "ui/core/edit_commands.h"

namespace kelvox::qt {

class OutputBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit OutputBox(QWidget* parent);

  // Replaces the whole text: nothing selected, the caret at the start and an
  // empty undo record.
  void SetBatchText(const QString& text);

  void Apply(ui::BoxOperation operation);

 protected:
  QMimeData* createMimeDataFromSelection() const override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kelvox::qt
