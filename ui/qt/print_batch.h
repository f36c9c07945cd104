// Printing the batch: the printer-setup dialog, fresh every time, then one
// job named "Kelvox" with one page holding the whole batch.
#pragma once

#include <QByteArrayView>
#include <QWidget>

namespace kelvox::qt {

// Nothing is printed when the dialog is cancelled or the page cannot be
// started.
void PrintBatch(QWidget* parent, QByteArrayView text);

}  // namespace kelvox::qt
