// Commands from the radios, the button, the menu bar and the toolbar, and the
// matching of command words with notification codes.
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QRadioButton>
#include <QTest>

#include "tests/qt/modal_script.h"
#include "tests/qt/window_harness.h"
#include "ui/core/menu.h"
#include "ui/core/settings_commands.h"
#include "ui/core/toolbar.h"

namespace kelvox::qt::test {

namespace {

// Closes the one dialog that a command opens and keeps its class name.
ModalScript::Step Recording(QString& className) {
  // className is held by reference, so the caller's string must outlive the step.
  return [&className](QWidget* modal) {
    className = QString::fromLatin1(modal->metaObject()->className());
    qobject_cast<QDialog*>(modal)->reject();
  };
}

}  // namespace

// Qt Test runs the private slots as tests and feeds the rows of a _data slot to the slot of the
// same name. Each test works on a window that it shows itself.
class DispatchTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the tests. Native dialogs are not Qt widgets, so a script could neither act
  // on them nor read a class name such as QFileDialog.
  void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

  // Every radio stores its value into its field and changes nothing else,
  // the box included.
  void eachRadioStoresItsValue() {
    const auto window = ShowTestWindow();
    QVERIFY(window);
    // A batch is put in the box first, so that a radio that cleared the box or changed its text
    // would be noticed.
    window->Dispatch(ui::CommandWord(ui::kGenerateButton));
    const QString batch = window->Page().Box()->toPlainText();
    for (const ui::SettingsCommand& command : ui::SettingsCommands()) {
      // Starts from the current settings, since the choices of earlier radios stay in force as the
      // loop goes on; only the command's own field is changed, through its member pointer.
      GeneratorSettings expected = window->Session().engine.settings;
      expected.*command.field = command.value;
      auto* radio = ControlOf<QRadioButton>(*window, command.id);
      QTest::mouseClick(radio, Qt::LeftButton);
      QCOMPARE(window->Session().engine.settings, expected);
      QVERIFY(radio->isChecked());
      QCOMPARE(window->Page().Box()->toPlainText(), batch);
      // Clicking the checked radio again stores the same value.
      QTest::mouseClick(radio, Qt::LeftButton);
      QCOMPARE(window->Session().engine.settings, expected);
    }
  }

  // A new batch replaces the box whole: nothing selected, caret at the
  // start, nothing to undo.
  void generateReplacesTheBox() {
    const auto window = ShowTestWindow();
    QVERIFY(window);
    OutputBox* box = window->Page().Box();
    box->setFocus();
    // Gives the box both text and an undo history, which the new batch must wipe out.
    QTest::keyClicks(box, QStringLiteral("typed by hand"));
    ControlOf<QRadioButton>(*window, 152)->click();  // 28 passwords
    ControlOf<QRadioButton>(*window, 109)->click();  // Simple
    QTest::mouseClick(window->Page().Control(ui::kGenerateButton), Qt::LeftButton);
    // Only two radios were clicked, so the other fields must still be at their defaults for the
    // batches to match.
    GeneratorSettings settings;
    settings.quantity = 28;
    settings.mode = Simple;
    QCOMPARE(box->toPlainText(), BatchFor(settings));
    QVERIFY(!box->textCursor().hasSelection());
    QCOMPARE(box->textCursor().position(), 0);
    QVERIFY(!box->document()->isUndoAvailable());
    QCOMPARE(QString::fromLatin1(window->Session().engine.outputText.text), BatchFor(settings));
  }

  void commandWordsWithNotificationCodes_data() {
    // Each word joins a command id with a notification code. The button generates whatever the
    // code, while the menu commands and the radio must ignore the codes given here, and the ids
    // without a command do nothing.
    QTest::addColumn<quint32>("word");
    QTest::addColumn<bool>("generates");
    QTest::newRow("button, clicked") << ui::CommandWord(101, 0) << true;
    QTest::newRow("button, double-clicked") << ui::CommandWord(101, 5) << true;
    QTest::newRow("button, any code") << ui::CommandWord(101, 0xFFFF) << true;
    QTest::newRow("Generate, code 1") << ui::CommandWord(ui::kGenerate, 1) << false;
    QTest::newRow("radio, double-clicked") << ui::CommandWord(107, 5) << false;
    QTest::newRow("box, change notice") << ui::CommandWord(ui::ID_EDIT, 0x300) << false;
    QTest::newRow("Save, code 1") << ui::CommandWord(ui::kSave, 1) << false;
    QTest::newRow("Print, code 1") << ui::CommandWord(ui::kPrint, 1) << false;
    QTest::newRow("Exit, code 1") << ui::CommandWord(ui::kExit, 1) << false;
    QTest::newRow("About, code 1") << ui::CommandWord(ui::kAbout, 1) << false;
    QTest::newRow("Help, code 1") << ui::CommandWord(ui::kHelp, 1) << false;
    QTest::newRow("Copy, code 1") << ui::CommandWord(ui::kCopy, 1) << false;
    QTest::newRow("Enter (IDOK)") << ui::CommandWord(1) << false;
    QTest::newRow("Escape (IDCANCEL)") << ui::CommandWord(2) << false;
    QTest::newRow("no such id") << ui::CommandWord(999) << false;
  }

  void commandWordsWithNotificationCodes() {
    QFETCH(quint32, word);
    QFETCH(bool, generates);
    const auto window = ShowTestWindow();
    QVERIFY(window);
    // Kept before the dispatch, as an ignored word must not move the focus.
    QWidget* focused = QApplication::focusWidget();
    // Has no step to offer, since none of these words may open a dialog; it is set up before
    // Dispatch, which would not return while a modal dialog ran.
    ModalScript noDialog({});
    window->Dispatch(word);
    QVERIFY2(noDialog.Succeeded(), qPrintable(noDialog.Report()));
    // A visible window shows that Exit did not run, a missing viewer that Help did not, and
    // default settings that the radio stored nothing.
    QVERIFY(window->isVisible());
    QVERIFY(!window->Viewer());
    QCOMPARE(window->Session().engine.settings, GeneratorSettings{});
    QCOMPARE(window->Page().Box()->toPlainText(),
             generates ? BatchFor(GeneratorSettings{}) : QString());
    if (!generates) QCOMPARE(QApplication::focusWidget(), focused);
  }

  // Every menu item and toolbar button runs the command of its id.
  void menuItemsAndToolbarButtonsRunTheirCommands() {
    const auto window = ShowTestWindow();
    QVERIFY(window);
    // Pairs each action with its id by position: menus and toolbar list their actions in the order
    // of the tables, separators included, so one index serves both.
    QList<std::pair<QAction*, ui::CommandId>> actions;
    const QList<QAction*> menus = window->menuBar()->actions();
    for (std::size_t m = 0; m < ui::MainMenu().size(); ++m) {
      const QList<QAction*> items = menus[qsizetype(m)]->menu()->actions();
      for (std::size_t i = 0; i < ui::MainMenu()[m].items.size(); ++i)
        actions.append({items[qsizetype(i)], ui::MainMenu()[m].items[i].id});
    }
    const QList<QAction*> buttons = window->ToolBar()->actions();
    for (std::size_t i = 0; i < ui::ToolbarEntries().size(); ++i)
      actions.append({buttons[qsizetype(i)], ui::ToolbarEntries()[i].id});

    for (const auto& [action, id] : actions) {
      if (action->isSeparator() || id == ui::kExit) continue;  // Exit: the window test
      // An empty box and the focus on the button give each action the same start, so that new text
      // or a moved focus points to the command just run.
      window->Page().Box()->clear();
      window->Page().Control(ui::kGenerateButton)->setFocus();
      QString dialogClass;
      // Must exist before trigger(), which does not return while a modal dialog runs.
      ModalScript script({Recording(dialogClass)}, 5000);
      action->trigger();
      // A dialog's class name is the outcome unless the window shows another effect. Focus is
      // looked at last, so a command that generates or opens help counts as that even if the box
      // has the focus too.
      QString outcome = dialogClass;
      if (!window->Page().Box()->toPlainText().isEmpty())
        outcome = QStringLiteral("generated");
      else if (window->Viewer() && window->Viewer()->isVisible())
        outcome = QStringLiteral("help");
      else if (window->focusWidget() == window->Page().Box())
        outcome = QStringLiteral("edit");
      // Left open, the viewer would count as help for the actions that follow.
      if (window->Viewer()) window->Viewer()->close();
      QVERIFY2(outcome == ExpectedOutcome(id),
               qPrintable(QStringLiteral("%1: %2").arg(id).arg(outcome)));
    }
  }

 private:
  // Dialogs are named by the Qt class that Recording stores, so these strings must match the class
  // names exactly.
  static QString ExpectedOutcome(ui::CommandId id) {
    switch (id) {
      case ui::kGenerate:
        return QStringLiteral("generated");
      case ui::kSave:
        return QStringLiteral("QFileDialog");
      case ui::kPrint:
        return QStringLiteral("QPrintDialog");
      case ui::kHelp:
        return QStringLiteral("help");
      case ui::kAbout:
        return QStringLiteral("QMessageBox");
      default:
        return QStringLiteral("edit");  // the editing commands focus the box
    }
  }
};

}  // namespace kelvox::qt::test

// Makes a main() with a QApplication, which widgets need; the moc file is included below because
// the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(kelvox::qt::test::DispatchTest)
#include "dispatch_test.moc"
