/*
 * Opens the main dialog over a reset session for each test, then drives and reads it through
 * window messages. Command, Click and PressKey return once the window has handled their message;
 * Click and PressKey also drain the queue, so work that the window posted is done before a test
 * looks at the result.
 */
#include "main_dialog_fixture.h"

#include "ui/core/dialog_layout.h"
#include "ui/win32/main_dialog.h"

namespace kelvox::win32::testing {

void PumpMessages(HWND dialog) {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    // A true result means the message has already been dispatched; dispatching it here too would
    // handle it twice.
    if (dialog != nullptr && IsDialogMessageA(dialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void MainDialogTest::SetUp() {
  MainSession() = ui::WindowSession{};
  dialog_ = CreateDialogParamA(ModuleInstance, ui::kMainDialog.name, nullptr, MainDialogProc, 0);
  ASSERT_NE(dialog_, nullptr);
  PumpMessages(dialog_);
}

void MainDialogTest::TearDown() {
  if (dialog_ != nullptr) DestroyWindow(dialog_);
  // The dialog is gone, so leftovers are dispatched plainly and none waits for the next test.
  PumpMessages(nullptr);
}

void MainDialogTest::Command(std::uint32_t commandWord) {
  SendMessageA(dialog_, WM_COMMAND, commandWord, 0);
}

void MainDialogTest::Click(ui::CommandId id) {
  SendMessageA(Control(id), BM_CLICK, 0, 0);
  PumpMessages(dialog_);
}

void MainDialogTest::PressKey(WPARAM virtualKey) {
  MSG message{GetFocus(), WM_KEYDOWN, virtualKey, 1, GetTickCount(), {}};
  IsDialogMessageA(dialog_, &message);
  PumpMessages(dialog_);
}

std::string MainDialogTest::BoxText() const {
  char text[2048] = {};
  GetDlgItemTextA(dialog_, ui::ID_EDIT, text, sizeof text);
  return text;
}

void MainDialogTest::SetBoxText(const char* text) {
  SetDlgItemTextA(dialog_, ui::ID_EDIT, text);
}

ui::WindowSession& MainDialogTest::Session() const {
  return MainSession();
}

std::string MainDialogTest::OutputText() const {
  const kelvox::OutputText& text = MainSession().engine.outputText;
  return std::string(text.text, static_cast<std::size_t>(text.size));
}

}  // namespace kelvox::win32::testing
