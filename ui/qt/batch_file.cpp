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

QString SystemReason(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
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

}  // namespace

// Every step is checked: a short write (a full disk) must never become the
// file. mkstemp creates the temporary file readable by its owner only.
QString WriteBatchFile(const QString& fileName, QByteArrayView bytes) {
  const QString target = TargetOf(fileName);
  const QByteArray targetName = QFile::encodeName(target);
  struct stat existing {};
  std::optional<mode_t> keptMode;
  if (::stat(targetName.constData(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) return SystemReason(EISDIR);
    // A read-only file stays as it is: writing it in place would be refused,
    // and renaming over it must not get round that.
    if (::faccessat(AT_FDCWD, targetName.constData(), W_OK, AT_EACCESS) != 0)
      return SystemReason(errno);
    keptMode = existing.st_mode & 07777;
  }

  QByteArray temporaryName =
      QFile::encodeName(QFileInfo(target).dir().filePath(QStringLiteral(".kelvox-XXXXXX")));
  const int fd = ::mkstemp(temporaryName.data());
  if (fd < 0) return SystemReason(errno);
  int error = FillAndClose(fd, bytes, keptMode);
  if (error == 0 && ::rename(temporaryName.constData(), targetName.constData()) == 0) return {};
  if (error == 0) error = errno;
  ::unlink(temporaryName.constData());
  return SystemReason(error);
}

}  // namespace kelvox::qt
