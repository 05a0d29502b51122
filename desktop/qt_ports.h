#pragma once
// The real ports of the control model: the clock on a 16 ms QTimer, the error box on QMessageBox,
// the screen on the primary QScreen, the players on QSoundEffect.
#include <QObject>
#include <QSoundEffect>
#include <functional>
#include <string>

#include "qtcore/qt_clock.h"
#include "toolkit/dialogs.h"
#include "toolkit/error_dispatch.h"
#include "toolkit/platform.h"
#include "toolkit/timer.h"

namespace desktop {

/// The model's clock on a 16 ms QTimer (qtcore::QtClock), woken at once by the window's input: a
/// key, mouse or window event brings the 16 ms tick back during a long quiet wait.
class QtClock final : public qtcore::QtClock {
 public:
  using qtcore::QtClock::QtClock;
  void start() override;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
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
