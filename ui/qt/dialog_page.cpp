/*
 * Builds the template's controls as direct children, places them in pixels, then measures them and
 * widens the base units until no text asks for more. Controls are found again by object name, so
 * all of them must exist and be named before the first placement. Clicks on buttons and radios go
 * to one sink as command words fixed at creation. PixelRect reads the current base units, so
 * callers outside the constructor get the fitted ones.
 */
#include "ui/qt/dialog_page.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <vector>

#include "ui/core/dialog_layout.h"
#include "ui/qt/dialog_font.h"
#include "ui/qt/group_box_style.h"
#include "ui/qt/radio_style.h"

namespace kelvox::qt {

namespace {

// The pixels a control needs to show its text whole: across, as its style
// lays out indicator, spacing, margins and text; down, the text's own ink.
QSize NeededSize(QWidget* widget, const QString& text) {
  const QFontMetrics metrics = widget->fontMetrics();
  const int inkHeight = text.isEmpty() ? 0 : metrics.tightBoundingRect(text).height();
  if (auto* box = qobject_cast<QGroupBox*>(widget)) {
    // A title 60 pixels wide that starts 8 in needs 8 + 60 + 8 = 76 pixels across.
    const QRect title = GroupBoxPart(*box, QStyle::SC_GroupBoxLabel);
    // As far in from the right end as from the left.
    return {title.left() + title.width() + title.left(), inkHeight};
  }
  if (qobject_cast<QLabel*>(widget)) return {metrics.horizontalAdvance(text), inkHeight};
  if (qobject_cast<QRadioButton*>(widget) || qobject_cast<QPushButton*>(widget))
    return {widget->sizeHint().width(), inkHeight};
  // Widgets of other kinds have no fixed text to fit, so they ask for no room.
  return {0, 0};
}

}  // namespace

QString ControlObjectName(ui::CommandId id) {
  return QStringLiteral("control%1").arg(id);
}

DialogPage::DialogPage(const QFont& font, GroupBoxLook look, CommandSink sink, QWidget* parent)
    : QWidget(parent),
      base_(DialogBaseUnitsOf(font)),
      sink_(std::move(sink)),
      radioGroups_(new RadioGroups(this)),
      radioStyle_(new RadioStyle) {
  setFont(font);  // every control's; the menu bar keeps the system's
  // QWidget::setStyle takes no ownership, so the page becomes the parent that deletes the style.
  radioStyle_->setParent(this);
  // Must be settled before the loop below, since CreateControl reads the pointer; it stays null
  // when the user's style is to draw the boxes.
  if (look == GroupBoxLook::Dialog) {
    groupBoxStyle_ = new GroupBoxStyle;
    groupBoxStyle_->setParent(this);
  }
  for (const ui::DialogControl& control : ui::DialogControls()) {
    QWidget* widget = CreateControl(control, ui::GroupBoxOf(control.id));
    widget->setObjectName(ControlObjectName(control.id));
  }
  PlaceControls();
  // A radio's indicator follows its height, so a taller unit may ask for
  // more width: fit until nothing grows.
  for (ui::DialogBaseUnits fitted = FittedBaseUnits();
       fitted.averageCharWidth != base_.averageCharWidth || fitted.charHeight != base_.charHeight;
       fitted = FittedBaseUnits()) {
    // The new units must be stored before placing, because PixelRect converts with them, and the
    // controls must be placed before the next measurement.
    base_ = fitted;
    PlaceControls();
  }
}

void DialogPage::PlaceControls() {
  const ui::DialogTemplate& dialog = ui::kMainDialog;
  resize(PixelRect(0, 0, dialog.width, dialog.height).size());
  for (const ui::DialogControl& control : ui::DialogControls())
    Control(control.id)
        ->setGeometry(PixelRect(control.x, control.y, control.width, control.height));
}

ui::DialogBaseUnits DialogPage::FittedBaseUnits() const {
  std::vector<ui::ControlNeed> needs;
  for (const ui::DialogControl& control : ui::DialogControls()) {
    const QSize needed = NeededSize(Control(control.id), QString::fromLatin1(control.text));
    needs.push_back({needed.width(), needed.height(), control.width, control.height});
  }
  return ui::FitBaseUnits(base_, needs);
}

// Looks at direct children only, so widgets nested inside a control or another child are not found
// by their name. PlaceControls uses the result unchecked, which holds because the constructor has
// named a widget for each template control.
QWidget* DialogPage::Control(ui::CommandId id) const {
  return findChild<QWidget*>(ControlObjectName(id), Qt::FindDirectChildrenOnly);
}

QRect DialogPage::PixelRect(int x, int y, int width, int height) const {
  const ui::PixelRect r = ui::DialogUnitsToPixels(base_, x, y, width, height);
  return {r.x, r.y, r.width, r.height};
}

// Makes the widget as a child of the page, which then owns it, and leaves its geometry to
// PlaceControls. Tab stops are appended as they are made, so their order is that of the
// constructor's loop over the template.
QWidget* DialogPage::CreateControl(const ui::DialogControl& control, ui::CommandId groupBox) {
  const QString text = QString::fromLatin1(control.text);
  const std::uint32_t word = ui::CommandWord(control.id);
  switch (control.kind) {
    case ui::ControlKind::PushButton: {
      auto* button = new QPushButton(text, this);
      button->setAutoDefault(true);  // Enter presses it while it has the focus
      connect(button, &QPushButton::clicked, this, [this, word] { sink_(word); });
      tabStops_.append(button);
      return button;
    }
    case ui::ControlKind::OutputBox:
      outputBox_ = new OutputBox(this);
      tabStops_.append(outputBox_);
      return outputBox_;
    case ui::ControlKind::GroupBox: {
      auto* box = new QGroupBox(text, this);
      if (groupBoxStyle_) box->setStyle(groupBoxStyle_);
      return box;
    }
    case ui::ControlKind::Radio: {
      auto* radio = new QRadioButton(text, this);
      radio->setStyle(radioStyle_);
      radioGroups_->Add(groupBox, radio);
      // The clicked signal comes from a user's action and not from setChecked, so checking a radio
      // in code sends no command.
      connect(radio, &QRadioButton::clicked, this, [this, word] { sink_(word); });
      tabStops_.append(radio);
      return radio;
    }
    case ui::ControlKind::Label: {
      auto* label = new QLabel(text, this);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setWordWrap(true);
      return label;
    }
  }
  // Reached only by a kind without a case above. A new kind needs its own case, since the
  // constructor names the returned widget without a null check.
  return nullptr;
}

}  // namespace kelvox::qt
