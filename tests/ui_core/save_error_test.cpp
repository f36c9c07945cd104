#include "ui/core/save_error.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/core/window_session.h"

namespace kelvox::ui {
namespace {

// The name kept for the run holds 255 bytes and its terminator; a longer
// name is refused with a message rather than cut.
TEST(SaveFileName, FitsUpTo255Bytes) {
  EXPECT_TRUE(FitsSaveFileName(std::string(255, 'a')));
  EXPECT_FALSE(FitsSaveFileName(std::string(256, 'a')));
}

// The message names the file and the reason, and says truthfully what became
// of the earlier file.
TEST(SaveErrorMessage, SaysWhatBecameOfTheEarlierFile) {
  const std::string kept = SaveErrorMessage("/home/user/a.txt", "No space left on device");
  EXPECT_EQ(kept,
            "The passwords could not be saved to\n/home/user/a.txt\n\nNo space left on device"
            "\n\nAny file that was there before is unchanged.");

  const std::string lost =
      SaveErrorMessage("/home/user/a.txt", "No space left on device", EarlierFile::MayBeLost);
  EXPECT_NE(lost.find("/home/user/a.txt"), std::string::npos);
  EXPECT_NE(lost.find("No space left on device"), std::string::npos);
  EXPECT_NE(lost.find("may be lost"), std::string::npos);
  EXPECT_EQ(lost.find("unchanged"), std::string::npos);
}

// A front end that returns only the reason reports an unchanged earlier file.
TEST(WriteFailure, AReasonAloneMeansTheEarlierFileIsUnchanged) {
  const WriteFailure failure = std::string("Permission denied");
  EXPECT_EQ(failure.reason, "Permission denied");
  EXPECT_EQ(failure.earlier, EarlierFile::Unchanged);
  EXPECT_TRUE(WriteFailure().reason.empty());
}

}  // namespace
}  // namespace kelvox::ui
