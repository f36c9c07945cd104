// The editing commands on the output box, through the clipboard.
#include <QClipboard>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "tests/qt/window_harness.h"
#include "ui/core/toolbar.h"
#include "ui/qt/clipboard_hint.h"

namespace kelvox::qt::test {

namespace {

const QString kEarlier = QStringLiteral("earlier clipboard text");

void Run(MainWindow& window, ui::CommandId id) {
  window.Dispatch(ui::CommandWord(id));
}

QString ClipboardText() {
  return QGuiApplication::clipboard()->text();
}

bool ClipboardMarkedSecret() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->data(QString::fromLatin1(kPasswordManagerHintFormat)) == kSecretHint;
}

}  // namespace

class EditCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = ShowTestWindow();
    QVERIFY(window_);
    QGuiApplication::clipboard()->setText(kEarlier);
    Run(*window_, ui::kGenerate);
    batch_ = BatchFor(GeneratorSettings{});
    QCOMPARE(Box()->toPlainText(), batch_);
  }

  void cleanup() { window_.reset(); }

  void copyAndCutNeedASelection() {
    Run(*window_, ui::kCopy);
    Run(*window_, ui::kCut);
    QCOMPARE(ClipboardText(), kEarlier);
    QCOMPARE(Box()->toPlainText(), batch_);
  }

  void selectAllThenCopyPutsTheWholeBatchOnTheClipboard() {
    Run(*window_, ui::kSelectAll);
    QCOMPARE(Box()->textCursor().selectedText(), batch_);
    Run(*window_, ui::kCopy);
    QCOMPARE(ClipboardText(), batch_);
    QVERIFY(ClipboardMarkedSecret());
    QCOMPARE(Box()->toPlainText(), batch_);
  }

  void clearCutsEverythingAndUndoBringsItBack() {
    Run(*window_, ui::kClear);
    QVERIFY(Box()->toPlainText().isEmpty());
    QCOMPARE(ClipboardText(), batch_);
    QVERIFY(ClipboardMarkedSecret());
    Run(*window_, ui::kUndo);
    QCOMPARE(Box()->toPlainText(), batch_);
    // Still the batch as generated, whatever the box shows.
    QCOMPARE(QString::fromLatin1(window_->Session().engine.outputText.text), batch_);
  }

  void clearOnAnEmptyBoxLeavesTheClipboard() {
    Run(*window_, ui::kClear);
    QGuiApplication::clipboard()->setText(kEarlier);
    Run(*window_, ui::kClear);
    QCOMPARE(ClipboardText(), kEarlier);
  }

  void undoRightAfterAGenerationChangesNothing() {
    Run(*window_, ui::kUndo);
    QCOMPARE(Box()->toPlainText(), batch_);
  }

  void pasteInsertsAtTheCaretAndNeverReachesTheBatch() {
    QGuiApplication::clipboard()->setText(QStringLiteral("[pasted]"));
    Box()->moveCursor(QTextCursor::End);
    Run(*window_, ui::kPaste);
    QCOMPARE(Box()->toPlainText(), batch_ + QStringLiteral("[pasted]"));
    QCOMPARE(QString::fromLatin1(window_->Session().engine.outputText.text), batch_);
    Run(*window_, ui::kUndo);
    QCOMPARE(Box()->toPlainText(), batch_);
  }

  void cutTakesTheSelectionOnly() {
    QTextCursor cursor = Box()->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    Box()->setTextCursor(cursor);
    Run(*window_, ui::kCut);
    QCOMPARE(ClipboardText(), batch_.left(4));
    QCOMPARE(Box()->toPlainText(), batch_.mid(4));
  }

  // Every command moves the focus to the box, from wherever it was, and the
  // toolbar's buttons do the same as the menu.
  void everyCommandFocusesTheBox_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("focusedBefore");
    for (ui::CommandId command :
         {ui::kUndo, ui::kCut, ui::kCopy, ui::kPaste, ui::kClear, ui::kSelectAll}) {
      QTest::addRow("%d from the button", command) << int(command) << int(ui::kGenerateButton);
      QTest::addRow("%d from a radio", command) << int(command) << 126;
    }
  }

  void everyCommandFocusesTheBox() {
    QFETCH(int, command);
    QFETCH(int, focusedBefore);
    window_->Page().Control(ui::CommandId(focusedBefore))->setFocus();
    Run(*window_, ui::CommandId(command));
    QCOMPARE(QApplication::focusWidget(), Box());
  }

  void toolbarClearWorksLikeTheMenu() {
    const auto entries = ui::ToolbarEntries();
    const auto position =
        std::find_if(entries.begin(), entries.end(),
                     [](const ui::ToolbarEntry& e) { return e.id == ui::kClear; });
    QAction* clear = window_->ToolBar()->actions()[position - entries.begin()];
    QTest::mouseClick(window_->ToolBar()->widgetForAction(clear), Qt::LeftButton);
    QVERIFY(Box()->toPlainText().isEmpty());
    QCOMPARE(ClipboardText(), batch_);
    QCOMPARE(QApplication::focusWidget(), Box());
  }

  void selectAllAfterTypingSelectsTheBoxText() {
    Box()->setFocus();
    QTest::keyClicks(Box(), QStringLiteral("more"));
    Run(*window_, ui::kSelectAll);
    Run(*window_, ui::kCopy);
    QCOMPARE(ClipboardText(), QStringLiteral("more") + batch_);
  }

 private:
  OutputBox* Box() const { return window_->Page().Box(); }

  std::unique_ptr<MainWindow> window_;
  QString batch_;
};

}  // namespace kelvox::qt::test

QTEST_MAIN(kelvox::qt::test::EditCommandsTest)
#include "edit_commands_test.moc"
