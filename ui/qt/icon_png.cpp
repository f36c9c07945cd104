// Build tool: writes the window's XPM icon as the PNG that desktops look up.
// Usage: kelvox-icon-png ICON.xpm OUTPUT.png
#include <QFile>
#include <QImage>
#include <cstdio>

#include "ui/qt/xpm_images.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s ICON.xpm OUTPUT.png\n", argv[0]);
    return 2;
  }
  QFile source(QFile::decodeName(argv[1]));
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  const QImage image = kelvox::qt::ImageFromXpm(source.readAll());
  if (image.isNull() || !image.save(QFile::decodeName(argv[2]), "PNG")) {
    std::fprintf(stderr, "%s: cannot convert %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
