#pragma once
// Full-screen mode (N40, "&Full Screen" in "Сервис"): the window system's maximised state, with
// the dialogue view, the panels, the input field and its buttons stretched and moved to fill the
// window; a second click gives the window back its size and place and the controls their
// designed values (the dialogue view one pixel higher than designed: 305). The check mark of N40
// is the mode; its caption names the mode the next click switches to.
//
// The stretched values are designed as offsets from the outer size W x H of the maximised window
// with a frame 4 pixels wider and 44 pixels higher (title bar and menu bar included) than its
// client area. Window systems frame windows differently, so W and H are taken as the outer size
// that designed frame would have around the client area the window really got: the controls then
// fill the real client area, nothing cut off at the right or hidden under the status bar.
#include "toolkit/button.h"
#include "toolkit/control.h"
#include "toolkit/edit.h"
#include "toolkit/menu.h"
#include "toolkit/rich_view.h"
#include "toolkit/window.h"

namespace inputaids {

class FullScreen {
 public:
  struct Controls {
    toolkit::Window& Self;
    toolkit::MenuItem& N40;
    toolkit::Control& TabControl1;
    toolkit::RichView& RE1;
    toolkit::Control& TabControl2;
    toolkit::Button& Speak;
    toolkit::Button& EnRus;
    toolkit::Button& Cancel;
    toolkit::Edit& Input;
  };
  /// The ten values the mode sets, in the order they are set.
  struct Layout {
    int TabControl1Width, TabControl1Height;
    int RE1Width, RE1Height;
    int TabControl2Width, TabControl2Top;
    int SpeakLeft, EnRusLeft, CancelLeft;
    int InputWidth;
    bool operator==(const Layout&) const = default;
  };

  explicit FullScreen(const Controls& controls) : c_(controls) {}

  void N40Click();

  /// The stretched values for a maximised window of outer size W x H.
  static Layout stretched(int W, int H);
  /// The values of normal mode.
  static Layout normal();
  /// The outer size the designed frame has around a client area of this size.
  static int designedOuterWidth(int clientWidth) { return clientWidth + 4; }
  static int designedOuterHeight(int clientHeight) { return clientHeight + 44; }

 private:
  void apply(const Layout& layout);

  Controls c_;
};

}  // namespace inputaids
