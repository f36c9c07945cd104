#include "ui/qt/dialog_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include "ui/core/dialog_layout.h"

namespace kelvox::qt {

namespace {

constexpr char kAllLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Qt's weights run from 100 to 900 as the template's do.
QFont::Weight WeightOf(int templateWeight) {
  return static_cast<QFont::Weight>(templateWeight);
}

}  // namespace

QFont DialogFont() {
  const ui::DialogFont& font = ui::kMainDialog.font;
  const QString face = QString::fromLatin1(font.face);
  const QString family =
      QFontDatabase::families().contains(face) ? face : QApplication::font().family();
  QFont dialogFont(family, font.points, WeightOf(font.weight));
  // Text as the dialog manager draws it, without ligatures or kerning: every
  // character of a password shows on its own.
  dialogFont.setStyleStrategy(QFont::PreferNoShaping);
  return dialogFont;
}

ui::DialogBaseUnits DialogBaseUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  return {ui::AverageCharWidth(metrics.horizontalAdvance(QString::fromLatin1(kAllLetters))),
          metrics.height()};
}

}  // namespace kelvox::qt
