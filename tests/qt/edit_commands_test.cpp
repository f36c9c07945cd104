// The editing commands on the output box, through the clipboard.
#include <QClipboard>
#include <QMenuBar>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>

#include "tests/qt/window_harness.h"
#include "ui/core/menu.h"
#include "ui/core/toolbar.h"
#include "ui/qt/clipboard_hint.h"

namespace kelvox::qt::test {

namespace {

// Three distinct texts, so that what is found on the clipboard or in the box tells which step put
// it there.
const QString kEarlier = QStringLiteral("earlier clipboard text");
const QString kTyped = QStringLiteral("typed");
const QString kPasted = QStringLiteral("[pasted]");

// The toolbar button of `command`, counted among the toolbar's actions, or -1.
qsizetype ToolbarPosition(ui::CommandId command) {
  // Separators are actions too, so they count towards the position but are never returned.
  const auto entries = ui::ToolbarEntries();
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (!entries[i].separator && entries[i].id == command) return qsizetype(i);
  return -1;
}

void Run(MainWindow& window, ui::CommandId id) {
  window.Dispatch(ui::CommandWord(id));
}

QString ClipboardText() {
  return QGuiApplication::clipboard()->text();
}

bool ClipboardMarkedSecret() {
  // A clipboard without data counts as not marked; otherwise the bytes under the hint format must
  // equal the secret marker.
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->data(QString::fromLatin1(kPasswordManagerHintFormat)) == kSecretHint;
}

}  // namespace

// Each test starts from a new window that holds a default batch, with known text on the clipboard.
// Qt Test calls init() before and cleanup() after every test function, and for each data row
// again.
class EditCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = ShowTestWindow();
    QVERIFY(window_);
    // Set before the generation, so the tests that still find this text also show that generating
    // leaves the clipboard alone.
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
    // selectedText() returns line breaks as U+2029, so this equality holds only while a batch is a
    // single paragraph.
    QCOMPARE(Box()->textCursor().selectedText(), batch_);
    Run(*window_, ui::kCopy);
    QCOMPARE(ClipboardText(), batch_);
    QVERIFY(ClipboardMarkedSecret());
    QCOMPARE(Box()->toPlainText(), batch_);
  }

  void clearCutsEverythingAndUndoBringsItBack() {
    // Clear acts as select all and cut in one: the text moves to the clipboard, marked secret, and
    // a single Undo restores it.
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
    // The first Clear put the batch on the clipboard; the earlier text is set again so that a
    // second write would show.
    QGuiApplication::clipboard()->setText(kEarlier);
    Run(*window_, ui::kClear);
    QCOMPARE(ClipboardText(), kEarlier);
  }

  void undoRightAfterAGenerationChangesNothing() {
    // Undo must not bring back the empty box from before the generation.
    Run(*window_, ui::kUndo);
    QCOMPARE(Box()->toPlainText(), batch_);
  }

  void pasteInsertsAtTheCaretAndNeverReachesTheBatch() {
    QGuiApplication::clipboard()->setText(QStringLiteral("[pasted]"));
    // A new batch leaves the caret at the start, so it is moved for the paste to land after the
    // text.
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
    // Keeps the anchor at 0, so characters 0 to 3 are selected. textCursor() returns a copy, hence
    // the setTextCursor() that follows.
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

  // Every edit button of the toolbar and every item of the Edit menu does its
  // own command: from typed text with the first four characters selected,
  // each leaves its own box, clipboard and selection.
  void eachEditButtonAndMenuItemDoesItsOwnCommand_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("fromToolbar");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("selected");
    // Qt Test calls a _data slot before init(), so batch_ cannot be relied on here and the batch
    // is computed again.
    const QString batch = BatchFor(GeneratorSettings{});
    const QString typed = batch + kTyped;
    // What each command must leave behind. Undo takes back the whole typed word at once, Clear
    // takes all the text and not only the four selected characters, and Undo and Select all leave
    // the clipboard as it was.
    const struct {
      const char* name;
      ui::CommandId command;
      QString box, clipboard, selected;
    } kEffects[] = {
        {"Undo", ui::kUndo, batch, kPasted, QString()},
        {"Cut", ui::kCut, typed.mid(4), typed.left(4), QString()},
        {"Copy", ui::kCopy, typed, typed.left(4), typed.left(4)},
        {"Paste", ui::kPaste, kPasted + typed.mid(4), kPasted, QString()},
        {"Clear", ui::kClear, QString(), typed, QString()},
        {"Select all", ui::kSelectAll, typed, kPasted, typed},
    };
    for (const auto& effect : kEffects) {
      QTest::addRow("%s from the menu", effect.name)
          << int(effect.command) << false << effect.box << effect.clipboard << effect.selected;
      // Position -1 means that the toolbar has no such button, so no row is made and the test can
      // index the actions without a check.
      if (ToolbarPosition(effect.command) >= 0)
        QTest::addRow("%s from the toolbar", effect.name)
            << int(effect.command) << true << effect.box << effect.clipboard << effect.selected;
    }
  }

  void eachEditButtonAndMenuItemDoesItsOwnCommand() {
    QFETCH(int, command);
    QFETCH(bool, fromToolbar);
    Box()->setFocus();
    // The caret starts at 0, so without this the typed text would land before the batch.
    Box()->moveCursor(QTextCursor::End);
    QTest::keyClicks(Box(), kTyped);
    QTextCursor cursor = Box()->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    Box()->setTextCursor(cursor);
    QGuiApplication::clipboard()->setText(kPasted);
    // Takes the focus off the box, so the final check shows that the command itself brought it
    // back.
    window_->Page().Control(ui::kGenerateButton)->setFocus();

    if (fromToolbar) {
      QAction* button = window_->ToolBar()->actions()[ToolbarPosition(ui::CommandId(command))];
      QTest::mouseClick(window_->ToolBar()->widgetForAction(button), Qt::LeftButton);
    } else {
      MenuAction(ui::CommandId(command))->trigger();
    }
    // QTEST compares with the named column of the current row.
    QTEST(Box()->toPlainText(), "box");
    QTEST(ClipboardText(), "clipboard");
    QTEST(Box()->textCursor().selectedText(), "selected");
    QCOMPARE(QApplication::focusWidget(), Box());
  }

  void selectAllAfterTypingSelectsTheBoxText() {
    Box()->setFocus();
    QTest::keyClicks(Box(), QStringLiteral("more"));
    Run(*window_, ui::kSelectAll);
    Run(*window_, ui::kCopy);
    // The typed word comes first, as the caret stood at 0; the clipboard gets the box's text, not
    // the engine's batch.
    QCOMPARE(ClipboardText(), QStringLiteral("more") + batch_);
  }

 private:
  OutputBox* Box() const { return window_->Page().Box(); }

  // The menu bar's item of `command`, found through the menu table.
  QAction* MenuAction(ui::CommandId command) const {
    const auto menus = ui::MainMenu();
    // Table and menu bar share their order, so a match at m and i gives the action at the same
    // place. Entries without a text are passed over.
    for (std::size_t m = 0; m < menus.size(); ++m)
      for (std::size_t i = 0; i < menus[m].items.size(); ++i)
        if (menus[m].items[i].text && menus[m].items[i].id == command)
          return window_->menuBar()->actions()[qsizetype(m)]->menu()->actions()[qsizetype(i)];
    return nullptr;
  }

  std::unique_ptr<MainWindow> window_;
  // The default batch, which init() checks against the box and the tests then compare with.
  QString batch_;
};

}  // namespace kelvox::qt::test

// The tests need a QApplication for widgets, focus and clipboard, and this macro's main() creates
// it.
QTEST_MAIN(kelvox::qt::test::EditCommandsTest)
#include "edit_commands_test.moc"
