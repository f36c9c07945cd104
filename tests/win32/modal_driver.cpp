/*
 * Watches the current thread for the dialog that takes input and hands each new one to the next
 * step of a script. The timer belongs to no window, so whichever loop the thread is in dispatches
 * it, including the one inside a blocking modal call. Tick reaches the driver through a single
 * global pointer, so only one driver may be alive at a time. The steps built here post their
 * answer, which the dialog's loop handles after the tick has returned.
 */
#include "modal_driver.h"

#include <dlgs.h>

#include <utility>

namespace kelvox::win32::testing {

namespace {

constexpr UINT kTickMilliseconds = 100;
constexpr int kTicksBeforeGivingUp = 100;  // ten seconds

ModalDriver* activeDriver = nullptr;

std::string WindowText(HWND window) {
  char text[1024] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

std::string ClassName(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  return name;
}

ModalWindow Describe(HWND window) {
  ModalWindow described{window, WindowText(window), {}, {}};
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    const std::string kind = ClassName(child);
    // A message box's icon is a Static as well; having no text, it adds no blank line.
    if (kind == "Static" && GetWindowTextLengthA(child) > 0)
      described.text += WindowText(child) + "\n";
    else if (kind == "Button")
      described.buttons.push_back(GetDlgCtrlID(child));
  }
  return described;
}

struct Search {
  HWND ignored;
  HWND found = nullptr;
};

// A visible, enabled dialog of this thread: the one that takes input now.
BOOL CALLBACK FindInputDialog(HWND window, LPARAM parameter) {
  Search& search = *reinterpret_cast<Search*>(parameter);
  // A modal window disables its owner, so of several nested dialogs only the innermost passes the
  // enabled test.
  if (window != search.ignored && IsWindowVisible(window) && IsWindowEnabled(window) &&
      ClassName(window) == "#32770") {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

// The name field is a combo box in the Explorer-style dialog, an edit field
// in the old one.
HWND NameField(HWND fileDialog) {
  const HWND combo = GetDlgItem(fileDialog, cmb13);
  return combo != nullptr ? combo : GetDlgItem(fileDialog, edt1);
}

void Dismiss(HWND window) {
  // A dialog that ignores IDCANCEL, as the main window does, still gets the WM_CLOSE behind it.
  PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
  PostMessageA(window, WM_CLOSE, 0, 0);
}

}  // namespace

ModalDriver::ModalDriver(HWND ignored, std::vector<ModalStep> steps)
    : ignored_(ignored), steps_(std::move(steps)) {
  activeDriver = this;
  timer_ = SetTimer(nullptr, 0, kTickMilliseconds, Tick);
}

ModalDriver::~ModalDriver() {
  KillTimer(nullptr, timer_);
  activeDriver = nullptr;
}

void CALLBACK ModalDriver::Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (activeDriver != nullptr) activeDriver->OnTick();
}

void ModalDriver::OnTick() {
  Search search{ignored_};
  EnumThreadWindows(GetCurrentThreadId(), FindInputDialog, reinterpret_cast<LPARAM>(&search));
  if (search.found == nullptr) return;
  if (search.found == current_) {
    // The equality holds once per window, at the hundredth tick of 100 ms, so a window that
    // outlives Dismiss is not counted again.
    if (++ticksOnCurrent_ == kTicksBeforeGivingUp) {
      ++unanswered_;
      Dismiss(current_);
    }
    return;
  }
  current_ = search.found;
  ticksOnCurrent_ = 0;
  seen_.push_back(Describe(current_));
  // The window was recorded first, so its index picks its step: the third window gets steps_[2].
  const std::size_t step = seen_.size() - 1;
  if (step < steps_.size()) {
    steps_[step](seen_.back());
  } else {
    ++unanswered_;
    Dismiss(current_);
  }
}

ModalStep PressButton(int id) {
  return [id](const ModalWindow& modal) {
    PostMessageA(modal.window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(modal.window, id)));
  };
}

std::string FileNameField(HWND fileDialog) {
  return WindowText(NameField(fileDialog));
}

ModalStep EnterFileName(std::string fileName) {
  return [fileName](const ModalWindow& modal) {
    SetWindowTextA(NameField(modal.window), fileName.c_str());
    PostMessageA(modal.window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(modal.window, IDOK)));
  };
}

}  // namespace kelvox::win32::testing
