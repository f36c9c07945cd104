#include "ui/qt/group_box_style.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QStyleOption>
#include <cstring>

namespace kelvox::qt {

namespace {

// The title stands one average character in from the frame's left end, with
// a small gap cleared in the line on each side of it.
constexpr int kTitleIndentChars = 1;
constexpr int kTitleGapPixels = 2;

QRect TitleRect(const QStyleOptionGroupBox& box) {
  const QFontMetrics& metrics = box.fontMetrics;
  const int width = metrics.horizontalAdvance(box.text) + 2 * kTitleGapPixels;
  const int left = kTitleIndentChars * metrics.averageCharWidth();
  return QRect(box.rect.left() + left, box.rect.top(), width, metrics.height());
}

QRect FrameRect(const QStyleOptionGroupBox& box) {
  return box.rect.adjusted(0, box.fontMetrics.height() / 2, 0, 0);
}

}  // namespace

QRect GroupBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                    SubControl subControl, const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || !box)
    return QProxyStyle::subControlRect(control, option, subControl, widget);
  switch (subControl) {
    case SC_GroupBoxLabel:
      return TitleRect(*box);
    case SC_GroupBoxFrame:
      return FrameRect(*box);
    case SC_GroupBoxContents:
      return FrameRect(*box).adjusted(1, box->fontMetrics.height() / 2, -1, -1);
    default:
      return QProxyStyle::subControlRect(control, option, subControl, widget);
  }
}

// An etched frame, as the reference platform draws one, broken where the
// title stands on its top line. (Styles' own group frames place themselves
// below the title, so none is asked for here.)
void GroupBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || !box) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  const QRect title = TitleRect(*box);
  painter->save();
  painter->setClipRegion(QRegion(box->rect).subtracted(box->text.isEmpty() ? QRect() : title));
  qDrawShadeRect(painter, FrameRect(*box), box->palette, true, 1, 0);
  painter->restore();
  proxy()->drawItemText(painter, title, Qt::AlignCenter | Qt::TextShowMnemonic, box->palette,
                        box->state & State_Enabled, box->text, QPalette::WindowText);
}

QRect GroupBoxPart(const QGroupBox& box, QStyle::SubControl part) {
  QStyleOptionGroupBox option;
  option.initFrom(&box);
  option.text = box.title();
  option.textAlignment = box.alignment();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  return box.style()->subControlRect(QStyle::CC_GroupBox, &option, part, &box);
}

bool UserChoseStyle(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE")) return true;
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    if (std::strcmp(argument, "-style") == 0 || std::strcmp(argument, "--style") == 0 ||
        std::strncmp(argument, "-style=", 7) == 0 || std::strncmp(argument, "--style=", 8) == 0)
      return true;
  }
  return false;
}

}  // namespace kelvox::qt
