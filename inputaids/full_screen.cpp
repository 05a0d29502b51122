/*
 * Switches the window between full-screen and normal layouts. stretched derives the ten control
 * values as offsets from an outer size, normal returns fixed designed values, and apply writes
 * either set onto the controls. N40Click chooses between them from the check mark on N40.
 */
#include "inputaids/full_screen.h"

namespace inputaids {

// Example: a client area of 1020 x 700 gives W = 1024 and H = 744, so RE1 becomes 1013 x 643 and
// Speak sits at left 931.
FullScreen::Layout FullScreen::stretched(int W, int H) {
  return {.TabControl1Width = W - 4,
          .TabControl1Height = H - 92,
          .RE1Width = W - 11,
          .RE1Height = H - 101,
          .TabControl2Width = W - 5,
          .TabControl2Top = H - 93,
          .SpeakLeft = W - 93,
          .EnRusLeft = W - 136,
          .CancelLeft = W - 163,
          .InputWidth = W - 167};
}

FullScreen::Layout FullScreen::normal() {
  return {.TabControl1Width = 588,
          .TabControl1Height = 313,
          .RE1Width = 581,
          .RE1Height = 305,
          .TabControl2Width = 585,
          .TabControl2Top = 312,
          .SpeakLeft = 496,
          .EnRusLeft = 453,
          .CancelLeft = 426,
          .InputWidth = 422};
}

void FullScreen::apply(const Layout& l) {
  // Each change reads the control's whole geometry, alters one field and writes it back, so the
  // control's other fields keep their values.
  auto set = [](toolkit::Control& control, auto change) {
    toolkit::Geometry g = control.geometry();
    change(g);
    control.setGeometry(g);
  };
  set(c_.TabControl1, [&](toolkit::Geometry& g) { g.width = l.TabControl1Width; });
  set(c_.TabControl1, [&](toolkit::Geometry& g) { g.height = l.TabControl1Height; });
  set(c_.RE1, [&](toolkit::Geometry& g) { g.width = l.RE1Width; });
  set(c_.RE1, [&](toolkit::Geometry& g) { g.height = l.RE1Height; });
  set(c_.TabControl2, [&](toolkit::Geometry& g) { g.width = l.TabControl2Width; });
  set(c_.TabControl2, [&](toolkit::Geometry& g) { g.top = l.TabControl2Top; });
  set(c_.Speak, [&](toolkit::Geometry& g) { g.left = l.SpeakLeft; });
  set(c_.EnRus, [&](toolkit::Geometry& g) { g.left = l.EnRusLeft; });
  set(c_.Cancel, [&](toolkit::Geometry& g) { g.left = l.CancelLeft; });
  set(c_.Input, [&](toolkit::Geometry& g) { g.width = l.InputWidth; });
}

void FullScreen::N40Click() {
  if (!c_.N40.checked()) {
    c_.N40.setChecked(true);
    c_.N40.setCaption("Normal");
    c_.Self.setState(toolkit::WindowState::Maximised);
    // The client size is read only after the window is set maximised, so the stretched values
    // follow the area the window got.
    apply(stretched(designedOuterWidth(c_.Self.clientWidth()),
                    designedOuterHeight(c_.Self.clientHeight())));
    return;
  }
  c_.N40.setChecked(false);
  c_.N40.setCaption("Full Screen");
  c_.Self.setState(toolkit::WindowState::Normal);
  apply(normal());
}

}  // namespace inputaids
