// The real main window for each test: opened modelessly from the real
// template with the real dialog procedure, over a fresh session.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <string>

#include "ui/core/command_ids.h"
#include "ui/core/window_session.h"

namespace kelvox::win32::testing {

class MainDialogTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  HWND Control(ui::CommandId id) const { return GetDlgItem(dialog_, id); }
  // WM_COMMAND as a menu or the toolbar sends it.
  void Command(std::uint32_t commandWord);
  // A mouse click on a button, which notifies the window itself.
  void Click(ui::CommandId id);
  // A key through the dialog manager, as the modal loop hands it over.
  void PressKey(WPARAM virtualKey);
  std::string BoxText() const;
  void SetBoxText(const char* text);
  ui::WindowSession& Session() const;
  std::string OutputText() const;

  HWND dialog_ = nullptr;
};

// Runs every message that is waiting, through the dialog manager.
void PumpMessages(HWND dialog);

}  // namespace kelvox::win32::testing
