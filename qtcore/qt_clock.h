#pragma once
// The model's clock on Qt Core alone: ticks from a precise 16 ms QTimer and counts the time that
// really passed, as a coalesced system timer message does. A quiet clock: when nothing can
// change, the next tick is set ticksUntilDue() ticks ahead instead of 16 ms, and wake() brings
// the 16 ms tick back at once. The window adds its input events as wake-ups (desktop::QtClock);
// the server runs it as it is.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <ctime>
#include <functional>

#include "toolkit/error_dispatch.h"
#include "toolkit/timer.h"

namespace qtcore {

class QtClock : public QObject, public toolkit::Clock {
 public:
  explicit QtClock(toolkit::ErrorDispatch& errors);
  std::time_t now() const override;
  /// Starts ticking (the event loop must run).
  virtual void start();
  /// Something may change: the next tick comes at the usual 16 ms, a long quiet wait cut short.
  void wake();
  /// Runs after every tick.
  std::function<void()> afterTick;
  /// Timers run `speed` times faster than real time (1: real time). Only for tests of a whole
  /// program, which cannot wait a minute and a half for a remark after a silence.
  void setSpeed(int speed) { speed_ = speed < 1 ? 1 : speed; }

 private:
  void onTick();
  QTimer timer_;
  QElapsedTimer elapsed_;
  int speed_ = 1;
};

}  // namespace qtcore
