// Laying the batch out on the page: lines of whole passwords, broken only
// between passwords, centred, in a font small enough for the whole batch to
// fit the page's printable area.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace kelvox::qt {

struct PrintLayout {
  QFont font;
  QStringList lines;  // each without the spaces that end it
  qreal lineHeight = 0;
};

// Fills lines greedily: a password joins the line, with the spaces before it,
// while the line stays within `width`.
QStringList WrapBetweenPasswords(const QString& text, const QFontMetricsF& metrics, qreal width);

// The lines of `text` in `font`, or in the largest smaller size that fits
// the whole text into `area` on `device`.
PrintLayout LayOutForPage(const QString& text, QFont font, const QRectF& area,
                          QPaintDevice* device);

}  // namespace kelvox::qt
