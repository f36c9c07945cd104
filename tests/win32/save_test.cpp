// Save through the real save dialog, answered from a timer: the file holds
// exactly the batch as generated, the name is remembered for the next Save,
// and a failed save is reported while the earlier file stays as it was.
#include <gtest/gtest.h>
#include <windows.h>
// These need <windows.h> before them.
#include <dlgs.h>

#include <string>

#include "main_dialog_fixture.h"
#include "modal_driver.h"
#include "test_files.h"
#include "ui/core/command_ids.h"
#include "ui/core/save_error.h"
#include "ui/win32/batch_file.h"

namespace kelvox::win32::testing {
namespace {

class Save : public MainDialogTest {
 protected:
  // Saves through the dialog with `steps`; returns the windows seen.
  std::vector<ModalWindow> SaveWith(std::vector<ModalStep> steps) {
    // The driver has to stand before the command is sent: the save dialog is modal and holds the
    // call until it has been answered.
    ModalDriver driver(dialog_, std::move(steps));
    Command(ui::kSave);
    EXPECT_EQ(driver.unanswered(), 0);
    return driver.seen();
  }

  // GoogleTest builds a new fixture object for each test, so each test starts with an empty
  // folder.
  TemporaryFolder folder_;
};

// Bytes whose end lies in memory that nobody may read: writing them fails
// part-way, as a full disk fails a write, after a file opened for replacing
// would already have been emptied.
class BytesEndingInUnreadableMemory {
 public:
  // `readable` may run from 0 to one page. With 4096-byte pages and 100 readable bytes, data_ is
  // base_ + 3996: bytes 0 to 99 can be read, and byte 100 is the first of the closed page.
  explicit BytesEndingInUnreadableMemory(int readable) {
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    const DWORD page = system.dwPageSize;
    // Both pages come from one allocation, which makes them adjacent; the closed page then
    // directly follows the readable one.
    base_ = static_cast<char*>(
        VirtualAlloc(nullptr, 2 * page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    // VirtualProtect fails without a place to store the old protection, even though the value is
    // not used here.
    DWORD previous = 0;
    VirtualProtect(base_ + page, page, PAGE_NOACCESS, &previous);
    data_ = base_ + page - readable;
    FillMemory(data_, readable, 'x');
  }
  // MEM_RELEASE takes a size of 0 and the address VirtualAlloc returned, which is why base_ is
  // kept beside data_.
  ~BytesEndingInUnreadableMemory() { VirtualFree(base_, 0, MEM_RELEASE); }
  // A copy would release the same pages a second time.
  BytesEndingInUnreadableMemory(const BytesEndingInUnreadableMemory&) = delete;
  BytesEndingInUnreadableMemory& operator=(const BytesEndingInUnreadableMemory&) = delete;

  const char* data() const { return data_; }

 private:
  char* base_ = nullptr;
  char* data_ = nullptr;
};

// Reads the list by index through messages. CB_GETLBTEXT is given no buffer size, so an item must
// fit in 127 characters and its terminator.
std::vector<std::string> ComboItems(HWND combo) {
  std::vector<std::string> items;
  const LRESULT count = SendMessageA(combo, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    char text[128] = {};
    SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    items.push_back(text);
  }
  return items;
}

TEST_F(Save, WritesExactlyTheBatchAsGeneratedWithTxtAdded) {
  Click(140);  // two passwords
  Click(ui::kGenerateButton);
  // Taken before the clear command, as the reference for what the file must hold.
  const std::string batch = OutputText();
  Command(ui::kClear);  // the box is not what is saved
  std::vector<std::string> filters;
  // The filters are read inside the step because the combo box exists only while the dialog is
  // open.
  const std::vector<ModalWindow> seen = SaveWith({[&](const ModalWindow& dialog) {
    filters = ComboItems(GetDlgItem(dialog.window, cmb1));
    EnterFileName(folder_.path() + "batch")(dialog);
  }});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].title, "Save File As");
  EXPECT_EQ(filters, (std::vector<std::string>{"Text Files", "All Files"}));

  const std::string saved = folder_.path() + "batch.txt";
  // Two passwords of ten bytes each: characters at 0 to 3 and 10 to 13, padding at 4 to 9 and 14
  // to 19.
  ASSERT_EQ(batch.size(), 20u);
  EXPECT_EQ(ReadFileBytes(saved), batch);
  EXPECT_EQ(batch.substr(4, 6), "      ");
  EXPECT_EQ(batch.substr(14, 6), "      ");
  // Compared without regard to case, as Windows file names are.
  EXPECT_STRCASEEQ(Session().saveFileName, saved.c_str());
  EXPECT_EQ(folder_.FileNames(), std::vector<std::string>{"batch.txt"});
}

TEST_F(Save, NextSaveOffersTheLastNameAndReplacesTheFileWholeAfterAsking) {
  const std::string saved = folder_.path() + "batch.txt";
  // Much longer than the batch that replaces it, so a tail left from the old content would show in
  // the comparison below.
  WriteFileBytes(saved, std::string(2000, 'x'));
  Click(ui::kGenerateButton);
  // IDYES answers the question whether to replace the existing file.
  SaveWith({EnterFileName(saved), PressButton(IDYES)});
  Click(ui::kGenerateButton);
  const std::string second = OutputText();

  std::string offered;
  const std::vector<ModalWindow> seen = SaveWith({[&](const ModalWindow& dialog) {
                                                    // The offered name is entered back unchanged, so the
                                                    // save goes to whatever the dialog itself proposed.
                                                    offered = FileNameField(dialog.window);
                                                    EnterFileName(offered)(dialog);
                                                  },
                                                  PressButton(IDYES)});
  ASSERT_EQ(seen.size(), 2u);
  // Looks for the bare name, so the field may show it with or without its folder.
  EXPECT_NE(offered.find("batch.txt"), std::string::npos) << offered;
  EXPECT_EQ(ReadFileBytes(saved), second);
  EXPECT_EQ(folder_.FileNames(), std::vector<std::string>{"batch.txt"});
}

TEST_F(Save, CancellingTouchesNoFileEvenWithANameRemembered) {
  const std::string earlier = folder_.path() + "earlier.txt";
  WriteFileBytes(earlier, "earlier content");
  // std::string::copy adds no terminator; the remembered name ends where the zero bytes already in
  // the session's buffer begin.
  earlier.copy(Session().saveFileName, earlier.size());
  Click(ui::kGenerateButton);
  // A cancelled dialog makes SaveBatch return before anything is written.
  SaveWith({PressButton(IDCANCEL)});
  EXPECT_EQ(ReadFileBytes(earlier), "earlier content");
  EXPECT_EQ(folder_.FileNames(), std::vector<std::string>{"earlier.txt"});
}

TEST_F(Save, AFailedSaveIsReportedAndTheEarlierFileStaysIntact) {
  const std::string kept = folder_.path() + "kept.txt";
  WriteFileBytes(kept, "earlier content");
  SetFileAttributesA(kept.c_str(), FILE_ATTRIBUTE_READONLY);
  Click(ui::kGenerateButton);
  // One step for each window in turn: the save dialog, the question about replacing, then the
  // error report, which is therefore seen[2].
  const std::vector<ModalWindow> seen =
      SaveWith({EnterFileName(kept), PressButton(IDYES), PressButton(IDOK)});
  ASSERT_EQ(seen.size(), 3u);
  const ModalWindow& report = seen[2];
  EXPECT_EQ(report.title, ui::kSaveErrorTitle);
  // This message is built with an empty reason, unlike the reported one, so only its first 40
  // characters are compared.
  const std::string expectedStart = ui::SaveErrorMessage(kept, "").substr(0, 40);
  EXPECT_EQ(report.text.find(expectedStart), 0u) << report.text;
  EXPECT_NE(report.text.find("kept.txt"), std::string::npos) << report.text;
  EXPECT_NE(report.text.find("could not be replaced: "), std::string::npos) << report.text;
  EXPECT_EQ(ReadFileBytes(kept), "earlier content");
  EXPECT_EQ(folder_.FileNames(), std::vector<std::string>{"kept.txt"});
}

TEST_F(Save, AWriteThatFailsPartWayLeavesTheEarlierFileWholeAndNoTemporaryFile) {
  const std::string kept = folder_.path() + "kept.txt";
  WriteFileBytes(kept, "earlier content");
  // 100 bytes can be read but 200 are asked for below, so the write runs into the closed page
  // halfway.
  const BytesEndingInUnreadableMemory bytes(100);
  // Called directly, since the dialog can only save the session's own batch. An empty result would
  // mean success.
  EXPECT_NE(ReplaceFileContent(kept.c_str(), bytes.data(), 200), "");
  EXPECT_EQ(ReadFileBytes(kept), "earlier content");
  EXPECT_EQ(folder_.FileNames(), std::vector<std::string>{"kept.txt"});
}

}  // namespace
}  // namespace kelvox::win32::testing
