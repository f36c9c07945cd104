// The client area of the main window, built from the dialog template: every
// control at its place in dialog units, in template order, each reporting its
// commands as command words.
#pragma once

#include <QFont>
#include <QList>
#include <QWidget>

#include "ui/core/command_ids.h"
#include "ui/core/dialog_layout.h"
#include "ui/core/dialog_units.h"
#include "ui/qt/command_sink.h"
#include "ui/qt/output_box.h"
#include "ui/qt/radio_groups.h"

namespace kelvox::qt {

// The object name of the page's child with the template id `id`, by which
// Control finds it.
QString ControlObjectName(ui::CommandId id);

// Group boxes with their title on the frame, or as the user's style draws
// them.
enum class GroupBoxLook { Dialog, UserStyle };

class DialogPage : public QWidget {
  Q_OBJECT

 public:
  // Every control in `font`. The base units are the font's own, widened
  // where a text would not fit its control (see ui::FitBaseUnits).
  DialogPage(const QFont& font, GroupBoxLook look, CommandSink sink, QWidget* parent);

  // The control with the template id `id`, or nullptr.
  QWidget* Control(ui::CommandId id) const;
  OutputBox* Box() const { return outputBox_; }
  const RadioGroups& Groups() const { return *radioGroups_; }

  // Every control with a tab stop, in template order: the push button, the
  // output box and every radio (not only the first of its group).
  const QList<QWidget*>& TabStops() const { return tabStops_; }

  const ui::DialogBaseUnits& BaseUnits() const { return base_; }
  QRect PixelRect(int x, int y, int width, int height) const;

 private:
  QWidget* CreateControl(const ui::DialogControl& control, ui::CommandId groupBox);
  void PlaceControls();
  ui::DialogBaseUnits FittedBaseUnits() const;

  ui::DialogBaseUnits base_;
  CommandSink sink_;
  OutputBox* outputBox_ = nullptr;
  RadioGroups* radioGroups_;
  QStyle* radioStyle_;
  QStyle* groupBoxStyle_ = nullptr;
  QList<QWidget*> tabStops_;
};

}  // namespace kelvox::qt
