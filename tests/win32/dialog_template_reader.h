// Reads a compiled extended dialog template (DLGTEMPLATEEX) back into plain
// values, to compare the resource with the window's tables.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvox::win32::testing {

struct TemplateItem {
  DWORD helpId, exStyle, style;
  int x, y, width, height;
  DWORD id;
  std::string windowClass;  // "Button", "Edit", "Static" for the predefined atoms
  std::string text;
};

struct DialogTemplateData {
  DWORD helpId, exStyle, style;
  int x, y, width, height;
  std::string menu, windowClass, caption;
  int points, weight, italic, charset;
  std::string face;
  std::vector<TemplateItem> items;
};

// nullopt when the bytes are not an extended template.
std::optional<DialogTemplateData> ReadDialogTemplate(const void* bytes, std::size_t size);

}  // namespace kelvox::win32::testing
