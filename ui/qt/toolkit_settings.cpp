#include "ui/qt/toolkit_settings.h"

#include <QSettings>

namespace kelvox::qt {

namespace {

// A device, not a folder, for every user, root included.
constexpr char kNowhere[] = "/dev/null";

}  // namespace

void KeepToolkitSettingsOffDisk() {
  for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, QString::fromLatin1(kNowhere));
}

}  // namespace kelvox::qt
