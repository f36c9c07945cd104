// Clipboard content that desktop clipboard managers keep out of their
// history: the text marked as a secret, since it holds passwords.
#pragma once

#include <QMimeData>
#include <QString>

namespace kelvox::qt {

inline constexpr char kPasswordManagerHintFormat[] = "x-kde-passwordManagerHint";
inline constexpr char kSecretHint[] = "secret";

// Plain text plus the secret hint; the caller owns the result.
QMimeData* SecretTextMimeData(const QString& text);

}  // namespace kelvox::qt
