// What Windows reads from the built kelvox.exe and kelvox-cli.exe before it
// runs a line of them: the version resource, which Explorer's Properties
// show, and the application manifest, which decides elevation,
// virtualization, the supported systems and, for the window, the DPI
// handling.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "test_files.h"
#include "ui/core/texts.h"

namespace kelvox::win32::testing {
namespace {

constexpr const char* kPrograms[] = {"kelvox.exe", "kelvox-cli.exe"};

// Erases `index` leading lines and returns the next one without its newline; index 1 gives the
// second line. Past the last newline, find gives npos and npos + 1 wraps to 0, so nothing more is
// erased and the last line comes back.
std::string AboutLine(int index) {
  std::string text = ui::AboutText;
  for (int i = 0; i < index; ++i) text.erase(0, text.find('\n') + 1);
  return text.substr(0, text.find('\n'));
}

// Holds the version block of the program that the parameter names. VerQueryValueA returns pointers
// into data_, so the buffer must stay unchanged while a value is in use.
class VersionResource : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    const std::string file = BesideTestProgram(GetParam());
    DWORD ignored = 0;
    // The size is asked for first because the buffer must hold the whole block; zero means that
    // the file or its version resource could not be read.
    const DWORD size = GetFileVersionInfoSizeA(file.c_str(), &ignored);
    ASSERT_NE(size, 0u) << "no version resource in " << file;
    data_.resize(size);
    ASSERT_TRUE(GetFileVersionInfoA(file.c_str(), 0, size, data_.data()));
  }

  // Looks in the string table for language 0409 (US English) and code page 04E4 (1252). A missing
  // string and an empty one both give "", which the comparisons report as an ordinary mismatch.
  std::string Value(const char* name) {
    void* value = nullptr;
    UINT length = 0;
    const std::string path = std::string("\\StringFileInfo\\040904E4\\") + name;
    if (!VerQueryValueA(data_.data(), path.c_str(), &value, &length) || length == 0) return "";
    return static_cast<const char*>(value);
  }

  std::vector<char> data_;
};

TEST_P(VersionResource, NamesTheProgramItsMakerAndTheBuildsVersion) {
  EXPECT_EQ(Value("ProductName"), "Kelvox");
  EXPECT_EQ(Value("CompanyName"), ui::kMaker);
  EXPECT_EQ(Value("LegalCopyright"), AboutLine(1));
  EXPECT_EQ(Value("FileVersion"), ui::kVersion);
  EXPECT_EQ(Value("ProductVersion"), ui::kVersion);
  // Ties the About text to the resource: a version "1.4" requires "Kelvox  v1.4.", with two spaces
  // and the full stop.
  EXPECT_EQ(AboutLine(0), "Kelvox  v" + Value("ProductVersion") + ".");
  EXPECT_EQ(Value("OriginalFilename"), GetParam());
  EXPECT_EQ(Value("InternalName") + ".exe", GetParam());
  EXPECT_FALSE(Value("FileDescription").empty());
}

TEST_P(VersionResource, TheFixedPartIsAnApplicationOfThatVersion) {
  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueA(data_.data(), "\\", &value, &length));
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  const auto& fixed = *static_cast<const VS_FIXEDFILEINFO*>(value);
  EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
  // The high word is the major number and the low word the minor: 0x00010004 reads "1.4". The
  // remaining two parts sit in the LS field, which must be zero.
  const std::string version = std::to_string(HIWORD(fixed.dwFileVersionMS)) + "." +
                              std::to_string(LOWORD(fixed.dwFileVersionMS));
  EXPECT_EQ(version, ui::kVersion);
  EXPECT_EQ(fixed.dwFileVersionLS, 0u);
  EXPECT_EQ(fixed.dwProductVersionMS, fixed.dwFileVersionMS);
  EXPECT_EQ(fixed.dwFileType, static_cast<DWORD>(VFT_APP));
  EXPECT_EQ(fixed.dwFileFlags, 0u);  // no debug, pre-release or patched build
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, VersionResource, ::testing::ValuesIn(kPrograms));

std::string EmbeddedManifest(const char* name) {
  // Mapped as a data file, the program is not started and none of its code runs, yet the resource
  // functions accept the handle.
  const HMODULE program =
      LoadLibraryExA(BesideTestProgram(name).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (program == nullptr) return "";
  std::string manifest;
  // Type 24 is RT_MANIFEST, and ID 1 is where Windows looks for a program's own manifest.
  if (const HRSRC found = FindResourceA(program, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24))) {
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(program, found)));
    // The bytes carry no terminator, so the length comes from the resource. They are copied before
    // FreeLibrary unmaps them.
    manifest.assign(bytes, SizeofResource(program, found));
  }
  FreeLibrary(program);
  return manifest;
}

class Manifest : public ::testing::TestWithParam<const char*> {};

TEST_P(Manifest, AsksForNoElevationAndListsVistaToEleven) {
  const std::string manifest = EmbeddedManifest(GetParam());
  ASSERT_FALSE(manifest.empty()) << "no manifest in " << GetParam();
  std::string versionAttribute = "version=\"";
  versionAttribute.append(ui::kVersion).append(".0.0\"");
  // These are plain substring searches, so the spacing and the attribute order of the execution
  // level must match too.
  const std::string expected[] = {
      "<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>",
      "{e2011457-1546-43c5-a5fe-008deee3d3f0}",  // Vista
      "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // 7
      "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // 8
      "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // 8.1
      "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // 10 and 11
      versionAttribute,
  };
  for (const std::string& part : expected)
    EXPECT_NE(manifest.find(part), std::string::npos) << part;
  // Without this dependency the program gets the classic common controls, not the themed version
  // 6.
  EXPECT_EQ(manifest.find("Common-Controls"), std::string::npos);
}

// The window stays DPI-unaware and asks for GDI scaling; a console tool has
// no window to scale.
TEST(Manifest, TheWindowChoosesGdiScaling) {
  const std::string window = EmbeddedManifest("kelvox.exe");
  // The search starts at the end of the opening tag, so a namespace attribute on the element does
  // not matter.
  EXPECT_NE(window.find(">false</dpiAware>"), std::string::npos) << window;
  EXPECT_NE(window.find(">true</gdiScaling>"), std::string::npos) << window;
  EXPECT_EQ(EmbeddedManifest("kelvox-cli.exe").find("windowsSettings"), std::string::npos);
}

TEST_P(Manifest, TheSystemAcceptsItAsTheProgramsActivationContext) {
  const std::string file = BesideTestProgram(GetParam());
  ACTCTXA context{};
  context.cbSize = sizeof context;
  // The flag makes the system read lpResourceName; without it the name would be ignored.
  context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
  context.lpSource = file.c_str();
  context.lpResourceName = MAKEINTRESOURCEA(1);
  const HANDLE activation = CreateActCtxA(&context);
  // Failure is INVALID_HANDLE_VALUE, not null. A manifest that the system cannot parse ends here.
  ASSERT_NE(activation, INVALID_HANDLE_VALUE) << GetLastError();
  ReleaseActCtx(activation);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, Manifest, ::testing::ValuesIn(kPrograms));

}  // namespace
}  // namespace kelvox::win32::testing
