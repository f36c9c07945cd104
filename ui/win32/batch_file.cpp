#include "batch_file.h"

#include <windows.h>

#include "system_error.h"

namespace kelvox::win32 {

namespace {

constexpr char kTemporaryPrefix[] = "kvx";

std::string Failure(const char* what) {
  return std::string(what) + ": " + SystemErrorText(GetLastError());
}

// The folder of `fileName`, with its closing separator; false if the name
// cannot be resolved.
bool FolderOf(const char* fileName, char (&folder)[MAX_PATH]) {
  char* namePart = nullptr;
  const DWORD length = GetFullPathNameA(fileName, MAX_PATH, folder, &namePart);
  if (length == 0 || length >= MAX_PATH || namePart == nullptr) return false;
  *namePart = '\0';
  return true;
}

// Writes every byte and flushes them to the disk before the file is closed.
std::string WriteAll(const char* path, const char* bytes, int size) {
  const HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                  FILE_ATTRIBUTE_ARCHIVE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return Failure("The temporary file could not be opened");
  DWORD written = 0;
  std::string reason;
  if (!WriteFile(file, bytes, static_cast<DWORD>(size), &written, nullptr))
    reason = Failure("Writing the passwords failed");
  else if (written != static_cast<DWORD>(size))
    reason = "Writing the passwords failed: only " + std::to_string(written) + " of " +
             std::to_string(size) + " bytes were written";
  else if (!FlushFileBuffers(file))
    reason = Failure("Writing the passwords failed");
  CloseHandle(file);
  return reason;
}

// A read-only file is refused as creating it anew would be; renaming over it
// is not refused on every system.
bool IsReadOnlyFile(const char* fileName) {
  const DWORD attributes = GetFileAttributesA(fileName);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

}  // namespace

std::string ReplaceFileContent(const char* fileName, const char* bytes, int size) {
  if (IsReadOnlyFile(fileName)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return Failure("The file could not be replaced");
  }
  char folder[MAX_PATH];
  if (!FolderOf(fileName, folder)) return Failure("The file name could not be resolved");
  char temporary[MAX_PATH];
  if (GetTempFileNameA(folder, kTemporaryPrefix, 0, temporary) == 0)
    return Failure("A temporary file could not be made in its folder");

  std::string reason = WriteAll(temporary, bytes, size);
  if (reason.empty() &&
      !MoveFileExA(temporary, fileName, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    reason = Failure("The file could not be replaced");
  if (!reason.empty()) DeleteFileA(temporary);
  return reason;
}

}  // namespace kelvox::win32
