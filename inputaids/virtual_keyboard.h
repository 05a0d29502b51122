#pragma once
// The virtual keyboard's behaviour: opening it from the main window (N22), closing it from its
// own menu (N2), its character keys, Backspace, Enter, Caps Lock, F5 (its own N3) and its timer.
// The keys work on the main window's Input directly: a character always goes at the end of the
// text, Backspace always removes the last one, wherever the caret stands. While the keyboard is
// open the main window is disabled and its command-state timer stands still.
//
// The completion carrier is the caption of the main window's hidden default button Talk: opening
// copies the Speed Word completion into it, and the keyboard's F5 appends it, lower-cased, on
// every press. The keyboard touches no file and raises no failure of its own.
#include <string>

#include "inputaids/tform4.h"
#include "toolkit/auxiliary_window.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/menu.h"
#include "toolkit/platform.h"
#include "toolkit/status_bar.h"
#include "toolkit/timer.h"
#include "toolkit/window.h"

namespace inputaids {

class VirtualKeyboard {
 public:
  /// The main window's controls the keyboard works on.
  struct MainWindow {
    toolkit::Window& Self;
    toolkit::Edit& Input;
    toolkit::Button& Speak;
    toolkit::Button& Talk;
    toolkit::StatusBar& SB1;
    toolkit::MenuItem& N23;
    toolkit::Timer& T1;
    toolkit::Timer& T11;
  };
  /// Wires the keyboard's keys, menu, timer and close request to the handlers below, and runs
  /// its FormCreate.
  VirtualKeyboard(TForm4& keyboard, const MainWindow& main, toolkit::Screen& screen);

  /// Opening, from the main window: the completion into Talk's caption, then the main window's T1
  /// stopped, the main window disabled, the keyboard shown (centred the first time, where it was
  /// left afterwards) and enabled, its T1 started.
  void N22Click(const std::string& SpeedWordCompletion);
  /// Closing, from the keyboard's menu: its T1 stopped, the main window's T1 started, the main
  /// window enabled, the keyboard hidden.
  void N2Click();
  /// F5: Talk's caption lower-cased at the end of Input, then T11 started.
  void N3Click();
  /// A character key: its character (chosen by Caps Lock for a letter) at the end of Input.
  void CharacterKeyClick(const TForm4::CharacterKey& key);
  /// Backspace.
  void SB62Click();
  /// Enter: clicks Speak whatever state it shows; the keyboard stays open.
  void SB66Click();
  /// Caps Lock: 0 and 1 in turn, with the key's caption.
  void SB63Click();
  /// Backspace and Enter enabled while Input holds text; N23 by the panel's rule.
  void T1Timer();
  void FormCreate();

  int CapsLockState() const { return capsLockState_; }

 private:
  TForm4& k_;
  MainWindow m_;
  toolkit::Screen& screen_;
  toolkit::AuxiliaryWindow modal_;
  int capsLockState_ = 0;
  bool shownBefore_ = false;
};

}  // namespace inputaids
