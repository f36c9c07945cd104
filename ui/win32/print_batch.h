// Printing the last batch on one page.
#pragma once

#include <windows.h>

namespace kelvox::win32 {

// Asks for a printer in the printer-setup dialog and prints `text` as the
// job "Kelvox" of one page; nothing happens when the dialog is cancelled.
void PrintBatch(HWND owner, const char* text, int size);

// Draws `text` across the printable area of `printer`'s page: lines centred
// and broken between words, starting at the top.
void DrawBatchPage(HDC printer, const char* text, int size);

}  // namespace kelvox::win32
