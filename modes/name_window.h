#pragma once
// Opening and closing the name window: "Имя" (N15) opens it modally by hand, "Принять" closes it
// and gives the main window back, whatever the dialogue mode. Nothing else is done with the name.
#include "modes/tform5.h"
#include "toolkit/auxiliary_window.h"
#include "toolkit/timer.h"
#include "toolkit/window.h"

namespace modes {

class NameWindow {
 public:
  struct Controls {
    toolkit::Timer& mainT1;  // the main window's command-state job
    toolkit::Window& mainWindow;
    TForm5& form;
  };
  /// Wires the window's button and its close request to EnterClick.
  explicit NameWindow(const Controls& controls);

  /// "Имя": stop the main window's T1, disable it, show and enable the name window, start its T1.
  void N15Click() {
    modal_.open();
    c_.form.Name.setFocus();
  }
  /// "Принять": stop the name window's T1, start the main window's, enable it, hide the window.
  void EnterClick() { modal_.close(); }

 private:
  Controls c_;
  toolkit::AuxiliaryWindow modal_;
};

}  // namespace modes
