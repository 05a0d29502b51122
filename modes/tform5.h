#pragma once
// The name window "Ввод имени", created hidden at start-up: a field for the user's name
// ("Аноним" at start) and the button "Принять", which its own timer T1 enables only while the
// field is not empty. Fixed size, 218 by 50 client pixels, centred on the desktop, no window
// buttons: the button is the only way out. The name is used nowhere else and not stored.
#include "toolkit/button.h"
#include "toolkit/control.h"
#include "toolkit/edit.h"
#include "toolkit/platform.h"
#include "toolkit/timer.h"
#include "toolkit/window.h"

namespace modes {

class TForm5 {
 public:
  TForm5(toolkit::Clock& clock, const toolkit::Screen& screen);

  toolkit::Window Self;
  toolkit::Panel Bevel1;
  toolkit::Edit Name;
  toolkit::Button Enter;
  /// Keeps Enter's state; armed from creation, and by the window's opening.
  toolkit::Timer T1;

  /// One tick of T1: Enter is enabled while Name holds any text.
  void T1Timer();
};

}  // namespace modes
