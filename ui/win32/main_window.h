// The main window as the portable dispatch sees it: the platform operations
// that the commands need, over the dialog's window handle.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "ui/core/edit_commands.h"
#include "ui/core/window_session.h"

namespace kelvox::win32 {

class MainWindow {
 public:
  explicit MainWindow(HWND window) : window_(window) {}

  std::uint32_t TickCount();
  void SetOutputBoxText(const char* text);
  void FocusOutputBox();
  void ApplyToOutputBox(ui::BoxOperation operation);
  bool AskSaveFileName(char (&fileName)[ui::kSaveFileNameSize]);
  std::string WriteBatchFile(const char* fileName, const char* bytes, int size);
  void ShowSaveError(const std::string& message);
  void PrintBatch(const char* text, int size);
  void ShowHelp(const char* helpFileName);
  bool AskAbout(const char* text, const char* title);
  void OpenWebAddress(const char* address);
  void EndWindow();

 private:
  HWND OutputBox() const;

  HWND window_;
};

}  // namespace kelvox::win32
