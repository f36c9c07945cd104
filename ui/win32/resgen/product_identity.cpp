#include "product_identity.h"

#include <charconv>

#include "ui/core/texts.h"

namespace kelvox::resgen {

namespace {

struct StringValue {
  const char* name;
  const char* value;
};

// US English in the Windows ANSI code page: the program's texts are 8-bit.
constexpr char kStringBlock[] = "040904E4";
constexpr char kTranslation[] = "0x0409, 1252";

std::string Joined(const std::array<int, 4>& parts, const char* separator) {
  std::string text;
  for (int part : parts) {
    if (!text.empty()) text += separator;
    text += std::to_string(part);
  }
  return text;
}

// A string of the resource language; the names and versions here hold no
// quote or backslash.
std::string Quoted(std::string_view text) {
  return '"' + std::string(text) + '"';
}

// The manifest, with NAME and VERSION standing for the assembly's name and
// four-part version, and the window's part after it.
//
// asInvoker: no elevation and no file-system virtualization, so a file the
// user saves lands where the user chose it. The supportedOS entries are
// Windows Vista, 7, 8, 8.1 and 10 (which Windows 11 shares).
constexpr std::string_view kManifest = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">
  <assemblyIdentity type="win32" name="NAME" version="VERSION" processorArchitecture="x86"/>
  <trustInfo xmlns="urn:schemas-microsoft-com:asm.v3">
    <security>
      <requestedPrivileges>
        <requestedExecutionLevel level="asInvoker" uiAccess="false"/>
      </requestedPrivileges>
    </security>
  </trustInfo>
  <compatibility xmlns="urn:schemas-microsoft-com:compatibility.v1">
    <application>
      <supportedOS Id="{e2011457-1546-43c5-a5fe-008deee3d3f0}"/>
      <supportedOS Id="{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"/>
      <supportedOS Id="{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"/>
      <supportedOS Id="{1f676c76-80e1-4239-95bb-83d0f6d0da78}"/>
      <supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>
    </application>
  </compatibility>
)";
// DPI: the window is a classic dialog whose toolbar images and button size
// are fixed in pixels, so it stays DPI-unaware and asks for GDI scaling: the
// system draws its text and controls sharply at the display's scale and
// enlarges the toolbar images with them, keeping the layout in proportion.
// No Common Controls 6 dependency: the dialog keeps its classic controls.
constexpr std::string_view kWindowSettings =
    R"(  <application xmlns="urn:schemas-microsoft-com:asm.v3">
    <windowsSettings>
      <dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">false</dpiAware>
      <gdiScaling xmlns="http://schemas.microsoft.com/SMI/2017/WindowsSettings">true</gdiScaling>
    </windowsSettings>
  </application>
)";
constexpr std::string_view kManifestEnd = "</assembly>\n";

// Puts `value` where `mark` stands, followed by a quote, in `text`.
void FillIn(std::string& text, std::string_view mark, std::string_view value) {
  text.replace(text.find(std::string(mark) + '"'), mark.size(), value);
}

}  // namespace

std::optional<std::array<int, 4>> FileVersionParts(std::string_view version) {
  std::array<int, 4> parts{};
  const char* next = version.data();
  const char* end = version.data() + version.size();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::from_chars_result read = std::from_chars(next, end, parts[i]);
    if (read.ec != std::errc{} || parts[i] < 0 || parts[i] > 65535) return std::nullopt;
    next = read.ptr;
    if (next == end) return parts;
    if (*next != '.') return std::nullopt;
    ++next;
  }
  return std::nullopt;
}

std::string VersionResource(const std::array<int, 4>& parts, const ProgramIdentity& program) {
  const StringValue values[] = {
      {"CompanyName", ui::kMaker},        {"FileDescription", program.description},
      {"FileVersion", ui::kVersion},      {"InternalName", program.internalName},
      {"LegalCopyright", ui::kCopyright}, {"OriginalFilename", program.originalFilename},
      {"ProductName", ui::kProductName},  {"ProductVersion", ui::kVersion},
  };
  std::string script = "VS_VERSION_INFO VERSIONINFO\n";
  script += "FILEVERSION " + Joined(parts, ", ") + "\n";
  script += "PRODUCTVERSION " + Joined(parts, ", ") + "\n";
  script +=
      "FILEFLAGSMASK VS_FFI_FILEFLAGSMASK\nFILEFLAGS 0\nFILEOS VOS_NT_WINDOWS32\n"
      "FILETYPE VFT_APP\nFILESUBTYPE VFT2_UNKNOWN\nBEGIN\n";
  script += std::string("  BLOCK \"StringFileInfo\"\n  BEGIN\n    BLOCK ") + Quoted(kStringBlock) +
            "\n    BEGIN\n";
  for (const StringValue& value : values)
    script += "      VALUE " + Quoted(value.name) + ", " + Quoted(value.value) + "\n";
  script += "    END\n  END\n";
  script += std::string("  BLOCK \"VarFileInfo\"\n  BEGIN\n    VALUE \"Translation\", ") +
            kTranslation + "\n  END\nEND\n";
  return script;
}

std::string ApplicationManifest(const std::array<int, 4>& parts, const ProgramIdentity& program) {
  std::string manifest(kManifest);
  FillIn(manifest, "NAME", program.assemblyName);
  FillIn(manifest, "VERSION", Joined(parts, "."));
  if (program.hasWindow) manifest += kWindowSettings;
  return manifest + std::string(kManifestEnd);
}

std::string InstallerDefinitions(const std::array<int, 4>& parts) {
  const std::string fileVersion = Joined(parts, ".");
  const StringValue definitions[] = {
      {"PRODUCT_NAME", ui::kProductName},
      {"PRODUCT_PUBLISHER", ui::kMaker},
      {"PRODUCT_COPYRIGHT", ui::kCopyright},
      {"PRODUCT_VERSION", ui::kVersion},
      {"PRODUCT_FILE_VERSION", fileVersion.c_str()},
      {"PRODUCT_DESCRIPTION", kWindowProgram.description},
      {"PROGRAM_FILE", kWindowProgram.originalFilename},
      {"CLI_PROGRAM_FILE", kCommandLineTool.originalFilename},
      {"CLI_PROGRAM_DESCRIPTION", kCommandLineTool.description},
  };
  std::string script = "; Written by kelvox-resgen from the window's texts.\n";
  for (const StringValue& definition : definitions)
    script += std::string("!define ") + definition.name + " " + Quoted(definition.value) + "\n";
  return script;
}

}  // namespace kelvox::resgen
