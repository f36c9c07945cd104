#include "resource_script.h"

#include <initializer_list>
#include <string_view>

#include "product_identity.h"
#include "ui/core/dialog_layout.h"
#include "ui/core/menu.h"

namespace kelvox::resgen {

namespace {

using ui::ControlKind;

constexpr char kIconName[] = "IDI_ICON1";
// The manifest that the system reads when it starts the program:
// CREATEPROCESS_MANIFEST_RESOURCE_ID of type RT_MANIFEST.
constexpr char kManifestResource[] = "1 24";

// WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
// DS_CONTEXTHELP | DS_SETFONT | DS_3DLOOK is 0x10CE2044: a sizing frame and a
// minimize box, no maximize box, not a popup.
constexpr char kDialogStyle[] =
    "WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | DS_CONTEXTHELP | "
    "DS_SETFONT | DS_3DLOOK";
constexpr char kDialogExtendedStyle[] = "WS_EX_CONTEXTHELP";

struct ControlClass {
  ControlKind kind;
  const char* windowClass;    // the predefined class's atom, as the template stores it
  const char* style;          // beyond WS_CHILD | WS_VISIBLE
  const char* extendedStyle;  // "0" for none
};

// Only the group boxes carry WS_GROUP, so each starts a radio group; every
// radio button is a tab stop.
constexpr ControlClass kControlClasses[] = {
    {ControlKind::PushButton, "0x0080 /* Button */", "BS_PUSHBUTTON | BS_CENTER | WS_TABSTOP",
     "WS_EX_DLGMODALFRAME"},
    {ControlKind::OutputBox, "0x0081 /* Edit */",
     "ES_MULTILINE | WS_BORDER | WS_VSCROLL | WS_TABSTOP", "WS_EX_DLGMODALFRAME"},
    {ControlKind::GroupBox, "0x0080 /* Button */", "BS_GROUPBOX | WS_GROUP", "WS_EX_DLGMODALFRAME"},
    {ControlKind::Radio, "0x0080 /* Button */", "BS_AUTORADIOBUTTON | WS_TABSTOP", "0"},
    {ControlKind::Label, "0x0082 /* Static */", "SS_LEFT", "0"},
};

const ControlClass& ClassOf(ControlKind kind) {
  for (const ControlClass& controlClass : kControlClasses)
    if (controlClass.kind == kind) return controlClass;
  return kControlClasses[0];  // every kind is in the table
}

// A string literal of the resource language: quotes doubled, backslashes
// escaped; every other character stands as it is.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"')
      quoted += "\"\"";
    else if (c == '\\')
      quoted += "\\\\";
    else
      quoted += c;
  }
  return quoted + '"';
}

std::string Numbers(std::initializer_list<int> values) {
  std::string text;
  for (int value : values) {
    if (!text.empty()) text += ", ";
    text += std::to_string(value);
  }
  return text;
}

std::string DialogTemplate() {
  const ui::DialogTemplate& dialog = ui::kMainDialog;
  std::string script = std::string(dialog.name) + " DIALOGEX " +
                       Numbers({dialog.x, dialog.y, dialog.width, dialog.height}) + "\n";
  script += std::string("STYLE ") + kDialogStyle + "\n";
  script += std::string("EXSTYLE ") + kDialogExtendedStyle + "\n";
  script += "CAPTION " + Quoted(dialog.caption) + "\n";
  script += std::string("MENU ") + dialog.menuName + "\n";
  script += "FONT " + std::to_string(dialog.font.points) + ", " + Quoted(dialog.font.face) + ", " +
            Numbers({dialog.font.weight, 0, dialog.font.charset}) + "\n";
  script += "BEGIN\n";
  for (const ui::DialogControl& control : ui::DialogControls()) {
    const ControlClass& controlClass = ClassOf(control.kind);
    script += "  CONTROL " + Quoted(control.text) + ", " + std::to_string(control.id) + ", " +
              controlClass.windowClass + ", WS_CHILD | WS_VISIBLE | " + controlClass.style + ", " +
              Numbers({control.x, control.y, control.width, control.height}) + ", " +
              controlClass.extendedStyle + "\n";
  }
  return script + "END\n";
}

std::string MenuResource() {
  std::string script = std::string(ui::kMainDialog.menuName) + " MENU\nBEGIN\n";
  for (const ui::Menu& menu : ui::MainMenu()) {
    script += "  POPUP " + Quoted(menu.title) + "\n  BEGIN\n";
    for (const ui::MenuItem& item : menu.items) {
      if (item.text == nullptr)
        script += "    MENUITEM SEPARATOR\n";
      else
        script += "    MENUITEM " + Quoted(item.text) + ", " + std::to_string(item.id) + "\n";
    }
    script += "  END\n";
  }
  return script + "END\n";
}

// The icon, the version resource and the manifest, which both programs have.
std::string IdentityResources(const std::string& icon, const std::string& manifest,
                              const std::array<int, 4>& version, const ProgramIdentity& program) {
  return std::string(kIconName) + " ICON " + Quoted(icon) + "\n\n" +
         VersionResource(version, program) + "\n" + kManifestResource + " " + Quoted(manifest) +
         "\n";
}

}  // namespace

std::string ResourceScript(const ResourceFiles& files, const std::array<int, 4>& version) {
  std::string script =
      "// Written by kelvox-resgen from the window's tables and images.\n"
      "#include <windows.h>\n\n";
  script += DialogTemplate() + "\n" + MenuResource() + "\n";
  script += std::to_string(ui::kToolbarBitmapId) + " BITMAP " + Quoted(files.toolbarBitmap) + "\n";
  return script + IdentityResources(files.icon, files.manifest, version, kWindowProgram);
}

std::string ToolResourceScript(const std::string& icon, const std::string& manifest,
                               const std::array<int, 4>& version) {
  std::string script =
      "// Written by kelvox-resgen for the command-line tool.\n"
      "#include <windows.h>\n\n";
  return script + IdentityResources(icon, manifest, version, kCommandLineTool);
}

}  // namespace kelvox::resgen
