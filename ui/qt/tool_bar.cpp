/*
 * Builds a toolbar owned by the parent from the entry table, pairing each button with its image
 * from the strip and with the command word that a click hands to the sink.
 */
#include "ui/qt/tool_bar.h"

#include <QToolButton>

#include "ui/core/toolbar.h"
#include "ui/qt/dialog_page.h"
#include "ui/qt/xpm_images.h"

namespace kelvox::qt {

QToolBar* CreateToolBar(QWidget* parent, const QImage& strip, const CommandSink& sink) {
  auto* toolBar = new QToolBar(parent);
  toolBar->setObjectName(ControlObjectName(ui::kToolbarId));
  toolBar->setMovable(false);
  toolBar->setFloatable(false);
  toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
  toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  toolBar->setIconSize(QSize(ui::kToolbarImageWidth, ui::kToolbarImageHeight));

  const QList<QImage> images = ToolbarImages(strip);
  for (const ui::ToolbarEntry& entry : ui::ToolbarEntries()) {
    if (entry.separator) {
      toolBar->addSeparator();
      continue;
    }
    // No text, so no tooltip either.
    QAction* action = toolBar->addAction(QIcon(QPixmap::fromImage(images.value(entry.image))), {});
    const std::uint32_t word = ui::CommandWord(entry.id);
    // The sink is captured by value, because the click comes long after the caller's reference may
    // have ended.
    QObject::connect(action, &QAction::triggered, toolBar, [sink, word] { sink(word); });
    // A click leaves the keyboard focus where it was.
    toolBar->widgetForAction(action)->setFocusPolicy(Qt::NoFocus);
  }
  // The height hint depends on the buttons, so this comes after the loop.
  toolBar->setGeometry(0, 0, parent->width(), toolBar->sizeHint().height());
  return toolBar;
}

}  // namespace kelvox::qt
