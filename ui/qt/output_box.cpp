#include "ui/qt/output_box.h"

#include <QKeyEvent>
#include <QTextDocumentFragment>

#include "ui/qt/clipboard_hint.h"

namespace kelvox::qt {

OutputBox::OutputBox(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setTabChangesFocus(true);
}

void OutputBox::SetBatchText(const QString& text) {
  setPlainText(text);  // also empties the undo record
  moveCursor(QTextCursor::Start);
}

void OutputBox::Apply(ui::BoxOperation operation) {
  switch (operation) {
    case ui::BoxOperation::Undo:
      undo();
      break;
    case ui::BoxOperation::Cut:
      cut();
      break;
    case ui::BoxOperation::Copy:
      copy();
      break;
    case ui::BoxOperation::Paste:
      paste();
      break;
    case ui::BoxOperation::SelectAll:
      selectAll();
      break;
  }
}

QMimeData* OutputBox::createMimeDataFromSelection() const {
  return SecretTextMimeData(textCursor().selection().toPlainText());
}

// Enter in the box is the window's, which takes no action on it, so it types
// no line break.
void OutputBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->ignore();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

}  // namespace kelvox::qt
