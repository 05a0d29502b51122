#pragma once
// The input scan (T5): one character of Input per tick. A knowledge-base marker character ("^",
// "_", ";", "@", "|") anywhere in the field throws the whole input away and disables the dialogue
// view RE1 for the rest of the run. The scan position is the 1-based place of the character
// looked at on the last tick (0: the next tick looks at the first); it is neither moved with the
// user's edits nor reset when the field is emptied, so a text of L characters is swept once every
// L ticks and a position past the end of a shorter text only sends the scan back to the start.
#include <string_view>

#include "toolkit/edit.h"
#include "toolkit/rich_view.h"
#include "toolkit/timer.h"

namespace modes {

class InputScan {
 public:
  struct Controls {
    toolkit::Edit& Input;
    toolkit::RichView& RE1;
  };
  explicit InputScan(const Controls& controls) : c_(controls) {}

  /// The characters that never stay in Input.
  static bool isForbidden(char c);

  void T5Timer();
  int position() const { return position_; }

 private:
  Controls c_;
  int position_ = 0;
};

}  // namespace modes
