// What identifies kelvox.exe and kelvox-cli.exe to Windows: their version
// resources, their application manifests and the names the installer
// registers, all written from the window core's texts and the build's one
// version number.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kelvox::resgen {

// How one of the two programs names itself.
struct ProgramIdentity {
  const char* description;       // FileDescription, as Explorer shows it
  const char* internalName;      // the file name without .exe
  const char* originalFilename;  // the file name
  const char* assemblyName;      // the manifest's assemblyIdentity
  bool hasWindow;                // the manifest says how its window meets high DPI
};
inline constexpr ProgramIdentity kWindowProgram{"Kelvox password generator", "kelvox", "kelvox.exe",
                                                "Kelvox.Kelvox", true};
inline constexpr ProgramIdentity kCommandLineTool{
    "Kelvox password generator and audit, for the command line", "kelvox-cli", "kelvox-cli.exe",
    "Kelvox.KelvoxCli", false};

// "2.1" as the four numbers of a Windows file version, 2.1.0.0; nullopt
// unless it is one to four numbers of 0 to 65535 joined by dots.
std::optional<std::array<int, 4>> FileVersionParts(std::string_view version);

// The VERSIONINFO statement of a program's resource script.
std::string VersionResource(const std::array<int, 4>& parts, const ProgramIdentity& program);

// A program's application manifest: run as the invoking user, the supported
// systems, and for the window program how its window meets a high-DPI
// display.
std::string ApplicationManifest(const std::array<int, 4>& parts, const ProgramIdentity& program);

// NSIS definitions for the installer: product name, maker, copyright,
// version, the two programs' file names and the tool's description.
std::string InstallerDefinitions(const std::array<int, 4>& parts);

}  // namespace kelvox::resgen
