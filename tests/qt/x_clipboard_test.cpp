// The editing commands through the real X clipboard, read and written from
// outside the program with xclip.
#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QTest>

#include "tests/qt/window_harness.h"
#include "ui/qt/clipboard_hint.h"

namespace kelvox::qt::test {

namespace {

constexpr int kSkipped = 77;  // ctest's SKIP_RETURN_CODE
constexpr int kTimeoutMs = 10000;

QStringList ClipboardArguments(const char* direction, const QString& target) {
  return {QString::fromLatin1(direction), QStringLiteral("-selection"), QStringLiteral("clipboard"),
          QStringLiteral("-t"), target};
}

// What xclip reads from the clipboard in `target`. This process serves the
// clipboard, so its event loop runs while xclip waits for the answer.
QByteArray ReadClipboard(const QString& target) {
  // A blocking wait such as waitForFinished would deadlock here until its timeout: xclip asks this
  // very process for the data, and the answer needs the event loop that qWaitFor keeps turning.
  QProcess xclip;
  xclip.start(QStringLiteral("xclip"), ClipboardArguments("-o", target));
  // On a timeout the message comes back as if it were clipboard data, so the caller's comparison
  // fails and shows it. An xclip that cannot start also ends up NotRunning, and then the result is
  // empty.
  if (!QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, kTimeoutMs))
    return "xclip timed out";
  return xclip.readAllStandardOutput();
}

}  // namespace

class XClipboardTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before each test slot, so every test starts with a new window holding a
  // batch. The expected text in batch_ comes from default settings, not from the box.
  void init() {
    window_ = ShowTestWindow();
    QVERIFY(window_);
    window_->Dispatch(ui::CommandWord(ui::kGenerate));
    batch_ = BatchFor(GeneratorSettings{});
  }

  void cleanup() { window_.reset(); }

  void copiedBatchReachesOtherProgramsMarkedSecret() {
    window_->Dispatch(ui::CommandWord(ui::kSelectAll));
    window_->Dispatch(ui::CommandWord(ui::kCopy));
    QCOMPARE(ReadClipboard(QStringLiteral("UTF8_STRING")), batch_.toLatin1());
    // The same bytes are expected for both targets, which holds only while the batch is plain
    // ASCII, where UTF-8 and Latin-1 agree.
    QCOMPARE(ReadClipboard(QStringLiteral("STRING")), batch_.toLatin1());
    QVERIFY(ReadClipboard(QStringLiteral("TARGETS")).contains(kPasswordManagerHintFormat));
    QCOMPARE(ReadClipboard(QString::fromLatin1(kPasswordManagerHintFormat)),
             QByteArray(kSecretHint));
  }

  void clearedTextReachesOtherPrograms() {
    window_->Dispatch(ui::CommandWord(ui::kClear));
    QVERIFY(window_->Page().Box()->toPlainText().isEmpty());
    QCOMPARE(ReadClipboard(QStringLiteral("UTF8_STRING")), batch_.toLatin1());
  }

  void pasteTakesTextFromOtherPrograms() {
    QProcess xclip;  // -quiet: serves the clipboard in the foreground until killed
    xclip.start(QStringLiteral("xclip"), ClipboardArguments("-i", QStringLiteral("UTF8_STRING"))
                                             << QStringLiteral("-quiet"));
    QVERIFY(xclip.waitForStarted());
    xclip.write("from outside");
    // xclip reads its input to the end before it offers the text, so the channel must be closed
    // first.
    xclip.closeWriteChannel();
    // xclip takes the clipboard at some later moment, so this polls; pasting earlier could insert
    // the previous content.
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::clipboard()->text() == QStringLiteral("from outside"),
                             kTimeoutMs);
    window_->Page().Box()->moveCursor(QTextCursor::End);
    window_->Dispatch(ui::CommandWord(ui::kPaste));
    QCOMPARE(window_->Page().Box()->toPlainText(), batch_ + QStringLiteral("from outside"));
    // The text lives in the xclip process, so it may end only after the paste.
    xclip.kill();
    xclip.waitForFinished();
  }

 private:
  std::unique_ptr<MainWindow> window_;
  QString batch_;
};

}  // namespace kelvox::qt::test

int main(int argc, char* argv[]) {
  // This check must precede QApplication, which aborts the process when it finds no display.
  if (qEnvironmentVariableIsEmpty("DISPLAY")) return kelvox::qt::test::kSkipped;
  QApplication application(argc, argv);
  kelvox::qt::test::XClipboardTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "x_clipboard_test.moc"
