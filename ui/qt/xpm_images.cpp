/*
 * Turns XPM text into Qt images: a resource's bytes go through the core parser to an indexed
 * image, which is copied into a QImage with the same palette. A resource that cannot be opened or
 * parsed ends as a null image. The toolbar strip is then cut into equal tiles.
 */
#include "ui/qt/xpm_images.h"

#include <QFile>

#include "ui/core/standard_palette.h"
#include "ui/core/toolbar.h"

namespace kelvox::qt {

namespace {

QRgb ToQRgb(const ui::Rgb& colour) {
  return qRgb(colour.red, colour.green, colour.blue);
}

QImage ToQImage(const ui::IndexedImage& image) {
  QImage result(image.width, image.height, QImage::Format_Indexed8);
  QList<QRgb> colours;
  for (const ui::Rgb& colour : image.palette) colours.append(ToQRgb(colour));
  // The colours must be set before the pixels, as setPixel refuses an index outside the table.
  result.setColorTable(colours);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      result.setPixel(x, y, image.pixels[static_cast<std::size_t>(y * image.width + x)]);
  return result;
}

}  // namespace

QImage ImageFromXpm(const QByteArray& xpmText) {
  const std::optional<ui::IndexedImage> image =
      ui::ParseXpm(std::string_view(xpmText.constData(), static_cast<std::size_t>(xpmText.size())));
  return image ? ToQImage(*image) : QImage();
}

QImage XpmResource(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QImage();
  return ImageFromXpm(file.readAll());
}

QList<QImage> ToolbarImages(const QImage& strip) {
  const QRgb background = ToQRgb(ui::kStandardPalette[ui::kSilver]);
  QList<QImage> images;
  for (int n = 0; n < ui::kToolbarImageCount; ++n) {
    // An indexed image takes palette indices in setPixel; ARGB32 takes colours with alpha, which
    // the clearing below needs.
    QImage image =
        strip.copy(n * ui::kToolbarImageWidth, 0, ui::kToolbarImageWidth, ui::kToolbarImageHeight)
            .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == background) image.setPixel(x, y, qRgba(0, 0, 0, 0));
    images.append(image);
  }
  return images;
}

}  // namespace kelvox::qt
