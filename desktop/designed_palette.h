#pragma once
// The program's designed colours, whatever the desktop's palette: black captions and texts on the
// colours the settings give, and disabled captions grey but still legible on their background.
// A dark desktop theme would otherwise give light text on the program's forced silver.
#include <QColor>
#include <QPalette>

namespace desktop {

/// The contrast of two colours as the accessibility guidelines define it: from 1 (the same
/// lightness) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

/// The colour of disabled text on `background`: the grey nearest the background that still keeps
/// kDisabledContrast against it, so it reads as disabled and stays legible.
inline constexpr double kDisabledContrast = 3.5;
QColor legibleDisabledText(const QColor& background);

/// Every role of a window drawn in the designed colours: `window` behind the controls and the
/// menu bar, black text, white fields, navy selection; disabled text from legibleDisabledText.
QPalette designedPalette(const QColor& window);

}  // namespace desktop
