#pragma once
// The conversation in a terminal (--console): the same engine, knowledge base, learning and file
// locks as the window, with standard input and output in place of the window. The dialogue header
// is written to the dialogue log and the greeting is spoken first (when the greeting draw gives
// one); then each line read is one turn, its reply printed as one line. There is no window, no
// sound and no timer: the idle, delayed and follow-up remarks are not spoken. The end of input,
// or a reply carrying the exit marker, appends the dialogue to "Data base\AI\Log.dat" as the
// window's exit command does, and ends the session.
//
// Its start removes the temporary files that a copy killed during a write left, as the window's
// start does. A line is taken as the input field would hold it: a trailing CR is dropped, the
// text is converted from the terminal's character set, and it is cut and checked as
// conversation::takeTypedPhrase does. An empty line is no turn. A line holding one of the
// knowledge base's marker characters ("^", "_", ";", "@", "|") or a control character is thrown
// away with a note naming why, as the window's input scan throws such input away, so it is never
// learned into a broken key line or into text that would drive a terminal. Replies are printed with
// their control characters made visible (withVisibleControls), never raw. A turn's failure is
// written to the error stream as the error box would show it, and the session goes on.
#include <iosfwd>
#include <string>

#include "base/random_source.h"
#include "console/line_source.h"
#include "console/terminal_text.h"
#include "toolkit/error_dispatch.h"
#include "toolkit/timer.h"

namespace console {

/// The time of day from the system clock. The console never ticks it: it has no timers.
class SystemClock final : public toolkit::Clock {
 public:
  using toolkit::Clock::Clock;
  std::time_t now() const override;
};

/// The error box of the terminal: "Болтомир: message." on the error stream.
class StreamErrorBox final : public toolkit::ErrorBox {
 public:
  StreamErrorBox(std::ostream& err, const TerminalText& text) : err_(err), text_(text) {}
  void showError(const std::string& title, const std::string& message) override;

 private:
  std::ostream& err_;
  const TerminalText& text_;
};

/// Runs the whole session on the current working folder, until `in` ends (the end of input, or
/// a stop signal) or a farewell. Returns the exit status: 0 when the dialogue was appended to
/// Log.dat, 1 when that failed (the message is on `err`).
int runConsoleSession(LineSource& in, std::ostream& out, std::ostream& err,
                      const TerminalText& text, toolkit::Clock& clock,
                      toolkit::ErrorDispatch& errors, base::RandomSource& random);

}  // namespace console
