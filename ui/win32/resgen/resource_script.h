// The resource scripts: kelvox.exe's, with the dialog template, the menu,
// the toolbar's bitmap, the icon, the version resource and the manifest,
// written from the portable core's tables; and kelvox-cli.exe's, with the
// icon, its version resource and its manifest.
#pragma once

#include <array>
#include <string>

namespace kelvox::resgen {

// The image files that the script names, as the resource compiler finds them.
struct ResourceFiles {
  std::string toolbarBitmap;
  std::string icon;
  std::string manifest;
};

// `version` is the file version's four numbers.
std::string ResourceScript(const ResourceFiles& files, const std::array<int, 4>& version);

// `icon` and `manifest` as in ResourceFiles, the manifest the tool's own.
std::string ToolResourceScript(const std::string& icon, const std::string& manifest,
                               const std::array<int, 4>& version);

}  // namespace kelvox::resgen
