// The main window: the dialog page with its menu bar and toolbar. Every user
// action reaches Dispatch as a command word; the public operations below are
// the platform operations that the portable commands call back.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QToolBar>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <string>

#include "ui/core/edit_commands.h"
#include "ui/core/save_error.h"
#include "ui/core/window_session.h"
#include "ui/qt/dialog_page.h"
#include "ui/qt/help_viewer.h"

namespace kelvox::qt {

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(GroupBoxLook groupBoxLook = GroupBoxLook::Dialog);

  // One command, as a control, a menu item or a toolbar button sends it.
  void Dispatch(std::uint32_t commandWord);

  const ui::WindowSession& Session() const { return session_; }
  DialogPage& Page() const { return *page_; }
  QToolBar* ToolBar() const { return toolBar_; }
  HelpViewer* Viewer() const { return helpViewer_; }  // nullptr before the first Help

  // Where the tick count, the web browser and the help file come from; the
  // defaults are the system's, the browser, and beside the program.
  void SetTickSource(std::function<std::uint32_t()> tickSource);
  void SetWebOpener(std::function<void(const QUrl&)> webOpener);
  void SetHelpDirectories(QStringList directories);

  // Called back by the portable commands.
  std::uint32_t TickCount();
  void SetOutputBoxText(const char* text);
  void FocusOutputBox();
  void ApplyToOutputBox(ui::BoxOperation operation);
  bool AskSaveFileName(char (&fileName)[ui::kSaveFileNameSize]);
  ui::WriteFailure WriteBatchFile(const char* fileName, const char* bytes, int size);
  void ShowSaveError(const std::string& message);
  void PrintBatch(const char* text, int size);
  void ShowHelp(const char* helpFileName);
  bool AskAbout(const char* text, const char* title);
  void OpenWebAddress(const char* address);
  void EndWindow();

 protected:
  // Tab and Shift+Tab visit every tab stop in template order.
  bool focusNextPrevChild(bool next) override;

 private:
  ui::WindowSession session_;
  DialogPage* page_;
  QToolBar* toolBar_;
  QPointer<HelpViewer> helpViewer_;
  std::function<std::uint32_t()> tickSource_;
  std::function<void(const QUrl&)> webOpener_;
  QStringList helpDirectories_;
};

}  // namespace kelvox::qt
