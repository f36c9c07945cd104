/*
 * Joins the user's actions to the portable commands. Page, menu bar and toolbar share one sink,
 * which leads to Dispatch and on to ui::DispatchCommand with this window and its session. The
 * commands call back the window's methods, which convert their char data for Qt and hand the work
 * to the page, a dialog, the file writer or the help viewer. Names of saved files go through
 * QFile's encodeName and decodeName, which follow the system's file name encoding.
 */
#include "ui/qt/main_window.h"

#include <QDesktopServices>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <cstring>

#include "platform/tick_count.h"
#include "ui/core/dialog_layout.h"
#include "ui/core/dispatch.h"
#include "ui/qt/about_box.h"
#include "ui/qt/batch_file.h"
#include "ui/qt/dialog_font.h"
#include "ui/qt/menu_bar.h"
#include "ui/qt/print_batch.h"
#include "ui/qt/save_dialog.h"
#include "ui/qt/tool_bar.h"
#include "ui/qt/toolkit_settings.h"
#include "ui/qt/xpm_images.h"

namespace kelvox::qt {

namespace {

// A caption with the system menu, a sizing frame and a minimize box; no
// maximize box.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

}  // namespace

MainWindow::MainWindow(GroupBoxLook groupBoxLook)
    : QMainWindow(nullptr, kWindowFlags),
      tickSource_(SystemTickCount),
      webOpener_([](const QUrl& address) { QDesktopServices::openUrl(address); }),
      helpDirectories_(DefaultHelpDirectories()) {
  KeepToolkitSettingsOffDisk();
  const ui::DialogTemplate& dialog = ui::kMainDialog;
  setWindowTitle(QString::fromLatin1(dialog.caption));
  setWindowIcon(QIcon(QPixmap::fromImage(XpmResource(QString::fromLatin1(kIconResource)))));
  setContextMenuPolicy(Qt::PreventContextMenu);

  // The sink holds this window's address, so nothing that outlives the window may keep a copy.
  const CommandSink sink = [this](std::uint32_t commandWord) { Dispatch(commandWord); };
  // The page comes before the toolbar, which is created with it as parent, and before the
  // placement, which needs its fitted units.
  page_ = new DialogPage(DialogFont(), groupBoxLook, sink, this);
  FillMenuBar(*menuBar(), sink);
  toolBar_ = CreateToolBar(page_, XpmResource(QString::fromLatin1(kToolbarStripResource)), sink);
  setCentralWidget(page_);

  // The template's size is the client area's, below the menu bar.
  const QRect placement = page_->PixelRect(dialog.x, dialog.y, dialog.width, dialog.height);
  // For a page 400 pixels high and a menu bar of 22, the window is made 422 high, so the menu bar
  // takes nothing from the page.
  resize(placement.width(), placement.height() + menuBar()->sizeHint().height());
  move(placement.topLeft());

  // The close key of the window's system menu, also where no window manager
  // provides it.
  new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this, this, &QWidget::close);
  page_->Control(ui::kGenerateButton)->setFocus();
}

// The session is the state kept from one command to the next; the window itself is passed so that
// the command can call it back.
void MainWindow::Dispatch(std::uint32_t commandWord) {
  ui::DispatchCommand(*this, session_, commandWord);
}

// The function must not be empty: TickCount calls it unchecked, and an empty std::function throws.
// The same holds for the web opener below.
void MainWindow::SetTickSource(std::function<std::uint32_t()> tickSource) {
  tickSource_ = std::move(tickSource);
}

void MainWindow::SetWebOpener(std::function<void(const QUrl&)> webOpener) {
  webOpener_ = std::move(webOpener);
}

// Takes effect at the next ShowHelp, which searches the directories on every call.
void MainWindow::SetHelpDirectories(QStringList directories) {
  helpDirectories_ = std::move(directories);
}

std::uint32_t MainWindow::TickCount() {
  return tickSource_();
}

void MainWindow::SetOutputBoxText(const char* text) {
  page_->Box()->SetBatchText(QString::fromLatin1(text));
}

void MainWindow::FocusOutputBox() {
  page_->Box()->setFocus(Qt::OtherFocusReason);
}

void MainWindow::ApplyToOutputBox(ui::BoxOperation operation) {
  page_->Box()->Apply(operation);
}

// The buffer carries the proposed name in and the chosen name out. It is written only on success,
// so after a cancel or a name that is too long it still holds the earlier name.
bool MainWindow::AskSaveFileName(char (&fileName)[ui::kSaveFileNameSize]) {
  const std::optional<QString> chosen = qt::AskSaveFileName(this, QFile::decodeName(fileName));
  if (!chosen) return false;
  const QByteArray encoded = QFile::encodeName(*chosen);
  if (!FitsSaveBuffer(*chosen)) {
    ShowSaveError(ui::SaveErrorMessage(encoded.toStdString(), ui::kNameTooLongReason));
    return false;
  }
  // The extra byte is the terminating zero that QByteArray keeps behind its data: a name of 10
  // bytes copies 11. The length check must stay ahead of this, since memcpy knows no bounds.
  std::memcpy(fileName, encoded.constData(), std::size_t(encoded.size()) + 1);
  return true;
}

ui::WriteFailure MainWindow::WriteBatchFile(const char* fileName, const char* bytes, int size) {
  // The namespace is spelled out because the plain name would find this member instead. The size
  // travels with the pointer, so the bytes need no terminating zero.
  return qt::WriteBatchFile(QFile::decodeName(fileName), QByteArrayView(bytes, size));
}

void MainWindow::ShowSaveError(const std::string& message) {
  QMessageBox::warning(this, QString::fromLatin1(ui::kSaveErrorTitle),
                       QString::fromStdString(message));
}

void MainWindow::PrintBatch(const char* text, int size) {
  qt::PrintBatch(this, QByteArrayView(text, size));
}

void MainWindow::ShowHelp(const char* helpFileName) {
  const QString fileName = QString::fromLatin1(helpFileName);
  // One viewer is created on first use and kept; closing it only hides it. The QPointer turns null
  // if the viewer is deleted, and a new one is then made.
  if (!helpViewer_) helpViewer_ = new HelpViewer(this);
  helpViewer_->Open(FindHelpFile(fileName, helpDirectories_), fileName);
  helpViewer_->show();
  // Showing a viewer that is already open does not bring it forward, so it is raised and activated
  // as well.
  helpViewer_->raise();
  helpViewer_->activateWindow();
}

bool MainWindow::AskAbout(const char* text, const char* title) {
  return qt::AskAbout(this, text, title);
}

void MainWindow::OpenWebAddress(const char* address) {
  webOpener_(QUrl(QString::fromLatin1(address)));
}

void MainWindow::EndWindow() {
  close();
}

// Child widgets pass Tab up to their window, so this decides the order for the whole page. From a
// widget that is no tab stop, Tab goes to the first stop and Shift+Tab to the last.
bool MainWindow::focusNextPrevChild(bool next) {
  const QList<QWidget*>& stops = page_->TabStops();
  const qsizetype count = stops.size();
  const qsizetype at = stops.indexOf(focusWidget());
  // Adding count - 1 steps back without a negative remainder: with 5 stops, back from 0 gives 4 %
  // 5 = 4, and forward from 4 gives 5 % 5 = 0.
  const qsizetype target = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
  stops[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

}  // namespace kelvox::qt
