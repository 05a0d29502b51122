#pragma once
// E/R: rewrites the whole text of Input as if its keys had been pressed in the Russian layout.
// The conversion goes one way only, from the 71 keys of EnRusTable to cp1251 characters; every
// other character (Russian letters, digits, space, comma, full stop, apostrophe, question mark,
// everything from 0x80 up) stays. Each position is looked up once, by the character as typed, so
// a result is never converted again within the same click.
#include <array>
#include <string>
#include <string_view>

#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/platform.h"

namespace inputaids {

struct EnRusEntry {
  char key;
  unsigned char result;
};

/// The table: key as typed, result in cp1251.
extern const std::array<EnRusEntry, 71> EnRusTable;

/// The text with every key of the table replaced by its result; same length.
std::string convertLayout(std::string_view text);

class LayoutConversion {
 public:
  static constexpr const char* kCue = "Data base\\Sound\\Button2.wav";

  struct Controls {
    toolkit::Edit& Input;
    toolkit::Button& EnRus;
    toolkit::Player& MP;
  };
  LayoutConversion(const Controls& controls, const toolkit::CueRule& cues)
      : c_(controls), cues_(cues) {}

  /// The button's click: the Button2.wav cue first, whatever follows; then, for a non-empty
  /// field, the converted text in one assignment, so Input's change handler runs once when the
  /// text changed and not at all when it did not.
  void EnRusClick();
  /// Ctrl+S: clicks E/R, whose command runs whatever state the button shows.
  void N36Click();

 private:
  Controls c_;
  const toolkit::CueRule& cues_;
};

}  // namespace inputaids
