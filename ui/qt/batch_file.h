// Writing the batch file: all or nothing. The bytes go to a temporary file in
// the same folder, which then replaces the chosen file in one step, so a
// failed save never leaves an earlier file emptied or half-written.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace kelvox::qt {

// Replaces `fileName` with exactly `bytes`. A new file is readable and
// writable by its owner only; a replaced file keeps its permissions. Returns
// an empty string on success, otherwise the system's reason for the failure.
QString WriteBatchFile(const QString& fileName, QByteArrayView bytes);

}  // namespace kelvox::qt
