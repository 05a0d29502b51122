#pragma once
// The editor window of the exchange settings, opened by "Ре&дактор" (N38) and made modal by
// hand. It shows the stored exchange path (settings row 31) and the period field at 1; "Хорошо"
// stores the path under the key "Adres", writes the settings file and turns the period from
// seconds into milliseconds; "Отмена" keeps what the fields hold. Either closing command arms the
// main window's T1, whatever the mode; the exchange timer T6 runs on while the editor is open.
#include "modes/tform2.h"
#include "toolkit/auxiliary_window.h"
#include "toolkit/menu.h"
#include "toolkit/platform.h"
#include "toolkit/timer.h"
#include "toolkit/window.h"

namespace modes {

class ExchangeEditor {
 public:
  struct Controls {
    TForm2& editor;
    toolkit::Window& mainWindow;
    toolkit::Timer& T1;
    toolkit::MenuItem& N13;  // its check mark shows that nothing was changed since the defaults
  };
  ExchangeEditor(const Controls& controls, toolkit::ConfigRows& config);

  /// Row 31 into Edit1, the period field to 1, then opens the editor. A settings list too short
  /// for row 31 fails with the list's index message, and the editor does not open.
  void N38Click();
  /// Stores Edit1's text under "Adres" and writes the settings file; then the period field :=
  /// its value times 1000, clamped to 1..36000; then closes. A file that cannot be written fails
  /// with "Cannot create file %s": the period is not converted and the editor stays open.
  void Button1Click();
  /// Closes, storing and converting nothing. Also the command of a close by the window system.
  void Button2Click();
  /// The Enter trigger: the period field is disabled.
  void RB1Click();
  /// The timer trigger: the period field is enabled.
  void RB2Click();
  /// A change of the path or of the period clears N13's check mark.
  void Edit1Change();
  void SpinEdit1Change();

 private:
  Controls c_;
  toolkit::ConfigRows& config_;
  toolkit::AuxiliaryWindow window_;
};

}  // namespace modes
