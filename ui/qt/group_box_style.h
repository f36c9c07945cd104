// Group boxes as the dialog means them: the title stands on the frame's top
// line, a little in from its left end, and the frame runs from the middle of
// the title down to the bottom of the box, so that it encloses the radios
// placed inside it. Used only under the platform's own style; a style that
// the user chose keeps its own group boxes.
#pragma once

#include <QGroupBox>
#include <QProxyStyle>

namespace kelvox::qt {

class GroupBoxStyle : public QProxyStyle {
  Q_OBJECT

 public:
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl subControl, const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;
};

// Where `box`'s style puts its title (SC_GroupBoxLabel) or its frame
// (SC_GroupBoxFrame), in the box's coordinates.
QRect GroupBoxPart(const QGroupBox& box, QStyle::SubControl part);

// Whether the user chose a style (`-style`, `-style=`, `--style` among the
// arguments, or QT_STYLE_OVERRIDE). Read the arguments before QApplication,
// which removes the option.
bool UserChoseStyle(int argc, char* argv[]);

}  // namespace kelvox::qt
