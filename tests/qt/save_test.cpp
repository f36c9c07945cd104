// Saving the last batch through the real save dialog, the failures included.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iterator>
#include <optional>
#include <vector>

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

// The usual umask, under which a file created with mode 0666 would come out
// readable by everyone: only a deliberate owner-only mode gives 0600 here.
class UsualUmask {
 public:
  UsualUmask() : saved_(::umask(022)) {}
  ~UsualUmask() { ::umask(saved_); }

 private:
  mode_t saved_;
};

// A save that the system refuses, with what makes it fail.
struct SaveFailure {
  const char* name;     // in the test folder
  int earlierFileMode;  // the mode of an earlier file of that name; 0: none
  int folderMode;
  bool asOrdinaryUser;   // needed where the refusal is a permission check
  rlim_t fileSizeLimit;  // 0: none
  int error;
};

const SaveFailure kSaveFailures[] = {
    {"missing/batch.txt", 0, 0700, false, 0, ENOENT},
    {"new.txt", 0, 0555, true, 0, EACCES},  // no temporary file can be made there
    {"read-only.txt", 0444, 0777, true, 0, EACCES},
    // The file size limit fails the write as a full disk would.
    {"full.txt", 0600, 0700, false, 100, EFBIG},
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
    {
      const UsualUmask usual;
      QCOMPARE(SaveWith({SaveAs(path)}), QString());
    }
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
    QCOMPARE(SaveWith({CancelSave([&](QFileDialog* dialog) {
               FileNameField(dialog)->setText(In(QStringLiteral("cancelled.txt")));
             })}),
             QString());
    QVERIFY(QDir(folder_->path()).isEmpty());
    QCOMPARE(window_->Session().saveFileName[0], '\0');
  }

  // A link is kept and the file it names gets the batch.
  void savingThroughALinkReplacesTheFileItNames() {
    Generate();
    const QString target = In(QStringLiteral("target.txt"));
    const QString link = In(QStringLiteral("link.txt"));
    WriteFile(target, kEarlierContent);
    QVERIFY(QFile::link(target, link));
    QCOMPARE(SaveWith({SaveAs(link), Answer(QMessageBox::Yes)}), QString());
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    QCOMPARE(Contents(target), Batch());
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList({QStringLiteral("link.txt"), QStringLiteral("target.txt")}));
  }

  // Each refusal is reported with the system's reason; an earlier file stays
  // whole, no temporary file is left, and the name is kept for another try.
  void aRefusedSaveIsReportedAndChangesNothing_data() {
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(std::size(kSaveFailures)); ++row)
      QTest::newRow(kSaveFailures[row].name) << row;
  }

  void aRefusedSaveIsReportedAndChangesNothing() {
    QFETCH(int, row);
    const SaveFailure& failure = kSaveFailures[row];
    ControlOf<QRadioButton>(*window_, 158)->click();  // 40 passwords: 400 bytes
    Generate();
    const QString path = In(QString::fromLatin1(failure.name));
    const QByteArray file = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(folder_->path());
    std::vector<ModalScript::Step> steps = {SaveAs(path)};
    if (failure.earlierFileMode != 0) {
      WriteFile(path, kEarlierContent);
      QCOMPARE(::chmod(file.constData(), mode_t(failure.earlierFileMode)), 0);
      steps.push_back(Answer(QMessageBox::Yes));
    }
    const QStringList before = Entries();
    steps.push_back(ReportsFailure(path, failure.error));
    QCOMPARE(::chmod(folder.constData(), mode_t(failure.folderMode)), 0);
    {
      std::optional<AsOrdinaryUser> ordinary;
      if (failure.asOrdinaryUser) ordinary.emplace();
      std::optional<FileSizeLimit> limit;
      if (failure.fileSizeLimit != 0) limit.emplace(failure.fileSizeLimit);
      QCOMPARE(SaveWith(std::move(steps)), QString());
    }
    QCOMPARE(::chmod(folder.constData(), 0700), 0);
    QCOMPARE(Entries(), before);
    if (failure.earlierFileMode != 0) QCOMPARE(Contents(path), kEarlierContent);
    QCOMPARE(QString::fromLocal8Bit(window_->Session().saveFileName), path);
  }

  // A folder that takes no new file: the writable file is rewritten in
  // place, keeping its mode, and no temporary file is left.
  void aFolderWithoutWriteAccessRewritesTheFileInPlace() {
    Generate();
    const QString path = In(QStringLiteral("kept.txt"));
    WriteFile(path, kEarlierContent);
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    const QByteArray folder = QFile::encodeName(folder_->path());
    QCOMPARE(::chmod(folder.constData(), 0555), 0);
    {
      const AsOrdinaryUser ordinary;
      QCOMPARE(SaveWith({SaveAs(path), Answer(QMessageBox::Yes)}), QString());
    }
    QCOMPARE(::chmod(folder.constData(), 0700), 0);
    QCOMPARE(Contents(path), Batch());
    QCOMPARE(Mode(path), 0666);
    QCOMPARE(Entries(), QStringList{QStringLiteral("kept.txt")});
  }

  // When the rewrite in place fails too, the message says that the earlier
  // content may be lost.
  void aFailedRewriteInPlaceSaysTheEarlierContentMayBeLost() {
    ControlOf<QRadioButton>(*window_, 158)->click();  // 40 passwords: 400 bytes
    Generate();
    const QString path = In(QStringLiteral("in-place.txt"));
    WriteFile(path, kEarlierContent);
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    const QByteArray folder = QFile::encodeName(folder_->path());
    QCOMPARE(::chmod(folder.constData(), 0555), 0);
    {
      const AsOrdinaryUser ordinary;
      const FileSizeLimit fullAfter(100);
      QCOMPARE(SaveWith({SaveAs(path), Answer(QMessageBox::Yes),
                         ReportsFailure(path, EFBIG, ui::EarlierFile::MayBeLost)}),
               QString());
    }
    QCOMPARE(::chmod(folder.constData(), 0700), 0);
  }

  // A file with a second hard link is rewritten in place, so that both
  // names hold the new batch.
  void everyHardLinkShowsTheNewBatch() {
    Generate();
    const QString path = In(QStringLiteral("linked.txt"));
    const QString otherLink = In(QStringLiteral("other-link.txt"));
    WriteFile(path, kEarlierContent);
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(otherLink).constData()),
             0);
    QCOMPARE(SaveWith({SaveAs(path), Answer(QMessageBox::Yes)}), QString());
    QCOMPARE(Contents(path), Batch());
    QCOMPARE(Contents(otherLink), Batch());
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

  // A single name longer than the folder allows: Qt's dialog would grey its
  // Save button silently; here Save stays available and the save explains.
  void aFileNameLongerThanTheFolderAllowsIsReported() {
    Generate();
    const QString path = In(QString(300, u'n') + QStringLiteral(".txt"));
    const auto typeAndClickSave = On<QFileDialog>([path](QFileDialog* dialog) {
      FileNameField(dialog)->setText(path);
      QPushButton* save = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
      QVERIFY(save->isEnabled());
      QTimer::singleShot(0, save, &QAbstractButton::click);
    });
    QCOMPARE(
        SaveWith({typeAndClickSave, Answer(QMessageBox::Ok,
                                           [&](QMessageBox* box) {
                                             QVERIFY(box->text().contains(QStringLiteral("255")));
                                           })}),
        QString());
    QVERIFY(QDir(folder_->path()).isEmpty());
    QCOMPARE(window_->Session().saveFileName[0], '\0');
  }

  // The file dialog keeps its folder history in Qt's settings file; the
  // program writes nothing but the saved files, in any of the places where
  // settings or data could go.
  void aSessionOfSavesLeavesNoSettingsBehind() {
    const QStringList places = {
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)};
    const QStringList before = Listing(places);
    Generate();
    QCOMPARE(SaveWith({SaveAs(In(QStringLiteral("one.txt")))}), QString());
    QCOMPARE(SaveWith({CancelSave()}), QString());
    QCOMPARE(SaveWith({SaveAs(In(QStringLiteral("two.txt")))}), QString());
    window_.reset();
    QCOMPARE(Listing(places), before);
  }

  // The write itself, for what the dialog never returns: a folder's name.
  void writingOverAFolderFails() {
    QVERIFY(!WriteBatchFile(folder_->path(), "abcd      ").reason.empty());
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
  // Everything in the test folder, hidden temporary files included.
  QStringList Entries() const {
    return QDir(folder_->path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }

  // The failure message: which file, the system's reason, and that the
  // earlier file is unchanged.
  static ModalScript::Step ReportsFailure(const QString& path, int error,
                                          ui::EarlierFile earlier = ui::EarlierFile::Unchanged) {
    return Answer(QMessageBox::Ok, [path, error, earlier](QMessageBox* box) {
      QCOMPARE(box->windowTitle(), QString::fromLatin1(ui::kSaveErrorTitle));
      QCOMPARE(box->icon(), QMessageBox::Warning);
      QCOMPARE(box->text(), QString::fromStdString(ui::SaveErrorMessage(
                                path.toStdString(), std::strerror(error), earlier)));
    });
  }

  // Every file and folder under `places`, by path.
  static QStringList Listing(const QStringList& places) {
    QStringList entries;
    for (const QString& place : places) {
      QDirIterator it(place, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
      while (it.hasNext()) entries.append(it.next());
    }
    entries.sort();
    return entries;
  }

  std::unique_ptr<MainWindow> window_;
  std::optional<QTemporaryDir> folder_;
};

}  // namespace kelvox::qt::test

QTEST_MAIN(kelvox::qt::test::SaveTest)
#include "save_test.moc"
