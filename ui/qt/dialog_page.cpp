#include "ui/qt/dialog_page.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ui/core/dialog_layout.h"
#include "ui/qt/radio_style.h"

namespace kelvox::qt {

QString ControlObjectName(ui::CommandId id) {
  return QStringLiteral("control%1").arg(id);
}

DialogPage::DialogPage(const ui::DialogBaseUnits& base, CommandSink sink, QWidget* parent)
    : QWidget(parent),
      base_(base),
      sink_(std::move(sink)),
      radioGroups_(new RadioGroups(this)),
      radioStyle_(new RadioStyle) {
  radioStyle_->setParent(this);
  const ui::DialogTemplate& dialog = ui::kMainDialog;
  resize(PixelRect(0, 0, dialog.width, dialog.height).size());
  for (const ui::DialogControl& control : ui::DialogControls()) {
    QWidget* widget = CreateControl(control, ui::GroupBoxOf(control.id));
    widget->setObjectName(ControlObjectName(control.id));
    widget->setGeometry(PixelRect(control.x, control.y, control.width, control.height));
  }
}

QWidget* DialogPage::Control(ui::CommandId id) const {
  return findChild<QWidget*>(ControlObjectName(id), Qt::FindDirectChildrenOnly);
}

QRect DialogPage::PixelRect(int x, int y, int width, int height) const {
  const ui::PixelRect r = ui::DialogUnitsToPixels(base_, x, y, width, height);
  return {r.x, r.y, r.width, r.height};
}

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
    case ui::ControlKind::GroupBox:
      return new QGroupBox(text, this);
    case ui::ControlKind::Radio: {
      auto* radio = new QRadioButton(text, this);
      radio->setStyle(radioStyle_);
      radioGroups_->Add(groupBox, radio);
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
  return nullptr;
}

}  // namespace kelvox::qt
