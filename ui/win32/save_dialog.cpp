#include "save_dialog.h"

#include <commdlg.h>

#include <cstddef>
#include <string>

#include "main_dialog.h"
#include "ui/core/texts.h"

namespace kelvox::win32 {

namespace {

// The record in its 76-byte form, without the fields that later systems
// added: OPENFILENAME_SIZE_VERSION_400A.
constexpr DWORD kRecordSize = offsetof(OPENFILENAMEA, pvReserved);
static_assert(kRecordSize == 76);

// Description and pattern pairs, each string zero-terminated, and an empty
// string at the end.
std::string FilterList() {
  std::string list;
  for (const ui::FileFilter& filter : ui::kSaveFilters) {
    list += filter.description;
    list += '\0';
    list += filter.pattern;
    list += '\0';
  }
  return list;  // c_str() adds the closing zero
}

}  // namespace

bool AskSaveFileName(HWND owner, char (&fileName)[ui::kSaveFileNameSize]) {
  const std::string filters = FilterList();
  OPENFILENAMEA record{};  // cleared at every use
  record.lStructSize = kRecordSize;
  record.hwndOwner = owner;
  record.hInstance = ModuleInstance;
  record.lpstrFilter = filters.c_str();
  record.lpstrFile = fileName;
  record.nMaxFile = ui::kSaveFileNameSize;
  record.lpstrTitle = ui::kSaveDialogTitle;
  record.Flags = OFN_OVERWRITEPROMPT;
  record.lpstrDefExt = ui::kSaveDefaultExtension;
  return GetSaveFileNameA(&record) != 0;
}

}  // namespace kelvox::win32
