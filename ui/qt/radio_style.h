// The radios' style: the platform's look with the indicator no taller than
// the radio and a narrow gap before the text, so that the short texts of the
// narrow radios ("4", "10") stay readable at their template sizes. A click
// anywhere on a radio checks it, not only on its indicator and text.
#pragma once

#include <QProxyStyle>

namespace kelvox::qt {

class RadioStyle : public QProxyStyle {
  Q_OBJECT

 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
  QRect subElementRect(SubElement element, const QStyleOption* option,
                       const QWidget* widget) const override;
};

}  // namespace kelvox::qt
