// The window's images, read from their XPM sources built into the program.
#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include "ui/core/xpm_image.h"

namespace kelvox::qt {

// A null image when the text is not a well-formed XPM.
QImage ImageFromXpm(const QByteArray& xpmText);

// The XPM resource at `path` (e.g. ":/images/key.xpm") as an image.
QImage XpmResource(const QString& path);

// The toolbar's images cut from the strip, the silver background made
// transparent so that the buttons show their own face colour.
QList<QImage> ToolbarImages(const QImage& strip);

inline constexpr char kToolbarStripResource[] = ":/images/toolbar.xpm";
inline constexpr char kIconResource[] = ":/images/key.xpm";

}  // namespace kelvox::qt
