// Answers the modal windows that a command opens (message boxes, the common
// dialogs), from a thread timer that their modal loops dispatch: each new
// window is handed to the next step. A window that no step takes, or that a
// step leaves open, is cancelled so that the test ends, and is counted.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace kelvox::win32::testing {

struct ModalWindow {
  HWND window;
  std::string title;
  std::string text;  // its static texts, one a line
  std::vector<int> buttons;
};

using ModalStep = std::function<void(const ModalWindow&)>;

class ModalDriver {
 public:
  // `ignored` is the window that is open already, usually the main window.
  ModalDriver(HWND ignored, std::vector<ModalStep> steps);
  ~ModalDriver();
  ModalDriver(const ModalDriver&) = delete;
  ModalDriver& operator=(const ModalDriver&) = delete;

  const std::vector<ModalWindow>& seen() const { return seen_; }
  // Windows that no step took, or that stayed open after their step.
  int unanswered() const { return unanswered_; }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  void OnTick();

  HWND ignored_;
  std::vector<ModalStep> steps_;
  std::vector<ModalWindow> seen_;
  HWND current_ = nullptr;
  int ticksOnCurrent_ = 0;
  int unanswered_ = 0;
  UINT_PTR timer_ = 0;
};

// A click on the button `id` of the window.
ModalStep PressButton(int id);
// Types `fileName` into a file dialog's name field and confirms it.
ModalStep EnterFileName(std::string fileName);
// The text of a file dialog's name field.
std::string FileNameField(HWND fileDialog);

}  // namespace kelvox::win32::testing
