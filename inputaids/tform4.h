#pragma once
// The virtual keyboard "Виртуальная клавиатура", created hidden at start-up: 353 × 145 client
// pixels of flat keys that never take the focus. The frame "Знаки:" (GroupBox1) holds the 26
// punctuation keys, "Буквы:" (GroupBox2) the 33 letter keys; Backspace, Enter, the space bar and
// Caps Lock lie on the background panel. Its menu "&Система" hides the keyboard (N2) and carries
// F5 on the separator item N3. Its timer T1 runs from the window's creation.
#include <vector>

#include "toolkit/button.h"
#include "toolkit/control.h"
#include "toolkit/group_box.h"
#include "toolkit/menu.h"
#include "toolkit/timer.h"
#include "toolkit/window.h"

namespace inputaids {

class TForm4 {
 public:
  explicit TForm4(toolkit::Clock& clock);
  TForm4(const TForm4&) = delete;
  TForm4& operator=(const TForm4&) = delete;

  /// A key that appends a character at the end of Input: the same one in both Caps Lock states
  /// for the punctuation keys and the space bar, the lower-case letter or the capital for the
  /// letter keys.
  struct CharacterKey {
    toolkit::Button* key;
    const char* name;
    char lower;  // appended while Caps Lock is not pressed
    char upper;  // appended while it is
  };
  /// The 26 punctuation keys, the 33 letter keys, then the space bar.
  const std::vector<CharacterKey>& characterKeys() const { return characterKeys_; }
  /// The keys of each frame, and those on the background panel, for the view.
  const std::vector<toolkit::Button*>& groupBox1Keys() const { return groupBox1Keys_; }
  const std::vector<toolkit::Button*>& groupBox2Keys() const { return groupBox2Keys_; }
  const std::vector<toolkit::Button*>& panelKeys() const { return panelKeys_; }

  toolkit::Window Self;
  toolkit::Panel TabControl1;
  toolkit::GroupBox GroupBox1;
  toolkit::GroupBox GroupBox2;

  // Punctuation keys.
  toolkit::Button SB4, SB5, SB6, SB7, Sd8, SB13, SB14, SB15, SB17, SB18, SB19, SB20, SB21, SB64,
      SB65, SB28, SB27, SB2, SB22, SB9, SB10, SB11, SB12, SB24, SB25, SB26;
  // Letter keys.
  toolkit::Button SB29, SB30, SB31, SB32, SB33, SB34, SB35, SB36, SB37, SB38, SB39, SB40, SB41,
      SB42, SB43, SB44, SB45, SB46, SB47, SB48, SB49, SB50, SB51, SB52, SB53, SB54, SB55, SB56,
      SB57, SB58, SB59, SB60, SB61;
  // Space bar, Backspace, Enter, Caps Lock.
  toolkit::Button SB23, SB62, SB66, SB63;

  toolkit::MenuBar MainMenu1;
  toolkit::MenuItem N1{"N1"}, N2{"N2"}, N3{"N3"};

  toolkit::Timer T1;

 private:
  void layOut();

  std::vector<CharacterKey> characterKeys_;
  std::vector<toolkit::Button*> groupBox1Keys_, groupBox2Keys_, panelKeys_;
};

}  // namespace inputaids
