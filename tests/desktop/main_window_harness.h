#pragma once
// What the offscreen view tests stand on: the main window's model on fake ports (a temporary
// working folder, an error box that records, the fake clock and screen, recording players,
// scripted dialogs) and, for the tests of the main window itself, its Qt view brought up to date
// after every tick.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "base/random_source.h"
#include "desktop/main_window_view.h"
#include "desktop/view_sync.h"
#include "shell/tform1.h"
#include "tests/support/cp1251_literals.h"
#include "tests/support/toolkit_fakes.h"
#include "tests/support/working_folder.h"

namespace testing_support {

/// Types text as key presses carrying characters, as a keyboard in any layout does.
inline void typeText(QWidget* widget, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

class MainWindowModelTest : public testing::Test {
 protected:
  WorkingFolder folder;
  RecordingErrorBox box;
  toolkit::ErrorDispatch errors{box, cp("Болтомир")};
  toolkit::FakeClock clock{errors};
  FakeScreen screen;
  RecordingPlayer mp, mp2;
  // The views do not care which draws come; the shake needs real ones to end its redraws.
  base::ClockSeededRandom random;
  toolkit::Application application;
  ScriptedDialogs dialogs;
  shell::TForm1 form{{clock, screen, mp, mp2, random, application, dialogs}};
  desktop::ViewSync views{errors};
};

class MainWindowViewHarness : public MainWindowModelTest {
 protected:
  MainWindowViewHarness() {
    views.addView([this] { view.sync(); });
  }

  /// Shows the main window and brings its view up to date.
  void showWindow() {
    form.Self.show();
    views.syncAll();
  }
  /// One tick of the clock, then the views.
  void tick() {
    clock.advanceTicks();
    views.syncAll();
  }

  desktop::MainWindowView view{form, application, views};
};

}  // namespace testing_support
