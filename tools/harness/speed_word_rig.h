#pragma once
// Speed Word on its own controls, quiet ports and a fake clock.
#include "modes/speed_word.h"
#include "toolkit/error_dispatch.h"
#include "toolkit/timer.h"
#include "tools/harness/fakes.h"

namespace harness {

struct SpeedWordRig {
  NoBox box;
  toolkit::ErrorDispatch errors{box, "Bot"};
  toolkit::FakeClock clock{errors};
  toolkit::Edit Input;
  toolkit::TextList SpeedWord;
  toolkit::MenuItem N24{"N24"};
  toolkit::StatusBar SB1;
  toolkit::Timer T11;
  NoPlayer MP;
  NoCues cues;
  NoScreen screen;
  modes::SpeedWord feature{{Input, SpeedWord, N24, SB1, T11, MP}, {cues, screen}};

  /// `timerOn`: whether T11 starts enabled.
  explicit SpeedWordRig(bool timerOn) : T11(clock, "T11", 1, timerOn) { SB1.addPanel(130); }
};

}  // namespace harness
