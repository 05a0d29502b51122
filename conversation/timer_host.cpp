/*
 * Maps each engine timer to the toolkit timer whose reference was given at construction.
 */
#include "conversation/timer_host.h"

namespace conversation {

toolkit::Timer& TimerHost::timerOf(engine::EngineTimer timer) const {
  switch (timer) {
    case engine::EngineTimer::ExitSequence:
      return timers_.T4;
    case engine::EngineTimer::DelayedRemark:
      return timers_.T9;
    case engine::EngineTimer::Greeting:
      return timers_.T10;
    case engine::EngineTimer::FollowUp:
      // FollowUp, and any value outside the listed cases, falls through to T13.
      break;
  }
  return timers_.T13;
}

}  // namespace conversation
