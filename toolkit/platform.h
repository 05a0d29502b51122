#pragma once
// The services that need a real screen or speaker: each is a port that the Qt front end
// implements and the tests fake.
#include <string>

#include "toolkit/control.h"

namespace toolkit {

/// The desktop: its size, and the mouse cursor of the whole screen.
class Screen {
 public:
  virtual ~Screen() = default;
  virtual int desktopWidth() const = 0;
  virtual int desktopHeight() const = 0;
  /// Default or Hourglass, for the whole application.
  virtual void setCursor(Cursor cursor) = 0;
};

/// A media player for WAV files. Opening a file closes the one open before, which cuts off its
/// sound. A file that cannot be played is skipped without a message.
class Player {
 public:
  virtual ~Player() = default;
  /// Opens the file (a program path); closes the file open before.
  virtual void open(const std::string& programPath) = 0;
  /// Plays the open file from its start, returning at once.
  virtual void play() = 0;
  /// Stops the sound and waits until it has stopped.
  virtual void stop() = 0;
  virtual bool hasFile() const = 0;
};

/// The program's one sound-cue rule, as the windows use it: plays, silences or skips the cue file
/// (a program path) on the player, returning at once; never fails its event.
class CueRule {
 public:
  virtual ~CueRule() = default;
  virtual void PlayCue(Player& player, const std::string& file) const = 0;
};

/// The settings file addressed by row number, as the windows use it.
class ConfigRows {
 public:
  virtual ~ConfigRows() = default;
  /// The value of row `row` (1-based); fails with the list's index message beyond the end.
  virtual std::string ConfigValue(int row) const = 0;
  /// Stores value under key (in the key's line, or a new last line) and writes the file.
  virtual void SaveConfigValue(const std::string& key, const std::string& value) = 0;
};

}  // namespace toolkit
