#include "batch_file.h"

#include "system_error.h"

namespace kelvox::win32 {

namespace {

constexpr char kTemporaryPrefix[] = "kvx";

// What stood in the way, in the user's terms; the system's reason follows.
constexpr char kNameIsFolder[] = "The name is that of a folder, not of a file";
constexpr char kReadOnlyFile[] = "The file is read-only, so it could not be replaced";
constexpr char kNameUnresolved[] = "The name is not a valid file name";
constexpr char kMissingFolder[] = "The folder it is to be saved in does not exist";
constexpr char kFolderNotWritable[] = "No new file may be made in its folder";
constexpr char kTemporaryFileFailed[] = "A temporary file could not be made in its folder";
constexpr char kDiskFull[] = "The disk is full";
constexpr char kWriteFailed[] = "Writing the passwords failed";
constexpr char kReplaceFailed[] =
    "The file could not be replaced; it may be open in another program";

std::string Failure(const char* what, DWORD error) {
  return std::string(what) + ": " + SystemErrorText(error);
}

bool IsDiskFull(DWORD error) {
  return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL;
}

bool HasAttribute(const char* path, DWORD attribute) {
  const DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & attribute) != 0;
}

// The folder of `fileName`, with its closing separator; false if the name
// cannot be resolved.
bool FolderOf(const char* fileName, char (&folder)[MAX_PATH]) {
  char* namePart = nullptr;
  const DWORD length = GetFullPathNameA(fileName, MAX_PATH, folder, &namePart);
  if (length >= MAX_PATH) SetLastError(ERROR_FILENAME_EXCED_RANGE);
  if (length == 0 || length >= MAX_PATH || namePart == nullptr) return false;
  *namePart = '\0';
  return true;
}

// Why no temporary file could be made in `folder`.
std::string TemporaryFileFailure(const char* folder, DWORD error) {
  if (!HasAttribute(folder, FILE_ATTRIBUTE_DIRECTORY)) return Failure(kMissingFolder, error);
  if (error == ERROR_ACCESS_DENIED) return Failure(kFolderNotWritable, error);
  if (IsDiskFull(error)) return Failure(kDiskFull, error);
  return Failure(kTemporaryFileFailed, error);
}

// Writes every byte and flushes them to the disk before the file is closed.
std::string WriteAll(const char* path, const char* bytes, int size) {
  const HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                  FILE_ATTRIBUTE_ARCHIVE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return Failure(kTemporaryFileFailed, GetLastError());
  DWORD written = 0;
  std::string reason;
  if (!WriteFile(file, bytes, static_cast<DWORD>(size), &written, nullptr))
    reason = WriteFailureReason(GetLastError());
  else if (written != static_cast<DWORD>(size))  // no room, and no error said so
    reason = std::string(kDiskFull) + ": only " + std::to_string(written) + " of " +
             std::to_string(size) + " bytes were written";
  else if (!FlushFileBuffers(file))
    reason = WriteFailureReason(GetLastError());
  CloseHandle(file);
  return reason;
}

}  // namespace

std::string WriteFailureReason(DWORD error) {
  return Failure(IsDiskFull(error) ? kDiskFull : kWriteFailed, error);
}

std::string ReplaceFileContent(const char* fileName, const char* bytes, int size) {
  // Replacing a folder or a read-only file is refused here as creating it
  // anew would be; renaming over them is not refused on every system.
  if (HasAttribute(fileName, FILE_ATTRIBUTE_DIRECTORY))
    return Failure(kNameIsFolder, ERROR_ACCESS_DENIED);
  if (HasAttribute(fileName, FILE_ATTRIBUTE_READONLY))
    return Failure(kReadOnlyFile, ERROR_ACCESS_DENIED);
  char folder[MAX_PATH];
  if (!FolderOf(fileName, folder)) return Failure(kNameUnresolved, GetLastError());
  char temporary[MAX_PATH];
  if (GetTempFileNameA(folder, kTemporaryPrefix, 0, temporary) == 0)
    return TemporaryFileFailure(folder, GetLastError());

  std::string reason = WriteAll(temporary, bytes, size);
  if (reason.empty() &&
      !MoveFileExA(temporary, fileName, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    reason = Failure(kReplaceFailed, GetLastError());
  if (!reason.empty()) DeleteFileA(temporary);
  return reason;
}

}  // namespace kelvox::win32
