/*
 * Timers join their clock when made and leave it when destroyed. On each tick the clock walks them
 * in that order, adds the elapsed time and runs due jobs through the error dispatch.
 * ticksUntilDue() tells how many ticks a quiet clock may skip, and FakeClock passes time either
 * tick by tick or in those jumps.
 */
#include "toolkit/timer.h"

#include <algorithm>

namespace toolkit {

Timer::Timer(Clock& clock, std::string name, int intervalMs, bool enabled)
    : clock_(clock), name_(std::move(name)), intervalMs_(intervalMs), enabled_(enabled) {
  clock_.add(*this);
}

Timer::~Timer() { clock_.remove(*this); }

void Timer::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  elapsedMs_ = 0;
  // tick() increments the count before it checks timers, so a timer armed during tick n is skipped
  // in n and counts from n + 1.
  armedAtTick_ = clock_.tickCount();
  // Only arming makes the dispatch forget earlier failures; disarming keeps them.
  if (enabled_) clock_.rearmed(*this);
}

void Timer::setInterval(int intervalMs) {
  if (intervalMs == intervalMs_) return;
  intervalMs_ = intervalMs;
  elapsedMs_ = 0;
  armedAtTick_ = clock_.tickCount();
}

void Clock::remove(Timer& timer) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), &timer), timers_.end());
}

int Clock::ticksUntilDue() const {
  if (busyTicks_ > 0) return 1;
  int due = kLongestQuietTicks;
  for (const Timer* timer : timers_) {
    if (!timer->enabled_ || timer->polling_ || !timer->onTimer) continue;
    // A timer armed during the last tick starts counting at the next one, from 0.
    const int remainingMs = std::max(timer->intervalMs_ - timer->elapsedMs_, 1);
    due = std::min(due, (remainingMs + kTickMs - 1) / kTickMs);
  }
  return std::max(due, 1);
}

void Clock::tick(int elapsedMs) {
  const unsigned long long current = ++ticks_;
  bool changing = false;
  // Jobs may arm, disarm or re-time any timer, so the list is walked by index and each timer is
  // looked at when its turn comes.
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    Timer& timer = *timers_[i];
    if (!timer.enabled_ || timer.armedAtTick_ >= current) continue;
    timer.elapsedMs_ += elapsedMs;
    if (timer.elapsedMs_ < timer.intervalMs_) continue;
    // Any overshoot is dropped, so an interval of 1 ms fires on every tick.
    timer.elapsedMs_ = 0;
    if (!timer.onTimer) continue;
    // A job that is not polling keeps the clock busy for kSettleTicks ticks.
    changing = changing || !timer.polling_;
    errors_.runTimerJob(&timer, timer.onTimer);
  }
  if (changing)
    busyTicks_ = kSettleTicks;
  else if (busyTicks_ > 0)
    --busyTicks_;
}

void FakeClock::advanceTicksQuietly(int count) {
  while (count > 0) {
    // A jump never goes past the ticks still asked for.
    const int ticks = std::min(ticksUntilDue(), count);
    nowMs_ += static_cast<long long>(kTickMs) * ticks;
    tick(kTickMs * ticks);
    count -= ticks;
  }
}

void FakeClock::advanceTicks(int count) {
  for (int i = 0; i < count; ++i) {
    nowMs_ += kTickMs;
    tick(kTickMs);
  }
}

}  // namespace toolkit
