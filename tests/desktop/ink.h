#pragma once
// Measuring what a widget really draws: render it offscreen, take the commonest colour of a
// region as its background and every pixel that stands out from it as ink.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <tuple>
#include <utility>

#include "desktop/designed_palette.h"

namespace testing_support {

/// The widget as drawn on a screen of the given scale (device pixels per pixel).
inline QImage rendered(QWidget& widget, qreal scale = 1.0) {
  QImage image(widget.size() * scale, QImage::Format_ARGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::magenta);
  widget.render(&image);
  return image;
}

/// The commonest colour of `region` (device pixels; the whole image when empty).
inline QColor background(const QImage& image, QRect region = {}) {
  if (region.isEmpty()) region = image.rect();
  QHash<QRgb, int> counts;
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x) ++counts[image.pixel(x, y)];
  QRgb commonest = 0;
  int most = -1;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > most) std::tie(commonest, most) = std::pair{it.key(), it.value()};
  return QColor(commonest);
}

/// The strongest contrast of any pixel of `region` against the region's background: the
/// contrast of its text, the core of a stroke being the ink's own colour.
inline double inkContrast(const QImage& image, QRect region = {}) {
  if (region.isEmpty()) region = image.rect();
  const QColor behind = background(image, region);
  double best = 1.0;
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x)
      best = std::max(best, desktop::contrastRatio(QColor(image.pixel(x, y)), behind));
  return best;
}

/// The box of the pixels of `region` that differ clearly (contrast 1.5) from its background.
inline QRect inkBounds(const QImage& image, QRect region = {}) {
  if (region.isEmpty()) region = image.rect();
  const QColor behind = background(image, region);
  QRect box;
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x)
      if (desktop::contrastRatio(QColor(image.pixel(x, y)), behind) >= 1.5)
        box |= QRect(x, y, 1, 1);
  return box;
}

/// A widget's rectangle within `window`, in the device pixels of an image rendered at `scale`.
inline QRect deviceRect(const QWidget& widget, const QWidget& window, qreal scale = 1.0) {
  const QRect logical(widget.mapTo(&window, QPoint(0, 0)), widget.size());
  return QRect((logical.topLeft() * scale), (logical.size() * scale));
}

}  // namespace testing_support
