#include "ui/qt/save_dialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "ui/core/texts.h"
#include "ui/core/window_session.h"

namespace kelvox::qt {

namespace {

QStringList NameFilters() {
  QStringList filters;
  for (const ui::FileFilter& filter : ui::kSaveFilters)
    filters.append(QStringLiteral("%1 (%2)").arg(QString::fromLatin1(filter.description),
                                                 QString::fromLatin1(filter.pattern)));
  return filters;
}

// Qt's own dialog greys its Save button, and ignores Enter, while the name
// is longer than the folder allows, without a word why. Here such a name,
// like any other too long for the save buffer, is taken, and the save
// command says what is wrong with it.
class SaveFileDialog : public QFileDialog {
 public:
  SaveFileDialog(QWidget* parent, const QString& caption) : QFileDialog(parent, caption) {}

  void accept() override {
    if (NameTooLong())
      QDialog::accept();
    else
      QFileDialog::accept();
  }

 protected:
  // Qt makes the dialog's widgets when it is first shown, and updates the
  // button on every change of the name before the slot connected here runs.
  void showEvent(QShowEvent* event) override {
    QFileDialog::showEvent(event);
    auto* buttons = findChild<QDialogButtonBox*>();
    QPushButton* save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
    auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!save || save == saveButton_) return;
    saveButton_ = save;
    saveButton_->installEventFilter(this);
    if (name) connect(name, &QLineEdit::textChanged, this, [this] { KeepSaveForLongName(); });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == saveButton_ && event->type() == QEvent::EnabledChange) KeepSaveForLongName();
    return QFileDialog::eventFilter(watched, event);
  }

 private:
  bool NameTooLong() const {
    const QStringList files = selectedFiles();
    return !files.isEmpty() && !FitsSaveBuffer(files.constFirst());
  }

  void KeepSaveForLongName() {
    if (saveButton_ && !saveButton_->isEnabled() && NameTooLong()) saveButton_->setEnabled(true);
  }

  QPushButton* saveButton_ = nullptr;
};

}  // namespace

std::optional<QString> AskSaveFileName(QWidget* parent, const QString& lastName) {
  SaveFileDialog dialog(parent, QString::fromLatin1(ui::kSaveDialogTitle));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(NameFilters());
  dialog.setDefaultSuffix(QString::fromLatin1(ui::kSaveDefaultExtension));
  if (!lastName.isEmpty()) dialog.selectFile(lastName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

bool FitsSaveBuffer(const QString& fileName) {
  const QByteArray encoded = QFile::encodeName(fileName);
  return ui::FitsSaveFileName({encoded.constData(), static_cast<std::size_t>(encoded.size())});
}

}  // namespace kelvox::qt
