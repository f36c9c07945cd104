// Writing the batch file: all or nothing where the folder allows it. The
// bytes go to a temporary file in the same folder, which then replaces the
// chosen file in one step, so a failed save never leaves an earlier file
// emptied or half-written.
#pragma once

#include <QByteArrayView>
#include <QString>

#include "ui/core/save_error.h"

namespace kelvox::qt {

// Replaces `fileName` with exactly `bytes`. A new file is readable and
// writable by its owner only; a replaced file keeps its permissions. A
// writable file is rewritten in place instead when its folder takes no
// temporary file or when it has more than one link (every link then shows
// the new batch); only then can a failure cost the earlier content, and the
// result says so. A file its user may not write is refused, never replaced.
ui::WriteFailure WriteBatchFile(const QString& fileName, QByteArrayView bytes);

}  // namespace kelvox::qt
