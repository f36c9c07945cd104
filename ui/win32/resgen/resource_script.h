// The resource script of kelvox.exe: the dialog template, the menu, the
// toolbar's bitmap and the icon, written from the portable core's tables.
#pragma once

#include <string>

namespace kelvox::resgen {

// The image files that the script names, as the resource compiler finds them.
struct ResourceFiles {
  std::string toolbarBitmap;
  std::string icon;
};

std::string ResourceScript(const ResourceFiles& files);

}  // namespace kelvox::resgen
