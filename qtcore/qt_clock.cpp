/*
 * Drives the clock from one single-shot QTimer that is re-armed after each tick for as long as
 * ticksUntilDue() allows; wake() cuts a longer wait back to one tick.
 */
#include "qtcore/qt_clock.h"

#include <algorithm>

namespace qtcore {

QtClock::QtClock(toolkit::ErrorDispatch& errors) : toolkit::Clock(errors) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setSingleShot(true);
  timer_.setInterval(kTickMs);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] { onTick(); });
}

std::time_t QtClock::now() const { return std::time(nullptr); }

void QtClock::start() {
  elapsed_.start();
  timer_.start(kTickMs);
}

void QtClock::onTick() {
  const int elapsedMs = static_cast<int>(elapsed_.restart());
  tick((elapsedMs > 0 ? elapsedMs : 1) * speed_);
  if (afterTick) afterTick();
  // For example, 10 ticks due at speed 2 gives a wait of 16 * 10 / 2 = 80 ms; the floor of 1 keeps
  // the timer firing.
  timer_.start(std::max(1, kTickMs * ticksUntilDue() / speed_));
}

void QtClock::wake() {
  noteInput();
  if (timer_.isActive() && timer_.remainingTime() > kTickMs) timer_.start(kTickMs);
}

}  // namespace qtcore
