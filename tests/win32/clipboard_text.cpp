#include "clipboard_text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kelvox::win32::testing {

namespace {

// The clipboard is the system's, so another process may hold it a moment.
// Held for long, it fails the test, saying why, rather than passing for an
// empty clipboard or a text never put.
bool Open(HWND owner) {
  constexpr int kAttempts = 250;
  constexpr DWORD kPauseMs = 20;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (OpenClipboard(owner)) return true;
    Sleep(kPauseMs);
  }
  ADD_FAILURE() << "the clipboard could not be opened: another program held it for "
                << kAttempts * kPauseMs / 1000 << " s";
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
