#include "modes/name_window.h"

namespace modes {

NameWindow::NameWindow(const Controls& controls)
    : c_(controls), modal_({c_.mainT1, c_.mainWindow, c_.form.Self, &c_.form.T1}) {
  c_.form.Enter.onClick = [this] { EnterClick(); };
  // Closed by the window system (there is no close box): as if accepted.
  c_.form.Self.onCloseRequest = [this] { EnterClick(); };
}

}  // namespace modes
