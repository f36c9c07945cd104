#include "clipboard_text.h"

#include <cstring>

namespace kelvox::win32::testing {

namespace {

// The clipboard is the system's, so another process may hold it a moment.
bool Open(HWND owner) {
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (OpenClipboard(owner)) return true;
    Sleep(20);
  }
  return false;
}

}  // namespace

void PutClipboardText(HWND owner, const std::string& text) {
  if (!Open(owner)) return;
  EmptyClipboard();
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
  GlobalUnlock(memory);
  SetClipboardData(CF_TEXT, memory);
  CloseClipboard();
}

std::optional<std::string> ClipboardText() {
  if (!Open(nullptr)) return std::nullopt;
  std::optional<std::string> text;
  if (const HANDLE data = GetClipboardData(CF_TEXT)) {
    text = static_cast<const char*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

std::optional<DWORD> ClipboardWord(const char* name) {
  if (!Open(nullptr)) return std::nullopt;
  std::optional<DWORD> word;
  const HANDLE data = GetClipboardData(RegisterClipboardFormatA(name));
  if (data != nullptr && GlobalSize(data) >= sizeof(DWORD)) {
    word = *static_cast<const DWORD*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return word;
}

}  // namespace kelvox::win32::testing
