// Saving the last batch through the real save dialog, the failures included.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "tests/qt/dialog_steps.h"
#include "tests/qt/window_harness.h"
#include "ui/core/save_error.h"
#include "ui/qt/batch_file.h"

namespace kelvox::qt::test {

namespace {

const QByteArray kEarlierContent = "an earlier file, longer than any small batch, kept whole";

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

int Mode(const QString& path) {
  struct stat status {};
  return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777)
                                                                   : -1;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The file-system permission checks of an ordinary user, also when the tests
// run as root (who may write anywhere).
class AsOrdinaryUser {
 public:
  AsOrdinaryUser() : wasRoot_(geteuid() == 0) {
    if (wasRoot_ && seteuid(kNobody) != 0) wasRoot_ = false;
  }
  ~AsOrdinaryUser() {
    if (wasRoot_ && seteuid(0) != 0) std::abort();
  }

 private:
  static constexpr uid_t kNobody = 65534;
  bool wasRoot_;
};

// A disk that fills after `bytes`: writes past it fail as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  rlimit saved_{};
};

}  // namespace

class SaveTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

  void init() {
    window_ = ShowTestWindow();
    QVERIFY(window_);
    QVERIFY(folder_.emplace().isValid());
  }

  void cleanup() {
    window_.reset();
    folder_.reset();
  }

  void theDialogAsTheSaveCommandOpensIt() {
    Generate();
    QCOMPARE(SaveWith({CancelSave([](QFileDialog* dialog) {
               QCOMPARE(dialog->windowTitle(), QStringLiteral("Save File As"));
               QCOMPARE(dialog->nameFilters(), QStringList({QStringLiteral("Text Files (*.txt)"),
                                                            QStringLiteral("All Files (*.*)")}));
               QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Text Files (*.txt)"));
               QCOMPARE(dialog->defaultSuffix(), QStringLiteral("txt"));
               QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
               QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
               QVERIFY(FileNameField(dialog)->text().isEmpty());  // the first save of the run
             })}),
             QString());
    QVERIFY(QDir(folder_->path()).isEmpty());
  }

  // The file holds the batch as generated, whatever the box shows, and only
  // its owner may read it.
  void savesExactlyTheLastBatch() {
    ControlOf<QRadioButton>(*window_, 140)->click();  // two passwords
    Generate();
    GeneratorSettings two;
    two.quantity = 2;
    const QByteArray batch = BatchFor(two).toLatin1();
    window_->Dispatch(ui::CommandWord(ui::kClear));
    QTest::keyClicks(window_->Page().Box(), QStringLiteral("typed"));

    const QString path = In(QStringLiteral("two.txt"));
    QCOMPARE(SaveWith({SaveAs(path)}), QString());
    const QByteArray saved = Contents(path);
    QCOMPARE(saved, batch);
    QCOMPARE(saved.size(), 20);
    QCOMPARE(saved.mid(4, 6), QByteArray(6, ' '));
    QCOMPARE(saved.mid(14, 6), QByteArray(6, ' '));
    QVERIFY(!saved.contains('\n') && !saved.contains('\r') && !saved.contains('\0'));
    QCOMPARE(Mode(path), 0600);
    QCOMPARE(QString::fromLocal8Bit(window_->Session().saveFileName), path);
  }

  void theLargestBatch() {
    ControlOf<QRadioButton>(*window_, 158)->click();  // 40
    ControlOf<QRadioButton>(*window_, 136)->click();  // 20 characters
    Generate();
    const QString path = In(QStringLiteral("large.txt"));
    QCOMPARE(SaveWith({SaveAs(path)}), QString());
    QCOMPARE(Contents(path).size(), 1040);
    QCOMPARE(Contents(path), QByteArray(window_->Session().engine.outputText.text));
  }

  void aNameWithoutExtensionGetsTxt() {
    Generate();
    QCOMPARE(SaveWith({SaveAs(In(QStringLiteral("plain")))}), QString());
    QCOMPARE(Contents(In(QStringLiteral("plain.txt"))), Batch());
  }

  void beforeAnyBatchTheFileIsEmpty() {
    const QString path = In(QStringLiteral("empty.txt"));
    QCOMPARE(SaveWith({SaveAs(path)}), QString());
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(QFileInfo(path).size(), 0);
  }

  void theNextSaveOffersTheLastName() {
    Generate();
    const QString path = In(QStringLiteral("first.txt"));
    QCOMPARE(SaveWith({SaveAs(path)}), QString());
    const QByteArray firstBatch = Contents(path);

    window_->SetTickSource([] { return kTestTick + 1; });
    Generate();
    QCOMPARE(SaveWith({CancelSave([&](QFileDialog* dialog) {
               QCOMPARE(FileNameField(dialog)->text(), QStringLiteral("first.txt"));
               QCOMPARE(dialog->directory().absolutePath(),
                        QFileInfo(folder_->path()).absoluteFilePath());
             })}),
             QString());
    QCOMPARE(Contents(path), firstBatch);  // cancelled: untouched
  }

  // Replacing asks first; "No" returns to the dialog; "Yes" replaces the
  // file whole and keeps its permissions.
  void replacingAnExistingFileAsksFirst() {
    Generate();
    const QString path = In(QStringLiteral("old.txt"));
    WriteFile(path, kEarlierContent);
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    const auto asksToReplace = [](QMessageBox* box) {
      QVERIFY(box->text().contains(QStringLiteral("old.txt")));
    };
    QCOMPARE(SaveWith({SaveAs(path), Answer(QMessageBox::No, asksToReplace), CancelSave()}),
             QString());
    QCOMPARE(Contents(path), kEarlierContent);

    QCOMPARE(SaveWith({SaveAs(path), Answer(QMessageBox::Yes, asksToReplace)}), QString());
    QCOMPARE(Contents(path), Batch());
    QCOMPARE(Mode(path), 0640);
  }

  void cancellingCreatesNothing() {
    Generate();
    QCOMPARE(SaveWith({CancelSave()}), QString());
    QVERIFY(QDir(folder_->path()).isEmpty());
    QCOMPARE(window_->Session().saveFileName[0], '\0');
  }

  void aMissingFolderIsReported() {
    Generate();
    const QString path = In(QStringLiteral("missing/batch.txt"));
    QCOMPARE(SaveWith({SaveAs(path), ReportsFailure(path, ENOENT)}), QString());
    QVERIFY(!QFileInfo::exists(In(QStringLiteral("missing"))));
  }

  void aFolderWithoutWriteAccessIsReportedAndTheFileKept() {
    Generate();
    const QString path = In(QStringLiteral("kept.txt"));
    WriteFile(path, kEarlierContent);
    const QByteArray folder = QFile::encodeName(folder_->path());
    QCOMPARE(::chmod(folder.constData(), 0555), 0);
    {
      const AsOrdinaryUser ordinary;
      QCOMPARE(SaveWith({SaveAs(path), Answer(QMessageBox::Yes), ReportsFailure(path, EACCES)}),
               QString());
    }
    QCOMPARE(::chmod(folder.constData(), 0700), 0);
    QCOMPARE(Contents(path), kEarlierContent);
  }

  void aReadOnlyFileIsReportedAndKept() {
    Generate();
    const QString path = In(QStringLiteral("read-only.txt"));
    WriteFile(path, kEarlierContent);
    const QByteArray file = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(folder_->path());
    QCOMPARE(::chmod(file.constData(), 0444), 0);
    QCOMPARE(::chmod(folder.constData(), 0777), 0);  // the folder itself is writable
    {
      const AsOrdinaryUser ordinary;
      QCOMPARE(SaveWith({SaveAs(path), Answer(QMessageBox::Yes), ReportsFailure(path, EACCES)}),
               QString());
    }
    QCOMPARE(::chmod(folder.constData(), 0700), 0);
    QCOMPARE(Contents(path), kEarlierContent);
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("read-only.txt")});
  }

  // A disk that fills up mid-write (here: the file size limit, which fails
  // the write as a full disk would) leaves the earlier file whole and no
  // temporary file behind.
  void aFullDiskIsReportedAndTheFileKept() {
    ControlOf<QRadioButton>(*window_, 158)->click();  // 40 passwords: 400 bytes
    Generate();
    const QString path = In(QStringLiteral("full.txt"));
    WriteFile(path, kEarlierContent);
    {
      const FileSizeLimit fullAfter(100);
      QCOMPARE(SaveWith({SaveAs(path), Answer(QMessageBox::Yes), ReportsFailure(path, EFBIG)}),
               QString());
    }
    QCOMPARE(Contents(path), kEarlierContent);
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("full.txt")});
  }

  void aNameLongerThan255BytesIsReported() {
    Generate();
    const QString longFolder = In(QString(200, u'f'));
    QVERIFY(QDir().mkdir(longFolder));
    const QString path = longFolder + u'/' + QString(60, u'n') + QStringLiteral(".txt");
    QCOMPARE(SaveWith({SaveAs(path), Answer(QMessageBox::Ok,
                                            [&](QMessageBox* box) {
                                              QVERIFY(box->text().contains(QStringLiteral("255")));
                                            })}),
             QString());
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(window_->Session().saveFileName[0], '\0');
  }

  // The write itself, for what the dialog never returns: a folder's name.
  void writingOverAFolderFails() {
    const QString reason = WriteBatchFile(folder_->path(), "abcd      ");
    QVERIFY(!reason.isEmpty());
    QVERIFY(QFileInfo(folder_->path()).isDir());
  }

 private:
  QString In(const QString& name) const { return folder_->filePath(name); }
  void Generate() { window_->Dispatch(ui::CommandWord(ui::kGenerate)); }
  // "" when the save went through `steps` as scripted.
  QString SaveWith(std::vector<ModalScript::Step> steps) {
    return RunWithDialogs([this] { window_->Dispatch(ui::CommandWord(ui::kSave)); },
                          std::move(steps));
  }
  QByteArray Batch() const { return QByteArray(window_->Session().engine.outputText.text); }

  // The failure message: which file, the system's reason, and that the
  // earlier file is unchanged.
  static ModalScript::Step ReportsFailure(const QString& path, int error) {
    return Answer(QMessageBox::Ok, [path, error](QMessageBox* box) {
      QCOMPARE(box->windowTitle(), QString::fromLatin1(ui::kSaveErrorTitle));
      QCOMPARE(box->icon(), QMessageBox::Warning);
      QCOMPARE(box->text(), QString::fromStdString(
                                ui::SaveErrorMessage(path.toStdString(), std::strerror(error))));
    });
  }

  std::unique_ptr<MainWindow> window_;
  std::optional<QTemporaryDir> folder_;
};

}  // namespace kelvox::qt::test

QTEST_MAIN(kelvox::qt::test::SaveTest)
#include "save_test.moc"
