#pragma once
// Where the terminal conversation takes its lines from, and the signals that end it.
//
// Ctrl+C (SIGINT), SIGTERM and SIGHUP must end the conversation the way the end of input does,
// with the dialogue appended to Log.dat. No work is done in a signal handler: the three signals
// are held back (blocked) for the whole session and arrive as a descriptor (signalfd) that the
// line reader watches beside standard input, so a signal ends the reading between two turns and
// the session then saves the dialogue on its ordinary path.
#include <signal.h>

#include <iosfwd>
#include <optional>
#include <string>

namespace console {

/// A source of the lines the user says, one phrase a line.
class LineSource {
 public:
  virtual ~LineSource() = default;
  /// The next line without its LF, or nothing when the input has ended (or a signal ended it).
  /// A last line without a line break is still a line.
  virtual std::optional<std::string> nextLine() = 0;
};

/// The lines of a stream, read one at a time (nothing beyond the line given is taken from it).
class StreamLines final : public LineSource {
 public:
  explicit StreamLines(std::istream& in) : in_(in) {}
  std::optional<std::string> nextLine() override;

 private:
  std::istream& in_;
};

/// SIGINT, SIGTERM and SIGHUP held back from their default action while the object lives, and
/// readable as a descriptor once one has come; a signal that was set to be ignored when the
/// program started (a background job's SIGINT) stays ignored. Make it before anything a signal
/// should not interrupt; the program has no other thread that could take the signals instead.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  /// Readable once one of the signals is pending; -1 when the system gave none (then the
  /// signals keep their default action and end the program at once, as before).
  int descriptor() const { return descriptor_; }
  /// The signal that came, taken off the descriptor; 0 when none is pending. Never waits.
  int take();
  /// Ends the program by `signal` with that signal's default action, as if it had never been
  /// held back, so that whoever started the program (a shell) sees it was interrupted.
  [[noreturn]] void endBy(int signal);

 private:
  sigset_t held_;
  int descriptor_ = -1;
  bool blocked_ = false;
};

/// The lines of a descriptor (standard input), read as they come, watched together with the
/// stop signals: a signal ends the input between two lines.
class DescriptorLines final : public LineSource {
 public:
  DescriptorLines(int input, StopSignals& stop) : input_(input), stop_(stop) {}
  std::optional<std::string> nextLine() override;
  /// The signal that ended the input, or 0 when it ended otherwise.
  int stoppedBy() const { return stoppedBy_; }

 private:
  /// Reads what is there into the buffer, waiting for input or a signal; false at the end.
  bool fill();

  int input_;
  StopSignals& stop_;
  std::string buffer_;
  bool ended_ = false;
  int stoppedBy_ = 0;
};

}  // namespace console
