// The main window's layout, start state and keyboard behaviour.
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "tests/qt/window_harness.h"
#include "ui/core/dialog_layout.h"
#include "ui/core/menu.h"
#include "ui/core/toolbar.h"
#include "ui/qt/xpm_images.h"

namespace kelvox::qt::test {

namespace {

// Push buttons and radios both answer through QAbstractButton. The last cast is not checked, so
// the widget must be a button, a group box, a label or a plain text edit.
QString TextOf(QWidget* widget) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  return qobject_cast<QPlainTextEdit*>(widget)->toPlainText();
}

// A cast to the wrong class gives a null pointer, which turns into false here.
bool IsOfKind(QWidget* widget, ui::ControlKind kind) {
  switch (kind) {
    case ui::ControlKind::PushButton:
      return qobject_cast<QPushButton*>(widget);
    case ui::ControlKind::OutputBox:
      return qobject_cast<OutputBox*>(widget);
    case ui::ControlKind::GroupBox:
      return qobject_cast<QGroupBox*>(widget);
    case ui::ControlKind::Radio:
      return qobject_cast<QRadioButton*>(widget);
    case ui::ControlKind::Label:
      return qobject_cast<QLabel*>(widget);
  }
  // Reached only for a value that is none of the listed kinds.
  return false;
}

// The controls that take Tab, in template order.
QList<QWidget*> TemplateTabStops(const MainWindow& window) {
  QList<QWidget*> stops;
  // What remains is the push button, the output box and the radios. The table's order is kept
  // because the Tab test compares by index.
  for (const ui::DialogControl& control : ui::DialogControls())
    if (control.kind != ui::ControlKind::GroupBox && control.kind != ui::ControlKind::Label)
      stops.append(window.Page().Control(control.id));
  return stops;
}

// Direct children only, as their geometry is relative to the page. Two lists taken from one page
// can be compared index by index while the order of its children stays the same.
QList<QRect> ChildGeometries(const QWidget& page) {
  QList<QRect> geometries;
  for (QWidget* child : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    geometries.append(child->geometry());
  return geometries;
}

}  // namespace

// Every test shows a window of its own and destroys it on return, so no checked radio, text or
// focus carries over. A slot ending in _data supplies the rows for the slot of the same name
// without the suffix.
class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void controlsFollowTheTemplate() {
    const auto window = ShowTestWindow();
    QVERIFY(window);
    const QFont font = window->Page().font();
    QCOMPARE(font.pointSize(), ui::kMainDialog.font.points);
    QCOMPARE(font.weight(), QFont::Bold);
    for (const ui::DialogControl& control : ui::DialogControls()) {
      QWidget* widget = window->Page().Control(control.id);
      // A failed check returns from the slot, so the lines below never see a null widget. The
      // message names the missing id.
      QVERIFY2(widget, qPrintable(QString::number(control.id)));
      // Must come before TextOf, whose last cast relies on the widget being of a known kind.
      QVERIFY(IsOfKind(widget, control.kind));
      QCOMPARE(TextOf(widget), QString::fromLatin1(control.text));
      // Both sides use the page's own conversion from dialog units, so this shows that the control
      // sits where the table puts it. Pixel values worked out by hand are in text_fit_test.cpp.
      QCOMPARE(widget->geometry(),
               window->Page().PixelRect(control.x, control.y, control.width, control.height));
      QVERIFY(widget->isVisible());
      // Asked of each widget and not just of the page, since a child can be given a font of its
      // own.
      QCOMPARE(widget->font().weight(), QFont::Bold);
      QVERIFY(widget->toolTip().isEmpty());
    }
  }

  void windowPlacementAndFrame() {
    const auto window = ShowTestWindow();
    QVERIFY(window);
    const ui::DialogTemplate& dialog = ui::kMainDialog;
    QCOMPARE(window->windowTitle(), QStringLiteral("Kelvox"));
    // The template's own position and size are in dialog units too, and go through the same
    // conversion as the controls.
    const QRect placement =
        window->Page().PixelRect(dialog.x, dialog.y, dialog.width, dialog.height);
    QCOMPARE(window->pos(), placement.topLeft());
    // The template's size is that of the page alone. The menu bar comes on top of it, so the
    // window is taller than the template says.
    QCOMPARE(window->Page().size(), placement.size());
    // The page begins right under the menu bar, so the toolbar adds no height between the two.
    QCOMPARE(window->Page().y(), window->menuBar()->height());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    // The key icon: bright green ground, the key in red.
    const QImage icon = window->windowIcon().pixmap(QSize(32, 32)).toImage();
    // An icon may give a smaller pixmap than the one asked for, so the size is settled before
    // pixels up to (31, 31) are read.
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.pixel(0, 0), qRgb(0, 255, 0));
    // One pixel of pure red is enough; the shape and place of the key are not compared.
    bool hasRed = false;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) hasRed = hasRed || icon.pixel(x, y) == qRgb(255, 0, 0);
    QVERIFY(hasRed);
  }

  void menuBarFollowsTheMenuTable() {
    const auto window = ShowTestWindow();
    QVERIFY(window);
    const QList<QAction*> menus = window->menuBar()->actions();
    const auto table = ui::MainMenu();
    // The counts are compared first, so that the indices below stay inside both lists. The same
    // holds for the items of each menu.
    QCOMPARE(menus.size(), qsizetype(table.size()));
    for (std::size_t m = 0; m < table.size(); ++m) {
      QCOMPARE(menus[qsizetype(m)]->text(), QString::fromLatin1(table[m].title));
      const QList<QAction*> items = menus[qsizetype(m)]->menu()->actions();
      QCOMPARE(items.size(), qsizetype(table[m].items.size()));
      for (std::size_t i = 0; i < table[m].items.size(); ++i) {
        const ui::MenuItem& item = table[m].items[i];
        QAction* action = items[qsizetype(i)];
        // In the table a null text marks a separator, which is why the text is compared only when
        // there is one.
        QCOMPARE(action->isSeparator(), item.text == nullptr);
        if (item.text) QCOMPARE(action->text(), QString::fromLatin1(item.text));
        QVERIFY(action->isEnabled());
        QVERIFY(!action->isCheckable());
        QVERIFY(action->shortcut().isEmpty());
      }
    }
  }

  void toolbarShowsTheStripImages() {
    const auto window = ShowTestWindow();
    QVERIFY(window);
    QToolBar* toolBar = window->ToolBar();
    QVERIFY(toolBar->isVisible());
    QVERIFY(!toolBar->isMovable());
    QCOMPARE(toolBar->contextMenuPolicy(), Qt::PreventContextMenu);
    QCOMPARE(window->contextMenuPolicy(), Qt::PreventContextMenu);
    QCOMPARE(toolBar->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(toolBar->width(), window->Page().width());
    QVERIFY(toolBar->height() <= window->Page().PixelRect(0, 0, 0, 22).height());

    const QList<QImage> images =
        ToolbarImages(XpmResource(QString::fromLatin1(kToolbarStripResource)));
    // The strip is cut up again here, apart from the window, to have images to compare the buttons
    // with.
    QCOMPARE(images.size(), ui::kToolbarImageCount);
    const QList<QAction*> actions = toolBar->actions();
    const auto entries = ui::ToolbarEntries();
    QCOMPARE(actions.size(), qsizetype(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
      QAction* action = actions[qsizetype(i)];
      QCOMPARE(action->isSeparator(), entries[i].separator);
      // A separator has no image or button to look at.
      if (entries[i].separator) continue;
      QVERIFY(action->toolTip().isEmpty());
      QVERIFY(action->isEnabled());
      const QImage shown =
          action->icon().pixmap(QSize(ui::kToolbarImageWidth, ui::kToolbarImageHeight)).toImage();
      // Images of different formats do not compare equal even when their pixels match, so both are
      // brought to one format first.
      QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
               images[entries[i].image].convertToFormat(QImage::Format_ARGB32));
      QWidget* button = toolBar->widgetForAction(action);
      // Toolbar buttons stay out of the Tab order and leave the focus where it was when clicked.
      QCOMPARE(button->focusPolicy(), Qt::NoFocus);
      QVERIFY(button->toolTip().isEmpty());
    }
    // The Help button shows the eighth image, the question mark.
    QCOMPARE(entries.back().image, ui::kToolbarImageCount - 1);
  }

  void startsWithNothingCheckedAndTheButtonFocused() {
    const auto window = ShowTestWindow();
    QVERIFY(window);
    for (QRadioButton* radio : window->Page().findChildren<QRadioButton*>())
      QVERIFY2(!radio->isChecked(), qPrintable(radio->objectName()));
    // The focus widget belongs to the whole application and is set only while one of its windows
    // is active, which ShowTestWindow has waited for.
    QCOMPARE(QApplication::focusWidget(), window->Page().Control(ui::kGenerateButton));
    QVERIFY(window->Page().Box()->toPlainText().isEmpty());
    // With no radio checked, the engine must still hold the values of a default-constructed
    // GeneratorSettings, so the button works before any choice is made. Comparing field by field
    // lets a failure point at the one that differs.
    const GeneratorSettings initial;
    const GeneratorSettings& now = window->Session().engine.settings;
    QCOMPARE(now.mode, initial.mode);
    QCOMPARE(now.keySet, initial.keySet);
    QCOMPARE(now.length, initial.length);
    QCOMPARE(now.caseChoice, initial.caseChoice);
    QCOMPARE(now.quantity, initial.quantity);
    QCOMPARE(now.randomMethod, initial.randomMethod);
  }

  void outputBoxIsAnEditableWrappingBox() {
    const auto window = ShowTestWindow();
    QVERIFY(window);
    OutputBox* box = window->Page().Box();
    QVERIFY(!box->isReadOnly());
    QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Tab leaves the box instead of typing a tab character; without this the round trip in
    // tabVisitsEveryControlInTemplateOrder would stop here.
    QVERIFY(box->tabChangesFocus());
    QCOMPARE(box->font().weight(), QFont::Bold);
    QCOMPARE(box->font().family(), window->Page().font().family());
    QVERIFY(box->font().styleStrategy() & QFont::PreferNoShaping);  // no ligatures
  }

  void enterOnTheButtonGeneratesAndEscapeDoesNothing() {
    const auto window = ShowTestWindow();
    QVERIFY(window);
    QWidget* button = window->Page().Control(ui::kGenerateButton);
    OutputBox* box = window->Page().Box();
    // Escape is tried on an empty box and again after a batch, since it must neither close the
    // window, as it would a QDialog, nor clear the text.
    QTest::keyClick(button, Qt::Key_Escape);
    QVERIFY(window->isVisible());
    QVERIFY(box->toPlainText().isEmpty());

    QTest::keyClick(button, Qt::Key_Return);
    // No radio was clicked, so default settings and the shared test tick predict the batch
    // exactly.
    const QString batch = BatchFor(GeneratorSettings{});
    QCOMPARE(box->toPlainText(), batch);
    // The default length is 4, and six spaces follow the password: 4 + 6 = 10 characters.
    QCOMPARE(batch.size(), 10);
    QVERIFY(batch.endsWith(QStringLiteral("      ")));
    // The session's engine holds the same count, so the box shows its output whole.
    QCOMPARE(window->Session().engine.outputText.size, 10);

    QTest::keyClick(button, Qt::Key_Escape);
    QVERIFY(window->isVisible());
    QCOMPARE(box->toPlainText(), batch);
  }

  void enterElsewhereDoesNothing() {
    const auto window = ShowTestWindow();
    QVERIFY(window);
    OutputBox* box = window->Page().Box();
    // With text already there, a generated batch and a stray line break would both show up as a
    // change.
    box->setPlainText(QStringLiteral("typed"));
    box->moveCursor(QTextCursor::End);
    // Two radios of different groups, then ID_EDIT. Return and the keypad's Enter are separate
    // keys, so both are sent.
    for (ui::CommandId id : {ui::CommandId{106}, ui::CommandId{126}, ui::ID_EDIT}) {
      QWidget* control = window->Page().Control(id);
      control->setFocus();
      QTest::keyClick(control, Qt::Key_Return);
      QTest::keyClick(control, Qt::Key_Enter);
      QTest::keyClick(control, Qt::Key_Escape);
      QCOMPARE(box->toPlainText(), QStringLiteral("typed"));
      QVERIFY(window->isVisible());
    }
    for (QRadioButton* radio : window->Page().findChildren<QRadioButton*>())
      QVERIFY(!radio->isChecked());
    // Zero shows that no batch was made in the engine either, whatever the box displays.
    QCOMPARE(window->Session().engine.outputText.size, 0);
  }

  void tabVisitsEveryControlInTemplateOrder() {
    const auto window = ShowTestWindow();
    QVERIFY(window);
    const QList<QWidget*> stops = TemplateTabStops(*window);
    QCOMPARE(stops.size(), 2 + 47);  // the button, the box and every radio
    // Checking a radio must not take its group's others out of the order.
    qobject_cast<QRadioButton*>(window->Page().Control(126))->click();
    // The focus starts on stops[0], so the first Tab must reach stops[1]. With 49 stops the last
    // round has i = 49, and 49 % 49 = 0 checks the wrap back to the start.
    for (qsizetype i = 1; i <= stops.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), stops[i % stops.size()]);
    }
    // Going back from stops[0], the first step wraps to stops[48], and the loop ends on stops[0]
    // again.
    for (qsizetype i = stops.size() - 1; i >= 0; --i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
      QCOMPARE(QApplication::focusWidget(), stops[i]);
    }
  }

  // Each row gives the focused radio, the key, the radio that must end up checked, and the two
  // settings expected afterwards.
  void arrowKeysMoveWithinTheGroupAndCheck_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("randomMethod");
    // For radios 120 to 136 in these rows the length is the id less 116: 121 gives 5, 126 gives 10
    // and 136 gives 20.
    QTest::newRow("down") << 120 << int(Qt::Key_Down) << 121 << 5 << 51;
    QTest::newRow("right") << 125 << int(Qt::Key_Right) << 126 << 10 << 51;
    QTest::newRow("up") << 121 << int(Qt::Key_Up) << 120 << 4 << 51;
    QTest::newRow("left wraps to the last") << 120 << int(Qt::Key_Left) << 136 << 20 << 51;
    QTest::newRow("down wraps to the first") << 136 << int(Qt::Key_Down) << 120 << 4 << 51;
    // Moving from 106 to 107 changes the random method from 51 to 52, while the length stays at
    // its default of 4.
    QTest::newRow("other group") << 106 << int(Qt::Key_Down) << 107 << 4 << 52;
  }

  void arrowKeysMoveWithinTheGroupAndCheck() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    QFETCH(int, length);
    QFETCH(int, randomMethod);
    const auto window = ShowTestWindow();
    QVERIFY(window);
    auto* quantity = ControlOf<QRadioButton>(*window, 151);
    // A radio from a third group is checked first, to show at the end that arrow keys leave other
    // groups alone.
    quantity->click();
    QWidget* start = window->Page().Control(ui::CommandId(from));
    start->setFocus();  // focus alone checks nothing
    QVERIFY(!qobject_cast<QRadioButton*>(start)->isChecked());
    QTest::keyClick(start, Qt::Key(key));
    auto* target = ControlOf<QRadioButton>(*window, ui::CommandId(to));
    QCOMPARE(QApplication::focusWidget(), target);
    QVERIFY(target->isChecked());
    QVERIFY(quantity->isChecked());
    // The settings must follow as well: an arrow key that only moved the check mark would leave
    // the engine with the old choice.
    QCOMPARE(window->Session().engine.settings.length, length);
    QCOMPARE(window->Session().engine.settings.randomMethod, randomMethod);
    QCOMPARE(window->Session().engine.settings.quantity, 24);
  }

  void eachGroupIsExclusiveOnItsOwn() {
    const auto window = ShowTestWindow();
    QVERIFY(window);
    auto* quantity = ControlOf<QRadioButton>(*window, 151);
    // Clicks 151, then 120, then 126. The last two share a group, so 126 takes the check from 120,
    // while 151 keeps its own.
    QTest::mouseClick(quantity, Qt::LeftButton);
    QTest::mouseClick(ControlOf<QRadioButton>(*window, 120), Qt::LeftButton);
    QTest::mouseClick(ControlOf<QRadioButton>(*window, 126), Qt::LeftButton);
    QVERIFY(ControlOf<QRadioButton>(*window, 126)->isChecked());
    QVERIFY(!ControlOf<QRadioButton>(*window, 120)->isChecked());
    QVERIFY(quantity->isChecked());
    for (const ui::DialogControl& control : ui::DialogControls()) {
      if (control.kind != ui::ControlKind::Radio) continue;
      // Over the whole table just these two may be checked, which also catches a radio put in the
      // wrong group.
      const bool checked = control.id == 126 || control.id == 151;
      QCOMPARE(ControlOf<QRadioButton>(*window, control.id)->isChecked(), checked);
      // The button group is looked up by the id of the group box that the table assigns to the
      // radio.
      QCOMPARE(ControlOf<QRadioButton>(*window, control.id)->group(),
               window->Page().Groups().Group(ui::GroupBoxOf(control.id)));
    }
  }

  void resizingMovesNothing() {
    const auto window = ShowTestWindow();
    QVERIFY(window);
    const QList<QRect> before = ChildGeometries(window->Page());
    // Both sizes are worked out before the loop starts, so the second is half the original size
    // and not half the doubled one.
    for (const QSize size : {window->size() * 2, window->size() / 2}) {
      window->resize(size);
      // The window system may apply a new size later, so the comparison is retried until it holds
      // or times out.
      QTRY_COMPARE(window->size(), size);
      QCOMPARE(ChildGeometries(window->Page()), before);
    }
  }

  void closingEndsTheWindow_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("File > Exit") << QStringLiteral("exit");
    QTest::newRow("close button") << QStringLiteral("close");
    QTest::newRow("Alt+F4") << QStringLiteral("alt+f4");
  }

  void closingEndsTheWindow() {
    QFETCH(QString, how);
    const auto window = ShowTestWindow();
    QVERIFY(window);
    // The exit row sends the command word straight to Dispatch without opening the menu. The
    // Alt+F4 row delivers the key to the window itself, so the window manager plays no part.
    if (how == QStringLiteral("exit"))
      window->Dispatch(ui::CommandWord(ui::kExit));
    else if (how == QStringLiteral("close"))
      window->close();
    else
      QTest::keyClick(window.get(), Qt::Key_F4, Qt::AltModifier);
    // The pointer still owns the window after it closes, so closing must hide it and not delete
    // it.
    QVERIFY(!window->isVisible());  // the end of the run; the real program is tried from outside
  }
};

}  // namespace kelvox::qt::test

// Creates the QApplication that widgets need, then runs the slots. The .moc file comes after the
// class because a Q_OBJECT class defined in a .cpp file needs its generated code included there.
QTEST_MAIN(kelvox::qt::test::WindowTest)
#include "window_test.moc"
