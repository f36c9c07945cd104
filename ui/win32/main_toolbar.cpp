#include "main_toolbar.h"

#include <commctrl.h>

#include <vector>

#include "main_dialog.h"
#include "ui/core/toolbar.h"

namespace kelvox::win32 {

namespace {

// Tooltips and customisation are asked for, but the window answers none of
// the toolbar's notifications: no tip shows and no button can be moved.
constexpr DWORD kToolbarStyle =
    WS_CHILD | WS_VISIBLE | WS_BORDER | TBSTYLE_TOOLTIPS | CCS_ADJUSTABLE;
static_assert(kToolbarStyle == 0x50800120);
static_assert(sizeof(TBBUTTON) == 20);

}  // namespace

HWND CreateMainToolbar(HWND window) {
  std::vector<TBBUTTON> buttons;
  for (const ui::ToolbarEntry& entry : ui::ToolbarEntries()) {
    TBBUTTON button{};
    button.iBitmap = entry.image;
    button.idCommand = entry.id;
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = entry.separator ? TBSTYLE_SEP : TBSTYLE_BUTTON;
    buttons.push_back(button);
  }
  return CreateToolbarEx(window, kToolbarStyle, ui::kToolbarId, ui::kToolbarImageCount,
                         ModuleInstance, ui::kToolbarBitmapId, buttons.data(),
                         static_cast<int>(buttons.size()), ui::kToolbarImageWidth,
                         ui::kToolbarImageHeight, ui::kToolbarImageWidth, ui::kToolbarImageHeight,
                         sizeof(TBBUTTON));
}

}  // namespace kelvox::win32
