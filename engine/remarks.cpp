/*
 * Timer handlers for the bot's unprompted lines: an idle remark from Pause after a random silence,
 * a delayed remark, a greeting, and a follow-up to the last reply. They keep their counts in the
 * shared ConversationState. The delayed remark and the follow-up both use DelayTicks, and each
 * resets it to zero when it finishes.
 */
#include "engine/remarks.h"

#include <climits>
#include <string>

#include "engine/busy_cursor.h"

namespace engine {

namespace {

constexpr int kShortestSilence = 90;
constexpr int kLongestSilence = 120;
constexpr int kDelayStep = 500;
constexpr int kFollowUpStep = 15;
constexpr int kShortestFollowUpWait = 100;
constexpr int kLongestFollowUpWait = 1099;

// A counter that no longer reaches its mark keeps counting while its timer runs; it stops at
// the largest value instead of overflowing.
void addTicks(int& counter, int step) {
  // For example, a counter at INT_MAX - 100 with a step of 500 becomes INT_MAX.
  counter = counter > INT_MAX - step ? INT_MAX : counter + step;
}

}  // namespace

int Remarks::drawIdleThreshold() {
  int threshold = 0;
  // Draws are repeated until one is at least 90, so the threshold lies between 90 and 120.
  do {
    random_.reseed();
    threshold = random_.uniform(1, kLongestSilence);
  } while (threshold < kShortestSilence);
  return threshold;
}

void Remarks::T2Timer() {
  // A new threshold is drawn on every tick, so the remark comes on the first tick whose count
  // reaches that tick's draw.
  const int threshold = drawIdleThreshold();
  addTicks(state_.IdleTicks, 1);
  if (state_.IdleTicks < threshold) return;
  state_.CpuPhrase = files_.pick(files::kPause);
  state_.CpuPhrase = repeats_.avoidRepeat(std::move(state_.CpuPhrase));
  host_.showCpuLine(state_.CpuPhrase);
  host_.playCue(CuePlayer::MP2, std::string(cues::kCpu));
  state_.IdleTicks = 0;
}

void Remarks::T9Timer() {
  addTicks(state_.DelayTicks, kDelayStep);
  // This fires only on exact equality: with an interval of 1500, the third tick, at 1500, shows
  // the remark.
  if (state_.DelayTicks != host_.timerInterval(EngineTimer::DelayedRemark)) return;
  BusyCursor cursor(host_);
  const std::string remark = repeats_.avoidRepeat(files_.pickAfterHeader(files::kAi));
  host_.playCue(CuePlayer::MP, std::string(cues::kCpu));
  host_.showCpuLine(remark);
  cursor.restore();
  state_.DelayTicks = 0;
  host_.setTimerEnabled(EngineTimer::DelayedRemark, false);
}

void Remarks::T10Timer() {
  random_.reseed();
  if (random_.uniform(1, 3) == 1) {
    const base::TextBuffer greetings = base::readTextFile(files::kBegin);
    BusyCursor cursor(host_);
    state_.CpuPhrase = files_.pickFrom(greetings.lines());
    cursor.restore();
    host_.playCue(CuePlayer::MP, std::string(cues::kCpu));
    host_.showCpuLine(state_.CpuPhrase);
  }
  // The timer is disabled whether or not the one-in-three draw gave a greeting, so each enabling
  // yields at most one greeting.
  host_.setTimerEnabled(EngineTimer::Greeting, false);
}

void Remarks::T13Timer() {
  if (state_.FollowUpPhrase.empty()) {
    host_.setTimerEnabled(EngineTimer::FollowUp, false);
    state_.DelayTicks = 0;
    return;
  }
  random_.reseed();
  const int wait = random_.uniform(kShortestFollowUpWait, kLongestFollowUpWait);
  host_.setTimerInterval(EngineTimer::FollowUp, wait);
  addTicks(state_.DelayTicks, kFollowUpStep);
  if (state_.DelayTicks < wait) return;
  host_.playCue(CuePlayer::MP, std::string(cues::kCpu));
  host_.showCpuLine(state_.FollowUpPhrase);
  host_.setTimerEnabled(EngineTimer::FollowUp, false);
  state_.DelayTicks = 0;
}

}  // namespace engine
