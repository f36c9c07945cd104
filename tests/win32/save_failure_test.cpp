// A save that cannot be made says in plain words what stood in the way,
// with the system's own reason after it, and leaves every file as it was.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "test_files.h"
#include "ui/win32/batch_file.h"
#include "ui/win32/system_error.h"

namespace kelvox::win32::testing {
namespace {

// A four-character password padded with six spaces, ten bytes in all. The array holds eleven, so
// sizeof kBatch - 1 leaves the terminator out of the write.
constexpr char kBatch[] = "abcd      ";

struct FailureCase {
  const char* name;
  const char* target;  // in the test's folder
  const char* plainWords;
};

TEST(SaveFailure, EachObstacleIsNamedAndNothingIsTouched) {
  const FailureCase cases[] = {
      {"missing folder", "missing\\batch.txt", "The folder it is to be saved in does not exist: "},
      {"read-only file", "kept.txt", "The file is read-only, so it could not be replaced: "},
      {"name of a folder", "folder", "The name is that of a folder, not of a file: "},
  };
  for (const FailureCase& failure : cases) {
    SCOPED_TRACE(failure.name);
    // Made anew for each case, so that nothing one case leaves behind can affect the next.
    TemporaryFolder folder;
    const std::string kept = folder.path() + "kept.txt";
    WriteFileBytes(kept, "earlier content");
    // Set only after the write above, which a read-only file would refuse.
    SetFileAttributesA(kept.c_str(), FILE_ATTRIBUTE_READONLY);
    CreateDirectoryA((folder.path() + "folder").c_str(), nullptr);

    const std::string target = folder.path() + failure.target;
    const std::string reason = ReplaceFileContent(target.c_str(), kBatch, sizeof kBatch - 1);
    // With 0 as the last position to try, rfind can match at the start alone, which makes this a
    // starts-with test.
    EXPECT_EQ(reason.rfind(failure.plainWords, 0), 0u) << reason;
    EXPECT_GT(reason.size(), std::string(failure.plainWords).size()) << "no system reason";
    EXPECT_EQ(ReadFileBytes(kept), "earlier content");
    // The exact list also shows that the attempt left no extra file behind.
    EXPECT_EQ(folder.FileNames(), (std::vector<std::string>{"folder", "kept.txt"}));
    // The TemporaryFolder destructor deletes entries with DeleteFileA, which removes no directory,
    // so this one has to go first or its parent would stay behind.
    RemoveDirectoryA((folder.path() + "folder").c_str());
  }
}

TEST(SaveFailure, AFullDiskIsSaidSoAndOtherWriteErrorsAreNamedAsSuch) {
  EXPECT_EQ(WriteFailureReason(ERROR_DISK_FULL),
            "The disk is full: " + SystemErrorText(ERROR_DISK_FULL));
  EXPECT_EQ(WriteFailureReason(ERROR_HANDLE_DISK_FULL),
            "The disk is full: " + SystemErrorText(ERROR_HANDLE_DISK_FULL));
  EXPECT_EQ(WriteFailureReason(ERROR_WRITE_FAULT),
            "Writing the passwords failed: " + SystemErrorText(ERROR_WRITE_FAULT));
}

}  // namespace
}  // namespace kelvox::win32::testing
