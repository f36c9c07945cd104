#include "ui/qt/batch_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <optional>

namespace kelvox::qt {

namespace {

std::string SystemReason(int error) {
  return std::strerror(error);
}

// A link is followed to the file it names, so that the link itself stays.
QString TargetOf(const QString& fileName) {
  const QString canonical = QFileInfo(fileName).canonicalFilePath();
  return canonical.isEmpty() ? fileName : canonical;
}

bool WriteAll(int fd, QByteArrayView bytes) {
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t written = ::write(fd, bytes.data() + done, std::size_t(bytes.size() - done));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    if (written == 0) {  // no room, and no error said so
      errno = ENOSPC;
      return false;
    }
    done += written;
  }
  return true;
}

// Gives the open temporary file its mode, its bytes and its place on disk,
// and closes it; 0 or the error number of the first step that failed.
int FillAndClose(int fd, QByteArrayView bytes, std::optional<mode_t> mode) {
  int error = 0;
  if (mode && ::fchmod(fd, *mode) != 0)
    error = errno;
  else if (!WriteAll(fd, bytes) || ::fsync(fd) != 0)
    error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

// Through a temporary file beside the target, renamed over it; 0 or the
// error number. Nothing is left behind on failure.
int ReplaceThroughTemporary(const QString& target, const QByteArray& targetName,
                            QByteArrayView bytes, std::optional<mode_t> mode) {
  QByteArray temporaryName =
      QFile::encodeName(QFileInfo(target).dir().filePath(QStringLiteral(".kelvox-XXXXXX")));
  const int fd = ::mkstemp(temporaryName.data());
  if (fd < 0) return errno;
  int error = FillAndClose(fd, bytes, mode);
  if (error == 0 && ::rename(temporaryName.constData(), targetName.constData()) == 0) return 0;
  if (error == 0) error = errno;
  ::unlink(temporaryName.constData());
  return error;
}

// The existing file itself, overwritten from its start and cut to the new
// length: no new file is needed, and a shorter batch overwrites blocks the
// file already has. 0 or the error number.
int RewriteInPlace(const QByteArray& targetName, QByteArrayView bytes) {
  const int fd = ::open(targetName.constData(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = 0;
  if (!WriteAll(fd, bytes) || ::ftruncate(fd, bytes.size()) != 0 || ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

// Every step is checked: a short write (a full disk) must never become the
// file. mkstemp creates the temporary file readable by its owner only.
ui::WriteFailure WriteBatchFile(const QString& fileName, QByteArrayView bytes) {
  const QString target = TargetOf(fileName);
  const QByteArray targetName = QFile::encodeName(target);
  struct stat existing {};
  if (::stat(targetName.constData(), &existing) != 0) {
    const int error = ReplaceThroughTemporary(target, targetName, bytes, std::nullopt);
    return error == 0 ? ui::WriteFailure() : ui::WriteFailure(SystemReason(error));
  }
  if (S_ISDIR(existing.st_mode)) return SystemReason(EISDIR);
  // A read-only file stays as it is: writing it in place would be refused,
  // and renaming over it must not get round that.
  if (::faccessat(AT_FDCWD, targetName.constData(), W_OK, AT_EACCESS) != 0)
    return SystemReason(errno);
  // A rename would part the other links from the new batch.
  if (existing.st_nlink == 1) {
    const int error = ReplaceThroughTemporary(target, targetName, bytes, existing.st_mode & 07777);
    // A folder that takes no new file (or no rename over this one) leaves
    // writing the file itself.
    if (error == 0) return {};
    if (error != EACCES && error != EPERM) return SystemReason(error);
  }
  const int error = RewriteInPlace(targetName, bytes);
  return error == 0 ? ui::WriteFailure()
                    : ui::WriteFailure(SystemReason(error), ui::EarlierFile::MayBeLost);
}

}  // namespace kelvox::qt
