// Stands in for a system function where the program's own code calls it:
// the test program's import of the function is pointed elsewhere for as long
// as the patch lives. Calls made inside the system's libraries are not
// affected.
#pragma once

namespace kelvox::win32::testing {

class ImportPatch {
 public:
  // `function` as the test program imports it from `library` ("gdi32.dll").
  ImportPatch(const char* library, const char* function, void* replacement);
  ~ImportPatch();
  ImportPatch(const ImportPatch&) = delete;
  ImportPatch& operator=(const ImportPatch&) = delete;

  // The system's own function, for a replacement that passes calls on.
  void* original() const { return original_; }

 private:
  void** slot_ = nullptr;
  void* original_ = nullptr;
};

}  // namespace kelvox::win32::testing
