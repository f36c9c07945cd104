// Printing: the dialog's cancel path starts no job, and the page holds every
// password of the largest batch inside the printable area.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "main_dialog_fixture.h"
#include "modal_driver.h"
#include "ui/core/command_ids.h"
#include "ui/win32/print_batch.h"

namespace kelvox::win32::testing {
namespace {

using Print = MainDialogTest;

// Without a printer the dialog shows a notice and fails; with one it shows
// the printer-setup form. Either is answered the way that prints nothing.
void Decline(const ModalWindow& modal) {
  const bool cancellable =
      std::find(modal.buttons.begin(), modal.buttons.end(), IDCANCEL) != modal.buttons.end();
  PressButton(cancellable ? IDCANCEL : IDOK)(modal);
}

TEST_F(Print, DecliningThePrinterDialogPrintsNothingAndChangesNothing) {
  Click(ui::kGenerateButton);
  const std::string batch = OutputText();
  ModalDriver driver(dialog_, {Decline});
  Command(ui::kPrint);
  EXPECT_EQ(driver.seen().size(), 1u);
  EXPECT_EQ(driver.unanswered(), 0);
  EXPECT_EQ(BoxText(), batch);
  EXPECT_EQ(OutputText(), batch);
}

struct DrawnLine {
  std::string text;
  POINTL start;  // the top-left corner of the line's first character
};

int CALLBACK CollectText(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM lines) {
  if (record->iType != EMR_EXTTEXTOUTW) return 1;
  const auto* text = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
  const auto* characters = reinterpret_cast<const wchar_t*>(
      reinterpret_cast<const std::uint8_t*>(record) + text->emrtext.offString);
  DrawnLine line{{}, text->emrtext.ptlReference};
  for (DWORD i = 0; i < text->emrtext.nChars; ++i) line.text += static_cast<char>(characters[i]);
  reinterpret_cast<std::vector<DrawnLine>*>(lines)->push_back(line);
  return 1;
}

// The page is recorded in a metafile whose reference device stands in for
// the printer: its printable area is the one the text must stay in. A printer
// realises its default font itself; here the system font stands for it.
TEST_F(Print, ThePageHoldsEveryPasswordOfTheLargestBatchInsideThePrintableArea) {
  Click(136);  // length 20
  Click(158);  // quantity 40
  Click(ui::kGenerateButton);
  const std::string batch = OutputText();
  ASSERT_EQ(batch.size(), 1040u);
  // Where the window stands has nothing to do with the page.
  SetWindowPos(dialog_, nullptr, 3000, 3000, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

  const HDC page = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
  SelectObject(page, GetStockObject(SYSTEM_FONT));
  const int width = GetDeviceCaps(page, HORZRES);
  const int height = GetDeviceCaps(page, VERTRES);
  TEXTMETRICA metrics;
  GetTextMetricsA(page, &metrics);
  DrawBatchPage(page, batch.c_str(), static_cast<int>(batch.size()));
  const HENHMETAFILE recorded = CloseEnhMetaFile(page);
  std::vector<DrawnLine> lines;
  EnumEnhMetaFile(nullptr, recorded, CollectText, &lines, nullptr);
  DeleteEnhMetaFile(recorded);

  ASSERT_GT(lines.size(), 1u);
  std::string drawn;
  for (const DrawnLine& line : lines) {
    drawn += line.text;
    EXPECT_GE(line.start.x, 0);
    EXPECT_LT(line.start.x, width / 2) << "lines are centred across the page";
    EXPECT_GE(line.start.y, 0);
    EXPECT_LE(line.start.y + metrics.tmHeight, height);
  }
  EXPECT_EQ(lines.front().start.y, 0);
  for (std::size_t start = 0; start < batch.size(); start += 26)
    EXPECT_NE(drawn.find(batch.substr(start, 20)), std::string::npos) << "password " << start / 26;
}

}  // namespace
}  // namespace kelvox::win32::testing
