/*
 * Builds a window palette from one window colour, with black text, white fields and navy
 * selection, and picks greys for disabled text. luminance sums the gamma-expanded channels, and
 * contrastRatio compares two such luminances. legibleDisabledText calls contrastRatio for each
 * candidate grey. designedPalette calls legibleDisabledText twice, once for white fields and once
 * for the window colour.
 */
#include "desktop/designed_palette.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

// Turns an 8-bit sRGB channel into linear light: values at or below 0.03928 scale linearly and the
// rest follow the 2.4 power curve, so 0 gives 0 and 255 gives 1.
double linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
         0.0722 * linear(colour.blue());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  // The 0.05 added to both sides keeps the ratio finite for black: black on white gives (1 + 0.05)
  // / (0 + 0.05) = 21, and equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor legibleDisabledText(const QColor& background) {
  // Towards black on a light background, towards white on a dark one: whichever end has the
  // more contrast, so the search always ends.
  const bool darken = contrastRatio(background, Qt::black) >= contrastRatio(background, Qt::white);
  // Walks from the chosen end one grey level at a time (255, 254, … when darkening), so the first
  // grey that reaches the contrast is the one nearest that end of the scale.
  for (int step = 0; step <= 255; ++step) {
    const int level = darken ? 255 - step : step;
    const QColor grey(level, level, level);
    if (contrastRatio(grey, background) >= kDisabledContrast) return grey;
  }
  return darken ? QColor(Qt::black) : QColor(Qt::white);
}

QPalette designedPalette(const QColor& window) {
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  QPalette palette(black, window, window.lighter(150), window.darker(200), window.darker(150),
                   black, white, white, window);
  palette.setColor(QPalette::Shadow, black);
  palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
  palette.setColor(QPalette::HighlightedText, white);
  palette.setColor(QPalette::ToolTipText, black);
  const QColor greyOnWhite = legibleDisabledText(white);
  palette.setColor(QPalette::PlaceholderText, greyOnWhite);
  palette.setColor(QPalette::Link, QColor(0, 0, 255));
  // The window colour may differ from white, so captions on it get a grey of their own; disabled
  // field text reuses the grey found for white.
  const QColor disabled = legibleDisabledText(window);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, disabled);
  palette.setColor(QPalette::Disabled, QPalette::Text, greyOnWhite);
  return palette;
}

}  // namespace desktop
