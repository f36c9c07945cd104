#include "ui/qt/save_dialog.h"

#include <QFileDialog>
#include <QStringList>

#include "ui/core/texts.h"

namespace kelvox::qt {

namespace {

QStringList NameFilters() {
  QStringList filters;
  for (const ui::FileFilter& filter : ui::kSaveFilters)
    filters.append(QStringLiteral("%1 (%2)").arg(QString::fromLatin1(filter.description),
                                                 QString::fromLatin1(filter.pattern)));
  return filters;
}

}  // namespace

std::optional<QString> AskSaveFileName(QWidget* parent, const QString& lastName) {
  QFileDialog dialog(parent, QString::fromLatin1(ui::kSaveDialogTitle));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(NameFilters());
  dialog.setDefaultSuffix(QString::fromLatin1(ui::kSaveDefaultExtension));
  if (!lastName.isEmpty()) dialog.selectFile(lastName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

}  // namespace kelvox::qt
