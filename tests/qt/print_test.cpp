// Printing through the real print dialog to a PDF file, read back with
// poppler's pdfinfo and pdftotext.
#include <sys/stat.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "tests/qt/dialog_steps.h"
#include "tests/qt/window_harness.h"
#include "ui/qt/print_layout.h"

namespace kelvox::qt::test {

namespace {

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000)) return QStringLiteral("<%1 did not finish>").arg(program);
  return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfInfo(const QString& pdf, const char* field) {
  const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(QString::fromLatin1(field)),
                                QRegularExpression::MultilineOption);
  return line.match(Run(QStringLiteral("pdfinfo"), {pdf})).captured(1).trimmed();
}

QStringList Words(const QString& text) {
  return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

QComboBox* PrinterChoice(QPrintDialog* dialog) {
  return dialog->findChild<QComboBox*>(QStringLiteral("printers"));
}

QLineEdit* OutputFileField(QPrintDialog* dialog) {
  return dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
}

// Chooses the PDF file printer and names the file.
void ChoosePdf(QPrintDialog* dialog, const QString& pdf) {
  QComboBox* printers = PrinterChoice(dialog);
  printers->setCurrentIndex(printers->count() - 1);  // "Print to File (PDF)" comes last
  QVERIFY(printers->currentText().contains(QStringLiteral("PDF")));
  OutputFileField(dialog)->setText(pdf);
}

ModalScript::Step PrintToPdf(const QString& pdf) {
  return On<QPrintDialog>([pdf](QPrintDialog* dialog) {
    ChoosePdf(dialog, pdf);
    QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
  });
}

ModalScript::Step CancelPrint(std::function<void(QPrintDialog*)> check = {}) {
  return On<QPrintDialog>([check = std::move(check)](QPrintDialog* dialog) {
    if (check) check(dialog);
    QTimer::singleShot(0, dialog, &QDialog::reject);
  });
}

struct WordBox {
  QString text;
  qreal xMin, yMin, xMax, yMax;
};

// pdftotext -bbox: the page's size and every word's box, in points.
QList<WordBox> WordBoxes(const QString& pdf, QSizeF& page) {
  const QString html =
      Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  const QRegularExpressionMatch size =
      QRegularExpression(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""))
          .match(html);
  page = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
  QList<WordBox> words;
  const QRegularExpression word(
      QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                     "yMax=\"([\\d.]+)\">([^<]*)</word>"));
  for (const QRegularExpressionMatch& match : word.globalMatch(html))
    words.append({match.captured(5), match.captured(1).toDouble(), match.captured(2).toDouble(),
                  match.captured(3).toDouble(), match.captured(4).toDouble()});
  return words;
}

}  // namespace

class PrintTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = ShowTestWindow();
    QVERIFY(window_);
    QVERIFY(folder_.emplace().isValid());
  }

  void cleanup() {
    window_.reset();
    folder_.reset();
  }

  // 40 passwords of 20 characters with symbols: one page named "Kelvox"
  // holding every password whole, in order, centred inside the page.
  void theLargestBatchFitsOnOnePage() {
    for (ui::CommandId id : {158, 136, 112, 117}) ControlOf<QRadioButton>(*window_, id)->click();
    Generate();
    window_->Dispatch(ui::CommandWord(ui::kClear));  // printing uses the batch, not the box
    const QString pdf = folder_->filePath(QStringLiteral("large.pdf"));
    QCOMPARE(PrintWith({PrintToPdf(pdf)}), QString());

    QCOMPARE(PdfInfo(pdf, "Pages"), QStringLiteral("1"));
    QCOMPARE(PdfInfo(pdf, "Title"), QStringLiteral("Kelvox"));
    const QStringList passwords =
        Words(QString::fromLatin1(window_->Session().engine.outputText.text));
    QCOMPARE(passwords.size(), 40);
    QSizeF page;
    const QList<WordBox> words = WordBoxes(pdf, page);
    QCOMPARE(words.size(), 40);
    for (const WordBox& word : words) {
      QVERIFY(word.xMin >= 0 && word.xMax <= page.width());
      QVERIFY(word.yMin >= 0 && word.yMax <= page.height());
    }
    QCOMPARE(Words(Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})), passwords);

    // Each line is centred: its left and right gaps are alike.
    const qreal lineTop = words.first().yMin;
    qreal left = page.width(), right = 0;
    for (const WordBox& word : words) {
      if (qAbs(word.yMin - lineTop) > 1) break;
      left = qMin(left, word.xMin);
      right = qMax(right, word.xMax);
    }
    QVERIFY2(qAbs((left + right) / 2 - page.width() / 2) < page.width() * 0.05,
             qPrintable(QStringLiteral("%1..%2 of %3").arg(left).arg(right).arg(page.width())));
  }

  // A print-to-file output holds the passwords: like a saved file, only its
  // owner may read it, whatever the umask would allow.
  void aFileOutputIsTheOwnersOnly() {
    Generate();
    const QString pdf = folder_->filePath(QStringLiteral("owner-only.pdf"));
    const mode_t umaskBefore = ::umask(022);
    const QString result = PrintWith({PrintToPdf(pdf)});
    ::umask(umaskBefore);
    QCOMPARE(result, QString());
    QCOMPARE(PdfInfo(pdf, "Pages"), QStringLiteral("1"));
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(pdf).constData(), &status), 0);
    QCOMPARE(int(status.st_mode & 07777), 0600);
  }

  void beforeAnyBatchOneBlankPage() {
    const QString pdf = folder_->filePath(QStringLiteral("blank.pdf"));
    QCOMPARE(PrintWith({PrintToPdf(pdf)}), QString());
    QCOMPARE(PdfInfo(pdf, "Pages"), QStringLiteral("1"));
    QVERIFY(Words(Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})).isEmpty());
  }

  // The dialog applies its choices only when confirmed, so a job started
  // after a cancel would go to the default printer, not to the file chosen
  // here; on a machine without printers starting it fails with the
  // painter's warning, which fails the test.
  void cancellingPrintsNothing() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^QPainter::begin")));
    Generate();
    const QString pdf = folder_->filePath(QStringLiteral("cancelled.pdf"));
    QCOMPARE(PrintWith({CancelPrint([&](QPrintDialog* dialog) {
               // The setup form: no page range, selection or collation.
               QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintPageRange));
               QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintSelection));
               QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintCollateCopies));
               QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintCurrentPage));
               ChoosePdf(dialog, pdf);  // where a print would go
             })}),
             QString());
    QVERIFY(QDir(folder_->path()).isEmpty());
  }

  // Nothing of one Print is kept for the next.
  void theNextPrintStartsAfresh() {
    Generate();
    int defaultPrinter = -1;
    QCOMPARE(PrintWith({CancelPrint([&](QPrintDialog* dialog) {
               defaultPrinter = PrinterChoice(dialog)->currentIndex();
             })}),
             QString());
    const QString pdf = folder_->filePath(QStringLiteral("first.pdf"));
    QCOMPARE(PrintWith({PrintToPdf(pdf)}), QString());
    QCOMPARE(PrintWith({CancelPrint([&](QPrintDialog* dialog) {
               QVERIFY(OutputFileField(dialog)->text() != pdf);
               QCOMPARE(PrinterChoice(dialog)->currentIndex(), defaultPrinter);
             })}),
             QString());
  }

  // Lines break only between passwords, whatever characters they hold.
  void linesBreakOnlyBetweenPasswords() {
    const QString text =
        QStringLiteral("ab-cd/ef      (gh)ij!k      l-m-n-o-p      qr?st;uv      ");
    const QFontMetricsF metrics(QFont(QStringLiteral("DejaVu Sans"), 10));
    const QStringList pairs = {QStringLiteral("ab-cd/ef      (gh)ij!k"),
                               QStringLiteral("l-m-n-o-p      qr?st;uv")};
    const qreal twoWide =
        qMax(metrics.horizontalAdvance(pairs[0]), metrics.horizontalAdvance(pairs[1]));
    QCOMPARE(WrapBetweenPasswords(text, metrics, twoWide), pairs);
    QCOMPARE(WrapBetweenPasswords(text, metrics, 1).size(), 4);  // one a line, never split
    QVERIFY(WrapBetweenPasswords(QString(), metrics, 100).isEmpty());
  }

 private:
  void Generate() { window_->Dispatch(ui::CommandWord(ui::kGenerate)); }

  QString PrintWith(std::vector<ModalScript::Step> steps) {
    return RunWithDialogs([this] { window_->Dispatch(ui::CommandWord(ui::kPrint)); },
                          std::move(steps));
  }

  std::unique_ptr<MainWindow> window_;
  std::optional<QTemporaryDir> folder_;
};

}  // namespace kelvox::qt::test

QTEST_MAIN(kelvox::qt::test::PrintTest)
#include "print_test.moc"
