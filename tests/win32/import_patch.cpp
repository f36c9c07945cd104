/*
 * Sends the test program's own calls of one library function to a replacement for as long as an
 * ImportPatch lives. The constructor finds the function's slot in the program's import table,
 * keeps the address and overwrites it; the destructor puts it back. Calls made by other modules go
 * through their own tables and are not affected.
 */
#include "import_patch.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kelvox::win32::testing {

namespace {

template <class T>
T* At(BYTE* base, DWORD offset) {
  return reinterpret_cast<T*>(base + offset);
}

// The import address table entry through which the test program calls
// `function` of `library`, found by name.
void** ImportSlot(const char* library, const char* function) {
  BYTE* base = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
  const auto* headers = At<IMAGE_NT_HEADERS>(base, At<IMAGE_DOS_HEADER>(base, 0)->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports =
      headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto* entry = At<IMAGE_IMPORT_DESCRIPTOR>(base, imports.VirtualAddress); entry->Name != 0;
       ++entry) {
    if (lstrcmpiA(At<char>(base, entry->Name), library) != 0) continue;
    // The two arrays run side by side. The loader writes addresses over FirstThunk, so the names
    // are read from OriginalFirstThunk.
    auto* names = At<IMAGE_THUNK_DATA>(base, entry->OriginalFirstThunk);
    auto* slots = At<IMAGE_THUNK_DATA>(base, entry->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* byName = At<IMAGE_IMPORT_BY_NAME>(base, names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0)
        return reinterpret_cast<void**>(&slots->u1.Function);
    }
  }
  return nullptr;
}

void Store(void** slot, void* value) {
  DWORD previous = 0;
  // The page may be read-only, so it is opened for the write and then given its earlier protection
  // again.
  VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &previous);
  *slot = value;
  VirtualProtect(slot, sizeof *slot, previous, &previous);
}

}  // namespace

ImportPatch::ImportPatch(const char* library, const char* function, void* replacement)
    : slot_(ImportSlot(library, function)) {
  if (slot_ == nullptr) {  // the program does not call it: nothing to stand in for
    std::fprintf(stderr, "the test program imports no %s from %s\n", function, library);
    std::abort();
  }
  original_ = *slot_;
  Store(slot_, replacement);
}

// Two patches of one function must end in reverse order, or the later one puts the earlier
// replacement back.
ImportPatch::~ImportPatch() {
  Store(slot_, original_);
}

}  // namespace kelvox::win32::testing
