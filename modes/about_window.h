#pragma once
// Opening and closing the About window: "&О программе..." (N12) opens it collapsed to the upper
// panel, modally by hand; "Закрыть" closes it and gives the main window back, whatever the
// dialogue mode. The history loaded earlier stays in Memo1, hidden.
#include "modes/tform3.h"
#include "toolkit/auxiliary_window.h"
#include "toolkit/timer.h"
#include "toolkit/window.h"

namespace modes {

class AboutWindow {
 public:
  struct Controls {
    toolkit::Timer& mainT1;  // the main window's command-state job
    toolkit::Window& mainWindow;
    TForm3& form;
  };
  /// Wires "Закрыть" and the window's close request to Button2Click.
  explicit AboutWindow(const Controls& controls);

  /// Stop the main window's T1, collapse the window to 187, disable the main window, show and
  /// enable the About window.
  void N12Click();
  /// Start the main window's T1, enable it, hide the About window.
  void Button2Click() { modal_.close(); }

 private:
  Controls c_;
  toolkit::AuxiliaryWindow modal_;
};

}  // namespace modes
