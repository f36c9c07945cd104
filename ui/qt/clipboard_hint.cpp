/*
 * Puts the text and a separate marker format into one object, so both reach the clipboard
 * together.
 */
#include "ui/qt/clipboard_hint.h"

namespace kelvox::qt {

QMimeData* SecretTextMimeData(const QString& text) {
  auto* data = new QMimeData;
  data->setText(text);
  data->setData(QString::fromLatin1(kPasswordManagerHintFormat), QByteArray(kSecretHint));
  return data;
}

}  // namespace kelvox::qt
