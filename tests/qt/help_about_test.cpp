// The Help viewer and the About box.
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "tests/qt/dialog_steps.h"
#include "tests/qt/window_harness.h"
#include "ui/core/help_document.h"
#include "ui/core/texts.h"

namespace kelvox::qt::test {

namespace {

// Drives the Help and About commands through a real window and checks what the user would see. A
// fresh window is made before a test function and given a web opener that only records addresses,
// so no browser starts. One batch is generated up front as a baseline, against which later checks
// prove that neither command touched the output or settings. Commands go through RunWithDialogs,
// where an empty result means that the scripted steps ran and nothing unexpected appeared. The
// last test leaves the window alone and checks how the help file is located.
const QString kShippedHelp = QStringLiteral(KELVOX_RESOURCES_DIR "/kelvox.hlp");

// An unreadable file and a failed parse both come back as an empty document, so a caller has to
// check that topics is not empty before indexing it.
ui::HelpDocument ShippedHelp() {
  QFile file(kShippedHelp);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray text = file.readAll();
  return ui::ParseHelpDocument(std::string_view(text.constData(), std::size_t(text.size())))
      .value_or(ui::HelpDocument{});
}

}  // namespace

class HelpAboutTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test function and again for each data row, on the same object,
  // so state kept in members has to be set up anew here.
  void init() {
    window_ = ShowTestWindow();
    QVERIFY(window_);
    window_->SetWebOpener([this](const QUrl& address) {
      opened_.append(address);
      // Sampled during the call itself, because once the command has returned the box is gone and
      // the order could no longer be told.
      openedWhileModal_ = QApplication::activeModalWidget() != nullptr;
    });
    opened_.clear();
    window_->Dispatch(ui::CommandWord(ui::kGenerate));
    // Taken after the batch is generated and before the command under test, so it is the text that
    // ExpectNothingElseChanged compares with.
    batch_ = window_->Page().Box()->toPlainText();
  }

  void cleanup() { window_.reset(); }

  void aboutShowsTheEightLines() {
    QCOMPARE(AboutWith({Answer(QMessageBox::No,
                               [](QMessageBox* box) {
                                 QCOMPARE(box->windowTitle(), QStringLiteral("Kelvox"));
                                 QCOMPARE(box->text(), QString::fromLatin1(ui::AboutText));
                                 QCOMPARE(box->text().split(u'\n').size(), 8);
                                 QCOMPARE(box->textFormat(), Qt::PlainText);
                                 QCOMPARE(box->icon(), QMessageBox::Information);
                                 QCOMPARE(box->standardButtons(),
                                          QMessageBox::Yes | QMessageBox::No);
                                 QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
                               })}),
             QString());
  }

  void aboutAnsweredNoOpensNothing() {
    QCOMPARE(AboutWith({Answer(QMessageBox::No)}), QString());
    QVERIFY(opened_.isEmpty());
    ExpectNothingElseChanged();
  }

  // Enter answers Yes; the address is handed over once, after the box closed.
  void aboutAnsweredYesOpensTheHomePageOnce() {
    const ModalScript::Step pressEnter = On<QMessageBox>([](QMessageBox* box) {
      // The key press is queued so that the step returns first and the box handles Enter from its
      // own event loop. With the box as context, the press is dropped if the box is destroyed
      // earlier.
      QTimer::singleShot(0, box, [box] { QTest::keyClick(box, Qt::Key_Return); });
    });
    QCOMPARE(AboutWith({pressEnter}), QString());
    QCOMPARE(opened_, QList<QUrl>{QUrl(QString::fromLatin1(ui::HomePageAddress))});
    QVERIFY(!openedWhileModal_);
    // Index 5 is the sixth of the eight lines; the address shown there must equal the one opened.
    QVERIFY(QString::fromLatin1(ui::AboutText).split(u'\n')[5] == opened_[0].toString());
    ExpectNothingElseChanged();
  }

  void helpOpensTheShippedFileAtItsContents() {
    const ui::HelpDocument shipped = ShippedHelp();
    QVERIFY(!shipped.topics.empty());
    window_->SetHelpDirectories({QStringLiteral(KELVOX_RESOURCES_DIR)});
    // With no steps scripted, a modal dialog that blocks the command would be reported as
    // unexpected and closed.
    QCOMPARE(RunWithDialogs([this] { window_->Dispatch(ui::CommandWord(ui::kHelp)); }, {}),
             QString());
    HelpViewer* viewer = window_->Viewer();
    QVERIFY(viewer && viewer->isVisible());
    QCOMPARE(viewer->windowTitle(), QString::fromStdString(shipped.title));
    QCOMPARE(viewer->Topics()->count(), int(shipped.topics.size()));
    QCOMPARE(viewer->Topics()->currentRow(), 0);
    QVERIFY(
        viewer->Page()->toPlainText().startsWith(QString::fromStdString(shipped.topics[0].title)));

    // Another topic, then Help again: back at the contents, in the same viewer.
    viewer->Topics()->setCurrentRow(2);
    QVERIFY(
        viewer->Page()->toPlainText().startsWith(QString::fromStdString(shipped.topics[2].title)));
    window_->Dispatch(ui::CommandWord(ui::kHelp));
    QCOMPARE(window_->Viewer(), viewer);
    QCOMPARE(viewer->Topics()->currentRow(), 0);
    ExpectNothingElseChanged();
  }

  // The viewer says what is wrong; the program shows no message of its own.
  void helpWithoutItsFileShowsTheViewersNotice_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("present");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("not a help file") << QByteArray("just some text\n") << true;
  }

  // Runs once for each row of the _data function above: an empty folder, then a folder whose
  // kelvox.hlp is plain text. Both must give a visible viewer with no topics that names the file.
  void helpWithoutItsFileShowsTheViewersNotice() {
    QFETCH(QByteArray, content);
    QFETCH(bool, present);
    QTemporaryDir folder;
    if (present) {
      // The file object ends with this block, which flushes and closes it before the viewer looks
      // for the content.
      QFile file(folder.filePath(QStringLiteral("kelvox.hlp")));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(content);
    }
    window_->SetHelpDirectories({folder.path()});
    QCOMPARE(RunWithDialogs([this] { window_->Dispatch(ui::CommandWord(ui::kHelp)); }, {}),
             QString());
    HelpViewer* viewer = window_->Viewer();
    QVERIFY(viewer && viewer->isVisible());
    QCOMPARE(viewer->Topics()->count(), 0);
    QVERIFY(viewer->Page()->toPlainText().contains(QStringLiteral("kelvox.hlp")));
    QVERIFY(window_->isVisible());
    ExpectNothingElseChanged();
  }

  void theInstalledHelpIsFoundBesideTheProgram() {
    const QStringList directories = DefaultHelpDirectories();
    QCOMPARE(directories.size(), 2);
    QCOMPARE(directories[0], QCoreApplication::applicationDirPath());
    // Both sides are cleaned because the path may contain "..": /opt/app/bin/../share/kelvox and
    // /opt/app/share/kelvox then compare equal.
    QCOMPARE(QDir::cleanPath(directories[1]),
             QDir::cleanPath(QCoreApplication::applicationDirPath() +
                             QStringLiteral("/../share/kelvox")));
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("b")));
    // Opening for writing is enough to create an empty file, as only its presence matters to the
    // search.
    QFile(folder.filePath(QStringLiteral("b/kelvox.hlp"))).open(QIODevice::WriteOnly);
    // Folder "a" is never created, so the search has to pass over it and go on to "b".
    QCOMPARE(FindHelpFile(QStringLiteral("kelvox.hlp"), {folder.filePath(QStringLiteral("a")),
                                                         folder.filePath(QStringLiteral("b"))}),
             QDir(folder.filePath(QStringLiteral("b"))).filePath(QStringLiteral("kelvox.hlp")));
    // The file lies one level down in "b", so an empty result shows that subfolders are not
    // searched.
    QVERIFY(FindHelpFile(QStringLiteral("kelvox.hlp"), {folder.path()}).isEmpty());
  }

 private:
  QString AboutWith(std::vector<ModalScript::Step> steps) {
    return RunWithDialogs([this] { window_->Dispatch(ui::CommandWord(ui::kAbout)); },
                          std::move(steps));
  }

  // A failed check leaves only this helper, not the test that called it, so callers use it as
  // their last statement.
  void ExpectNothingElseChanged() {
    QCOMPARE(window_->Page().Box()->toPlainText(), batch_);
    QCOMPARE(QString::fromLatin1(window_->Session().engine.outputText.text), batch_);
    QCOMPARE(window_->Session().engine.settings, GeneratorSettings{});
  }

  std::unique_ptr<MainWindow> window_;
  QList<QUrl> opened_;
  bool openedWhileModal_ = false;
  QString batch_;
};

}  // namespace kelvox::qt::test

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(kelvox::qt::test::HelpAboutTest)
#include "help_about_test.moc"
