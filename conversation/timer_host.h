#pragma once
// A dialogue host whose engine timers are toolkit timers, as both the window's and a
// conversation's without a window are: the engine arms T4 for the exit sequence, T9 for the
// delayed remark, T10 for the greeting and T13 for the follow-up.
#include "engine/dialogue_host.h"
#include "toolkit/timer.h"

namespace conversation {

class TimerHost : public engine::DialogueHost {
 public:
  struct Timers {
    toolkit::Timer& T4;
    toolkit::Timer& T9;
    toolkit::Timer& T10;
    toolkit::Timer& T13;
  };
  /// Only the references are kept: the timers may be made after the host.
  explicit TimerHost(const Timers& timers) : timers_(timers) {}

  void setTimerEnabled(engine::EngineTimer timer, bool enabled) final {
    timerOf(timer).setEnabled(enabled);
  }
  bool timerEnabled(engine::EngineTimer timer) const final { return timerOf(timer).enabled(); }
  void setTimerInterval(engine::EngineTimer timer, int milliseconds) final {
    timerOf(timer).setInterval(milliseconds);
  }
  int timerInterval(engine::EngineTimer timer) const final { return timerOf(timer).interval(); }

 private:
  toolkit::Timer& timerOf(engine::EngineTimer timer) const;

  Timers timers_;
};

}  // namespace conversation
