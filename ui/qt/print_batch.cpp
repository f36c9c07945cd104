#include "ui/qt/print_batch.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/core/texts.h"
#include "ui/qt/print_layout.h"

namespace kelvox::qt {

namespace {

// Lines from the top of the printable area, each centred across its width.
void DrawBatch(QPainter& painter, const QRectF& area, const QString& text) {
  QFont font = QApplication::font();
  font.setStyleStrategy(QFont::PreferNoShaping);  // every character a glyph of its own
  const PrintLayout layout = LayOutForPage(text, font, area, painter.device());
  painter.setFont(layout.font);
  qreal top = area.top();
  for (const QString& line : layout.lines) {
    painter.drawText(QRectF(area.left(), top, area.width(), layout.lineHeight),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, line);
    top += layout.lineHeight;
  }
}

// Qt creates a print-to-file output as the umask allows, mostly readable by
// everyone. A new output file is made here first, owner-only as a saved file
// is, so the passwords are never in a file others may read; Qt then writes
// into it and keeps its mode. An existing file keeps its permissions, as a
// replaced saved file does.
void CreateOwnerOnly(const QString& fileName) {
  const int fd = ::open(QFile::encodeName(fileName).constData(),
                        O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
}

}  // namespace

void PrintBatch(QWidget* parent, QByteArrayView text) {
  QPrinter printer(QPrinter::HighResolution);  // the default printer, its own settings
  printer.setDocName(QString::fromLatin1(ui::kPrintJobName));
  QPrintDialog dialog(&printer, parent);
  // The setup form: printer, paper and orientation; no page range, selection
  // or collation.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  if (dialog.exec() != QDialog::Accepted) return;
  if (!printer.outputFileName().isEmpty()) CreateOwnerOnly(printer.outputFileName());

  QPainter painter;
  if (!painter.begin(&printer)) return;
  // The painter's origin is the corner of the printable area.
  DrawBatch(painter, QRectF(0, 0, printer.width(), printer.height()),
            QString::fromLatin1(text.data(), text.size()));
  painter.end();
}

}  // namespace kelvox::qt
