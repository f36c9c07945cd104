/*
 * Adjusts three measures of the underlying style, the indicator's size, the gap before the label
 * and the click area, and passes every other query through unchanged.
 */
#include "ui/qt/radio_style.h"

#include <QStyleOption>
#include <QWidget>
#include <algorithm>

namespace kelvox::qt {

namespace {

constexpr int kLabelSpacing = 2;

}  // namespace

int RadioStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                            const QWidget* widget) const {
  const int size = QProxyStyle::pixelMetric(metric, option, widget);
  switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
      // Both sides are capped by the height, so a 16-pixel indicator in a 12-pixel-high radio
      // becomes 12 by 12.
      return widget ? std::min(size, widget->height()) : size;
    case PM_RadioButtonLabelSpacing:
      return std::min(size, kLabelSpacing);
    default:
      return size;
  }
}

QRect RadioStyle::subElementRect(SubElement element, const QStyleOption* option,
                                 const QWidget* widget) const {
  if (element == SE_RadioButtonClickRect) return option->rect;
  return QProxyStyle::subElementRect(element, option, widget);
}

}  // namespace kelvox::qt
