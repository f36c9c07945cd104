// What identifies kelvox.exe to Windows: its version resource, its
// application manifest and the names its installer registers, all written
// from the window core's texts and the build's one version number.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kelvox::resgen {

// "2.1" as the four numbers of a Windows file version, 2.1.0.0; nullopt
// unless it is one to four numbers of 0 to 65535 joined by dots.
std::optional<std::array<int, 4>> FileVersionParts(std::string_view version);

// The VERSIONINFO statement of the resource script.
std::string VersionResource(const std::array<int, 4>& parts);

// The application manifest: run as the invoking user, the supported systems,
// and how the window meets a high-DPI display.
std::string ApplicationManifest(const std::array<int, 4>& parts);

// NSIS definitions for the installer: product name, maker, copyright,
// version and the program's file name.
std::string InstallerDefinitions(const std::array<int, 4>& parts);

}  // namespace kelvox::resgen
