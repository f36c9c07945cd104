// The help viewer: a window of its own listing the help file's topics beside
// the text of the chosen one. It belongs to the main window and closes with
// it; a file it cannot show gets a notice in the viewer itself.
#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>

#include "ui/core/help_document.h"

namespace kelvox::qt {

// The first of `directories` that holds `fileName`, as a path; empty if none.
QString FindHelpFile(const QString& fileName, const QStringList& directories);

// Beside the program, then where it is installed (share/kelvox beside bin/).
QStringList DefaultHelpDirectories();

class HelpViewer : public QWidget {
  Q_OBJECT

 public:
  explicit HelpViewer(QWidget* owner);

  // Reads `path` afresh and shows its contents topic. An empty path, or a
  // file that cannot be read or is not a help file, shows a notice naming
  // `fileName` instead.
  void Open(const QString& path, const QString& fileName);

  QListWidget* Topics() const { return topics_; }
  QTextBrowser* Page() const { return page_; }

 private:
  void ShowTopic(int row);
  void ShowNotice(const QString& notice);

  QListWidget* topics_;
  QTextBrowser* page_;
  ui::HelpDocument document_;
};

}  // namespace kelvox::qt
