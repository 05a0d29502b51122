#include "modes/about_window.h"

namespace modes {

AboutWindow::AboutWindow(const Controls& controls)
    : c_(controls), modal_({c_.mainT1, c_.mainWindow, c_.form.Self, nullptr}) {
  c_.form.Button2.onClick = [this] { Button2Click(); };
  // Closed by the window system (there is no close box): as if "Закрыть" was clicked.
  c_.form.Self.onCloseRequest = [this] { Button2Click(); };
}

void AboutWindow::N12Click() {
  c_.mainT1.setEnabled(false);
  c_.form.setHeight(TForm3::kCollapsedHeight);
  modal_.open();
}

}  // namespace modes
