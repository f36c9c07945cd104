/*
 * Carries out the portable dispatch's commands on the real dialog window. The dialog procedure
 * builds a MainWindow for each WM_COMMAND, so the object holds just the window handle and keeps
 * nothing from one command to the next. Editing goes to the output box as window messages, while
 * saving, printing and help are passed on to functions of their own. Cut and copy need one step
 * more: once the box has changed the clipboard, that content is kept out of the clipboard history.
 */
#include "main_window.h"

#include <shellapi.h>

#include "batch_file.h"
#include "clipboard_privacy.h"
#include "help_viewer.h"
#include "platform/tick_count.h"
#include "print_batch.h"
#include "save_dialog.h"
#include "ui/core/command_ids.h"

namespace kelvox::win32 {

namespace {

struct BoxMessage {
  ui::BoxOperation operation;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// The edit control does the editing and the clipboard work itself.
constexpr BoxMessage kBoxMessages[] = {
    {ui::BoxOperation::Undo, WM_UNDO, 0, 0},         {ui::BoxOperation::Cut, WM_CUT, 0, 0},
    {ui::BoxOperation::Copy, WM_COPY, 0, 0},         {ui::BoxOperation::Paste, WM_PASTE, 0, 0},
    {ui::BoxOperation::SelectAll, EM_SETSEL, 0, -1},  // the whole text
};

const BoxMessage& MessageFor(ui::BoxOperation operation) {
  for (const BoxMessage& boxMessage : kBoxMessages)
    if (boxMessage.operation == operation) return boxMessage;
  return kBoxMessages[0];  // every operation is in the table
}

bool PutsOnClipboard(ui::BoxOperation operation) {
  return operation == ui::BoxOperation::Cut || operation == ui::BoxOperation::Copy;
}

}  // namespace

std::uint32_t MainWindow::TickCount() {
  return SystemTickCount();
}

void MainWindow::SetOutputBoxText(const char* text) {
  SetDlgItemTextA(window_, ui::ID_EDIT, text);
}

void MainWindow::FocusOutputBox() {
  SetFocus(OutputBox());
}

void MainWindow::ApplyToOutputBox(ui::BoxOperation operation) {
  const HWND box = OutputBox();
  const BoxMessage& boxMessage = MessageFor(operation);
  // Must be read before the message goes out. SendMessageA returns after the box has handled it,
  // so a different number afterwards means the clipboard changed meanwhile, and the owner test
  // then rules out a change made by another window.
  const DWORD clipboardBefore = GetClipboardSequenceNumber();
  SendMessageA(box, boxMessage.message, boxMessage.wParam, boxMessage.lParam);
  // With nothing selected the box leaves the clipboard alone, and so do we.
  if (PutsOnClipboard(operation) && GetClipboardSequenceNumber() != clipboardBefore &&
      GetClipboardOwner() == box)
    KeepOutOfClipboardHistory(box);
}

bool MainWindow::AskSaveFileName(char (&fileName)[ui::kSaveFileNameSize]) {
  // The win32:: prefix is needed: inside the class the bare name finds this method and not the
  // function that takes an owner window.
  return win32::AskSaveFileName(window_, fileName);
}

std::string MainWindow::WriteBatchFile(const char* fileName, const char* bytes, int size) {
  return ReplaceFileContent(fileName, bytes, size);
}

void MainWindow::ShowSaveError(const std::string& message) {
  win32::ShowSaveError(window_, message);
}

void MainWindow::PrintBatch(const char* text, int size) {
  win32::PrintBatch(window_, text, size);
}

void MainWindow::ShowHelp(const char* helpFileName) {
  ShowHelpViewer(helpFileName);
}

bool MainWindow::AskAbout(const char* text, const char* title) {
  // A box that could not be shown returns 0 and so counts as No.
  return MessageBoxA(window_, text, title, MB_YESNO | MB_ICONINFORMATION) == IDYES;
}

void MainWindow::OpenWebAddress(const char* address) {
  ShellExecuteA(nullptr, nullptr, address, nullptr, nullptr, SW_SHOWNORMAL);
}

void MainWindow::EndWindow() {
  // EndDialog does not destroy the dialog at once; that happens after the dialog procedure
  // returns, so the handle stays valid for the rest of the running command.
  EndDialog(window_, 0);
}

HWND MainWindow::OutputBox() const {
  return GetDlgItem(window_, ui::ID_EDIT);
}

}  // namespace kelvox::win32
