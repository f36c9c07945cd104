// Build tool: draws the desktop's icons from the window's one XPM icon, as
// OUTPUT/hicolor/NxN/apps/kelvox.png for every size N given.
// Usage: kelvox-icon-png ICON.xpm OUTPUT SIZE...
//
// The icon is pixel art, so it is only ever scaled by whole factors: up by
// the largest factor that fits the size (every pixel a square block), down
// by 2 (every 2 x 2 block averaged) for the sizes below its own; a size
// that is no multiple is centred on a transparent ground.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

#include "ui/qt/xpm_images.h"

namespace {

QImage HalfSize(const QImage& image) {
  QImage half(image.width() / 2, image.height() / 2, QImage::Format_ARGB32);
  for (int y = 0; y < half.height(); ++y)
    for (int x = 0; x < half.width(); ++x) {
      int red = 0, green = 0, blue = 0, alpha = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          const QRgb pixel = image.pixel(2 * x + dx, 2 * y + dy);
          red += qRed(pixel);
          green += qGreen(pixel);
          blue += qBlue(pixel);
          alpha += qAlpha(pixel);
        }
      half.setPixel(x, y, qRgba((red + 2) / 4, (green + 2) / 4, (blue + 2) / 4, (alpha + 2) / 4));
    }
  return half;
}

QImage IconOfSize(const QImage& source, int size) {
  QImage art = source.convertToFormat(QImage::Format_ARGB32);
  while (art.width() > size) art = HalfSize(art);
  const int factor = size / art.width();
  art = art.scaled(art.width() * factor, art.height() * factor, Qt::IgnoreAspectRatio,
                   Qt::FastTransformation);
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.drawImage((size - art.width()) / 2, (size - art.height()) / 2, art);
  return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s ICON.xpm OUTPUT SIZE...\n", argv[0]);
    return 2;
  }
  QFile source(QFile::decodeName(argv[1]));
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  const QImage image = kelvox::qt::ImageFromXpm(source.readAll());
  if (image.isNull()) {
    std::fprintf(stderr, "%s: %s is no XPM image\n", argv[0], argv[1]);
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size <= 0) {
      std::fprintf(stderr, "%s: %s is no size\n", argv[0], argv[i]);
      return 2;
    }
    const QString folder =
        QStringLiteral("%1/hicolor/%2x%2/apps").arg(QFile::decodeName(argv[2])).arg(size);
    const QString file = folder + QStringLiteral("/kelvox.png");
    if (!QDir().mkpath(folder) || !IconOfSize(image, size).save(file, "PNG")) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
      return 1;
    }
  }
  return 0;
}
