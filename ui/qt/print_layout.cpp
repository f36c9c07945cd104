/*
 * Lays text out for one page by trial: LayOutForPage wraps it at the current font size, has Fits
 * check the lines against the area, and shrinks the font by a tenth until they fit or the next
 * size would fall below one point. Metrics are rebuilt on each pass, since both the breaks and the
 * line height depend on the size.
 */
#include "ui/qt/print_layout.h"

#include <QFontMetricsF>
#include <QRegularExpression>

namespace kelvox::qt {

namespace {

constexpr qreal kShrinkFactor = 0.9;
constexpr qreal kSmallestPointSize = 1.0;

QString WithoutTrailingSpaces(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text[end - 1] == u' ') --end;
  return text.left(end);
}

// Each password with the spaces that follow it.
QStringList Words(const QString& text) {
  static const QRegularExpression word(QStringLiteral("[^ ]+ *"));
  QStringList words;
  for (const QRegularExpressionMatch& match : word.globalMatch(text))
    words.append(match.captured());
  return words;
}

bool Fits(const QStringList& lines, const QFontMetricsF& metrics, const QRectF& area) {
  if (lines.size() * metrics.lineSpacing() > area.height()) return false;
  for (const QString& line : lines)
    if (metrics.horizontalAdvance(line) > area.width()) return false;
  return true;
}

}  // namespace

QStringList WrapBetweenPasswords(const QString& text, const QFontMetricsF& metrics, qreal width) {
  QStringList lines;
  QString line;
  for (const QString& word : Words(text)) {
    const QString longer = line + word;
    // Trailing spaces are not measured, so they force no break. A password wider than the page
    // still gets a line of its own, which Fits then rejects.
    if (!line.isEmpty() && metrics.horizontalAdvance(WithoutTrailingSpaces(longer)) > width) {
      lines.append(WithoutTrailingSpaces(line));
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.isEmpty()) lines.append(WithoutTrailingSpaces(line));
  return lines;
}

PrintLayout LayOutForPage(const QString& text, QFont font, const QRectF& area,
                          QPaintDevice* device) {
  for (;;) {
    const QFontMetricsF metrics(font, device);
    QStringList lines = WrapBetweenPasswords(text, metrics, area.width());
    // From 10 points this gives 9, then 8.1. A font sized in pixels reports -1 and is returned
    // after one pass.
    const qreal smaller = font.pointSizeF() * kShrinkFactor;
    if (Fits(lines, metrics, area) || smaller < kSmallestPointSize)
      return {font, std::move(lines), metrics.lineSpacing()};
    font.setPointSizeF(smaller);
  }
}

}  // namespace kelvox::qt
