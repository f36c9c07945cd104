// Command dispatch and the commands' order of steps, written once for both
// front ends. A front end passes its window object, which provides the few
// platform operations the commands need:
//
//   std::uint32_t TickCount();                  // the system's millisecond tick count
//   void SetOutputBoxText(const char* text);    // whole text; nothing selected, undo emptied
//   void FocusOutputBox();
//   void ApplyToOutputBox(BoxOperation operation);
//   bool AskSaveFileName(char (&fileName)[kSaveFileNameSize]);  // save dialog; true: confirmed
//   WriteFailure WriteBatchFile(const char* fileName, const char* bytes, int size);
//                                               // replaces the file whole; "" or the reason
//   void ShowSaveError(const std::string& message);
//   void PrintBatch(const char* text, int size);  // printer-setup dialog, one page
//   void ShowHelp(const char* helpFileName);      // at the contents; never waits
//   bool AskAbout(const char* text, const char* title);  // true: answered Yes
//   void OpenWebAddress(const char* address);
//   void EndWindow();
#pragma once

#include <cstdint>
#include <string>

#include "engine/batch.h"
#include "ui/core/command_ids.h"
#include "ui/core/edit_commands.h"
#include "ui/core/save_error.h"
#include "ui/core/settings_commands.h"
#include "ui/core/texts.h"
#include "ui/core/window_session.h"

namespace kelvox::ui {

template <class Window>
void GenerateCommand(Window& window, WindowSession& session) {
  const std::uint32_t tickCount = window.TickCount();
  window.SetOutputBoxText("");
  GenerateBatch(session.engine, tickCount);
  window.SetOutputBoxText(session.engine.outputText.text);
}

template <class Window>
void RunEditCommand(Window& window, const EditCommand& command) {
  window.FocusOutputBox();
  for (BoxOperation operation : command.operations) window.ApplyToOutputBox(operation);
}

// Saves the last batch as generated, never the box's text. A failed write is
// reported with what became of the earlier file.
template <class Window>
void SaveBatch(Window& window, WindowSession& session) {
  if (!window.AskSaveFileName(session.saveFileName)) return;
  const OutputText& text = session.engine.outputText;
  const WriteFailure failure = window.WriteBatchFile(session.saveFileName, text.text, text.size);
  if (!failure.reason.empty())
    window.ShowSaveError(SaveErrorMessage(session.saveFileName, failure.reason, failure.earlier));
}

template <class Window>
void ShowAbout(Window& window) {
  if (window.AskAbout(AboutText, kAboutTitle)) window.OpenWebAddress(HomePageAddress);
}

// Every id is matched against the whole command word, so a non-zero
// notification code matches nothing, except the generate button, whose id
// alone is compared: any notification from it generates. Returns whether a
// command ran.
template <class Window>
bool DispatchCommand(Window& window, WindowSession& session, std::uint32_t commandWord) {
  if ((commandWord & 0xFFFFu) == kGenerateButton || commandWord == kGenerate) {
    GenerateCommand(window, session);
    return true;
  }
  if (const SettingsCommand* setting = FindSettingsCommand(commandWord)) {
    session.engine.settings.*setting->field = setting->value;
    return true;
  }
  if (const EditCommand* edit = FindEditCommand(commandWord)) {
    RunEditCommand(window, *edit);
    return true;
  }
  switch (commandWord) {
    case kSave:
      SaveBatch(window, session);
      return true;
    case kPrint:
      window.PrintBatch(session.engine.outputText.text, session.engine.outputText.size);
      return true;
    case kExit:
      window.EndWindow();
      return true;
    case kHelp:
      window.ShowHelp(kHelpFileName);
      return true;
    case kAbout:
      ShowAbout(window);
      return true;
    default:
      return false;
  }
}

}  // namespace kelvox::ui
