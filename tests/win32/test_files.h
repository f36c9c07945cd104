// Files for the tests: the copies beside the test program, and a folder of
// their own under the temporary folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kelvox::win32::testing {

std::string BesideTestProgram(const std::string& name);
std::optional<std::string> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

// A new, empty folder, removed with everything in it at the end.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& path() const { return path_; }  // ends in a backslash
  std::vector<std::string> FileNames() const;

 private:
  std::string path_;
};

}  // namespace kelvox::win32::testing
