#pragma once
// The real ports of the control model: the clock on a 16 ms QTimer, the error box on QMessageBox,
// the screen on the primary QScreen, the players on QSoundEffect.
#include <QElapsedTimer>
#include <QObject>
#include <QSoundEffect>
#include <QTimer>
#include <functional>
#include <string>

#include "toolkit/dialogs.h"
#include "toolkit/error_dispatch.h"
#include "toolkit/platform.h"
#include "toolkit/timer.h"

namespace desktop {

/// Ticks the model's timers from a QTimer at the 16 ms system tick. A tick that comes late counts
/// the time that really passed, as a coalesced system timer message does.
///
/// A quiet clock: when nothing can change, the next tick is set ticksUntilDue() ticks ahead
/// instead of 16 ms (the idle remark's count still comes every second), and a key, mouse or
/// window event brings the tick back at once.
class QtClock final : public QObject, public toolkit::Clock {
  Q_OBJECT
 public:
  explicit QtClock(toolkit::ErrorDispatch& errors);
  std::time_t now() const override;
  void start();
  /// Runs after every tick, to bring the views up to date.
  std::function<void()> afterTick;

 private:
  void onTick();
  bool eventFilter(QObject* watched, QEvent* event) override;
  /// Something may change: the next tick comes at the usual 16 ms, a long quiet wait cut short.
  void wake();
  QTimer timer_;
  QElapsedTimer elapsed_;
};

class QtErrorBox final : public toolkit::ErrorBox {
 public:
  void showError(const std::string& title, const std::string& message) override;
};

/// The colour dialog on QColorDialog and the font dialog on FontChoiceDialog, over the active
/// window.
class QtDialogShower final : public toolkit::DialogShower {
 public:
  bool execute(toolkit::ColorDialog& dialog) override;
  bool execute(toolkit::FontDialog& dialog) override;
};

class QtScreen final : public toolkit::Screen {
 public:
  int desktopWidth() const override;
  int desktopHeight() const override;
  void setCursor(toolkit::Cursor cursor) override;

 private:
  bool overridden_ = false;
};

/// A player on QSoundEffect. Without an audio device, or with a file it cannot play, the effect
/// simply stays silent: nothing is reported.
class QtPlayer final : public toolkit::Player {
 public:
  void open(const std::string& programPath) override;
  void play() override;
  void stop() override;
  bool hasFile() const override { return open_; }

 private:
  QSoundEffect effect_;
  bool open_ = false;
};

}  // namespace desktop
