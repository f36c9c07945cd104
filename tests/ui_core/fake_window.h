// A window for the dispatch tests: it records every platform operation that
// the commands ask for, in order, and answers the dialogs as told.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ui/core/edit_commands.h"
#include "ui/core/window_session.h"

namespace kelvox::ui {

class FakeWindow {
 public:
  explicit FakeWindow(const WindowSession& session) : session_(session) {}

  std::vector<std::string> calls;
  std::uint32_t tickCount = 1000;
  const char* chosenFileName = nullptr;  // nullptr: the save dialog is cancelled
  std::string writeFailure;              // the reason a write fails; "" succeeds
  bool answerYes = false;

  std::uint32_t TickCount() {
    calls.push_back("TickCount");
    return tickCount;
  }
  // Also notes the batch at that moment, to show when the batch was built.
  void SetOutputBoxText(const char* text) {
    calls.push_back("SetOutputBoxText \"" + std::string(text) + "\" with batch \"" +
                    session_.engine.outputText.text + "\"");
  }
  void FocusOutputBox() { calls.push_back("FocusOutputBox"); }
  void ApplyToOutputBox(BoxOperation operation) {
    static constexpr const char* kNames[] = {"Undo", "Cut", "Copy", "Paste", "SelectAll"};
    calls.push_back(std::string("ApplyToOutputBox ") + kNames[static_cast<int>(operation)]);
  }
  bool AskSaveFileName(char (&fileName)[kSaveFileNameSize]) {
    calls.push_back("AskSaveFileName offering \"" + std::string(fileName) + "\"");
    if (chosenFileName == nullptr) return false;
    std::strncpy(fileName, chosenFileName, kSaveFileNameSize - 1);
    return true;
  }
  std::string WriteBatchFile(const char* fileName, const char* bytes, int size) {
    calls.push_back("WriteBatchFile " + std::string(fileName) + " \"" +
                    std::string(bytes, static_cast<std::size_t>(size)) + "\"");
    return writeFailure;
  }
  void ShowSaveError(const std::string& message) { calls.push_back("ShowSaveError " + message); }
  void PrintBatch(const char* text, int size) {
    calls.push_back("PrintBatch \"" + std::string(text, static_cast<std::size_t>(size)) + "\"");
  }
  void ShowHelp(const char* helpFileName) {
    calls.push_back("ShowHelp " + std::string(helpFileName));
  }
  bool AskAbout(const char* text, const char* title) {
    calls.push_back("AskAbout " + std::string(title) + ": " + text);
    return answerYes;
  }
  void OpenWebAddress(const char* address) {
    calls.push_back("OpenWebAddress " + std::string(address));
  }
  void EndWindow() { calls.push_back("EndWindow"); }

 private:
  const WindowSession& session_;
};

}  // namespace kelvox::ui
