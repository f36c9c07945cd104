#include "clipboard_privacy.h"

namespace kelvox::win32 {

namespace {

// Registered formats that the system's clipboard history, cloud clipboard and
// monitoring tools honour; each holds the 32-bit value 0 ("no").
constexpr const char* kOptOutFormats[] = {
    "ExcludeClipboardContentFromMonitorProcessing",
    "CanIncludeInClipboardHistory",
    "CanUploadToCloudClipboard",
};

HGLOBAL ZeroWord() {
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof(DWORD));
  if (memory == nullptr) return nullptr;
  *static_cast<DWORD*>(GlobalLock(memory)) = 0;
  GlobalUnlock(memory);
  return memory;
}

}  // namespace

void KeepOutOfClipboardHistory(HWND owner) {
  // Opened without emptying: the formats join the text already there.
  if (!OpenClipboard(owner)) return;
  for (const char* name : kOptOutFormats) {
    const HGLOBAL value = ZeroWord();
    if (value != nullptr && SetClipboardData(RegisterClipboardFormatA(name), value) == nullptr)
      GlobalFree(value);
  }
  CloseClipboard();
}

}  // namespace kelvox::win32
