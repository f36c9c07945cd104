// The resource script of kelvox.exe: the dialog template, the menu, the
// toolbar's bitmap, the icon, the version resource and the manifest, written
// from the portable core's tables.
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

}  // namespace kelvox::resgen
