/*
 * Gives the tests whole-file reads and writes in binary mode, so that line ends are not
 * translated, and a folder of their own for each TemporaryFolder object. The constructor creates
 * the folder and the destructor uses FileNames to empty it before removing it. Subfolders are not
 * cleared, so a test that makes one removes it itself.
 */
#include "test_files.h"

#include <windows.h>

#include <fstream>
#include <sstream>

namespace kelvox::win32::testing {

std::string BesideTestProgram(const std::string& name) {
  char program[MAX_PATH];
  std::string path(program, GetModuleFileNameA(nullptr, program, MAX_PATH));
  // Keeps the last backslash, so that the name can be appended directly.
  path.erase(path.find_last_of('\\') + 1);
  return path + name;
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives nullopt, which keeps it distinct from an empty file.
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TemporaryFolder::TemporaryFolder() {
  char temporary[MAX_PATH];
  GetTempPathA(MAX_PATH, temporary);
  // The process id separates test programs running at once, the count the folders within one.
  static int count = 0;
  path_ = std::string(temporary) + "kelvox-test-" + std::to_string(GetCurrentProcessId()) + "-" +
          std::to_string(++count) + "\\";
  CreateDirectoryA(path_.c_str(), nullptr);
}

TemporaryFolder::~TemporaryFolder() {
  for (const std::string& name : FileNames()) {
    const std::string file = path_ + name;
    // DeleteFileA refuses a read-only file, and some tests leave one.
    SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(file.c_str());
  }
  RemoveDirectoryA(path_.c_str());
}

std::vector<std::string> TemporaryFolder::FileNames() const {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  const HANDLE search = FindFirstFileA((path_ + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = found.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

}  // namespace kelvox::win32::testing
