// Every text of the dialog drawn whole inside its control, with the fonts a
// Debian desktop has and at the usual scale factors (the ctest entries run
// this program with QT_SCALE_FACTOR 1, 1.5 and 2, under the X display); the
// group boxes' titles on their frames, enclosing their radios, unless the
// user chose a style; and the pixels of a few controls worked out by hand
// from known base units.
#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTest>
#include <map>
#include <memory>
#include <vector>

#include "ui/core/dialog_layout.h"
#include "ui/qt/dialog_font.h"
#include "ui/qt/group_box_style.h"
#include "ui/qt/main_window.h"

namespace kelvox::qt::test {

namespace {

constexpr int kSkipped = 77;  // ctest's SKIP_RETURN_CODE

const char* const kFonts[] = {"DejaVu Sans", "Liberation Sans"};

// Where the style draws the control's text, in the control's coordinates.
QRect TextArea(QWidget* widget) {
  QStyle* style = widget->style();
  if (auto* box = qobject_cast<QGroupBox*>(widget))
    return GroupBoxPart(*box, QStyle::SC_GroupBoxLabel);
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<QRadioButton*>(button);
    return style->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
  }
  return widget->contentsRect();  // a label
}

// Where the text starts across `area` as the styles draw it: from the left,
// or centred for a button or a group title.
int TextLeft(int advance, const QRect& area, bool centred) {
  return centred ? area.left() + (area.width() - advance) / 2 : area.left();
}

// The text's ink, from `left` and centred down `area`.
QRect InkOf(const QString& text, const QFontMetrics& metrics, const QRect& area, int left) {
  const int baseline = area.top() + (area.height() - metrics.height()) / 2 + metrics.ascent();
  return metrics.tightBoundingRect(text).translated(left, baseline);
}

QString TextOf(QWidget* widget) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* box = qobject_cast<QGroupBox*>(widget)) return box->title();
  return qobject_cast<QLabel*>(widget)->text();
}

QRect TableRect(const ui::DialogControl& control) {
  return {control.x, control.y, control.width, control.height};
}

QString Describe(const QRect& r) {
  return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

class TextFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    for (const char* family : kFonts)
      QVERIFY2(QFontDatabase::families().contains(QString::fromLatin1(family)), family);
  }

  // Controls x fonts; the scale factor is the ctest entry's.
  void everyTextFitsItsControl_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("id");
    for (const char* family : kFonts)
      for (const ui::DialogControl& control : ui::DialogControls())
        if (control.kind != ui::ControlKind::OutputBox)
          QTest::newRow(qPrintable(QStringLiteral("%1 %2 \"%3\"")
                                       .arg(QString::fromLatin1(family))
                                       .arg(control.id)
                                       .arg(QString::fromLatin1(control.text))))
              << QString::fromLatin1(family) << int(control.id);
  }

  void everyTextFitsItsControl() {
    QFETCH(QString, family);
    QFETCH(int, id);
    const MainWindow& window = WindowIn(family);
    QWidget* widget = window.Page().Control(ui::CommandId(id));
    const QString text = TextOf(widget);
    const QFontMetrics metrics = widget->fontMetrics();
    const QRect area = TextArea(widget);
    const bool centred = qobject_cast<QPushButton*>(widget) || qobject_cast<QGroupBox*>(widget);
    const int advance = metrics.horizontalAdvance(text);
    const int left = TextLeft(advance, area, centred);
    const QRect ink = InkOf(text, metrics, area, left);
    const QString report = QStringLiteral("text %1 wide from %2, ink %3, text area %4, control %5")
                               .arg(advance)
                               .arg(left)
                               .arg(Describe(ink), Describe(area), Describe(widget->rect()));
    QVERIFY2(advance <= area.width(), qPrintable(report));
    QVERIFY2(left >= 0 && left + advance <= widget->width(), qPrintable(report));
    QVERIFY2(widget->rect().contains(ink), qPrintable(report));
  }

  // Controls that the table keeps apart stay apart in pixels.
  void noControlOverlapsAnotherKeptApart_data() {
    QTest::addColumn<QString>("family");
    for (const char* family : kFonts) QTest::newRow(family) << QString::fromLatin1(family);
  }

  void noControlOverlapsAnotherKeptApart() {
    QFETCH(QString, family);
    const MainWindow& window = WindowIn(family);
    const auto controls = ui::DialogControls();
    for (const ui::DialogControl& a : controls)
      for (const ui::DialogControl& b : controls) {
        if (&a == &b || TableRect(a).intersects(TableRect(b))) continue;
        const QRect pa = window.Page().Control(a.id)->geometry();
        const QRect pb = window.Page().Control(b.id)->geometry();
        QVERIFY2(!pa.intersects(pb), qPrintable(QStringLiteral("%1 %2 and %3 %4")
                                                    .arg(a.id)
                                                    .arg(Describe(pa))
                                                    .arg(b.id)
                                                    .arg(Describe(pb))));
      }
  }

  // Under the default style each title stands on its frame's top line and
  // the frame encloses the group's radios.
  void groupTitlesStandOnFramesThatEncloseTheirRadios() {
    const MainWindow& window = WindowIn(QString::fromLatin1(kFonts[0]));
    for (const ui::DialogControl& control : ui::DialogControls()) {
      if (control.kind != ui::ControlKind::Radio) continue;
      auto* box = qobject_cast<QGroupBox*>(window.Page().Control(ui::GroupBoxOf(control.id)));
      const auto part = [&](QStyle::SubControl sub) {
        return GroupBoxPart(*box, sub).translated(box->pos());
      };
      const QRect frame = part(QStyle::SC_GroupBoxFrame);
      const QRect title = part(QStyle::SC_GroupBoxLabel);
      const QRect radio = window.Page().Control(control.id)->geometry();
      QVERIFY2(frame.contains(radio), qPrintable(QStringLiteral("radio %1 %2, frame %3")
                                                     .arg(control.id)
                                                     .arg(Describe(radio), Describe(frame))));
      QVERIFY2(
          qAbs(title.center().y() - frame.top()) <= 1,
          qPrintable(QStringLiteral("title %1, frame %2").arg(Describe(title), Describe(frame))));
      QVERIFY(title.left() > frame.left() && title.right() < frame.right());
    }
  }

  // A style the user chose draws the group boxes itself.
  void aStyleTheUserChoseKeepsItsGroupBoxes() {
    const struct {
      std::vector<const char*> arguments;
      bool chosen;
    } kCases[] = {
        {{"kelvox"}, false},
        {{"kelvox", "-style", "Windows"}, true},
        {{"kelvox", "-style=Windows"}, true},
        {{"kelvox", "--style", "Windows"}, true},
        {{"kelvox", "--style=Windows"}, true},
        {{"kelvox", "-stylesheet", "a.qss"}, false},
    };
    for (const auto& c : kCases) {
      std::vector<char*> argv;
      for (const char* argument : c.arguments) argv.push_back(const_cast<char*>(argument));
      QCOMPARE(UserChoseStyle(int(argv.size()), argv.data()), c.chosen);
    }
    qputenv("QT_STYLE_OVERRIDE", "Windows");
    char program[] = "kelvox";
    char* alone[] = {program};
    QVERIFY(UserChoseStyle(1, alone));
    qunsetenv("QT_STYLE_OVERRIDE");

    MainWindow window(GroupBoxLook::UserStyle);
    for (auto* box : window.Page().findChildren<QGroupBox*>())
      QCOMPARE(box->style(), QApplication::style());
    const MainWindow& dialogLook = WindowIn(QString::fromLatin1(kFonts[0]));
    for (auto* box : dialogLook.Page().findChildren<QGroupBox*>())
      QVERIFY(qobject_cast<GroupBoxStyle*>(box->style()));
  }

  // DejaVu Sans Bold at 8 points on a 96 dpi screen: the 52 letters are 416
  // pixels wide (8 on average) and a line 13 high. The widest text for its
  // control, "Linear Congruential Method" in 92 units, then widens the unit
  // to 9 pixels per 4 units. The edges follow by hand: x * 9 / 4 across,
  // y * 13 / 8 down, halves rounded away from zero.
  void pixelsFromKnownBaseUnits() {
    if (qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")) != QStringLiteral("1"))
      QSKIP("worked out for the scale factor 1");
    const MainWindow& window = WindowIn(QStringLiteral("DejaVu Sans"));
    const ui::DialogBaseUnits measured = DialogBaseUnitsOf(window.Page().font());
    QCOMPARE(measured.averageCharWidth, 8);
    QCOMPARE(measured.charHeight, 13);
    QCOMPARE(window.Page().BaseUnits().averageCharWidth, 9);
    QCOMPARE(window.Page().BaseUnits().charHeight, 13);
    const struct {
      ui::CommandId id;
      QRect pixels;
    } kControls[] = {
        // 66..208 across, 134..149 down: 148.5..468, 217.75..242.125
        {101, {149, 218, 319, 24}},
        // 12..104, 42..54: 27..234, 68.25..87.75
        {106, {27, 68, 207, 20}},
        // 0..271, 112..132: 0..609.75, 182..214.5
        {119, {0, 182, 610, 33}},
        // 252..268, 122..129: 567..603, 198.25..209.625
        {136, {567, 198, 36, 12}},
        // 248..266, 98..106: 558..598.5, 159.25..172.25
        {158, {558, 159, 41, 13}},
    };
    for (const auto& control : kControls)
      QCOMPARE(window.Page().Control(control.id)->geometry(), control.pixels);
  }

 private:
  // One window a font, made with that font as the application's.
  const MainWindow& WindowIn(const QString& family) {
    std::unique_ptr<MainWindow>& window = windows_[family];
    if (!window) {
      QApplication::setFont(QFont(family));
      window = std::make_unique<MainWindow>();
      window->show();
      if (!QTest::qWaitForWindowExposed(window.get())) qWarning("the window was not shown");
    }
    [&] { QCOMPARE(window->Page().font().family(), family); }();
    return *window;
  }

  std::map<QString, std::unique_ptr<MainWindow>> windows_;
};

}  // namespace kelvox::qt::test

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return kelvox::qt::test::kSkipped;
  QApplication application(argc, argv);
  kelvox::qt::test::TextFitTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "text_fit_test.moc"
