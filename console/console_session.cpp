#include "console/console_session.h"

#include <ctime>
#include <ostream>

#include "base/cp1251.h"
#include "conversation/conversation.h"
#include "conversation/typed_phrase.h"

namespace console {

std::time_t SystemClock::now() const { return std::time(nullptr); }

void StreamErrorBox::showError(const std::string& title, const std::string& message) {
  err_ << text_.toTerminal(title) << ": " << text_.toTerminal(withVisibleControls(message))
       << std::endl;
}

int runConsoleSession(LineSource& in, std::ostream& out, std::ostream& err,
                      const TerminalText& text, toolkit::Clock& clock,
                      toolkit::ErrorDispatch& errors, base::RandomSource& random) {
  // What a copy killed during a write left goes before anything reads, as at the window's start.
  conversation::removeLeftoverTemporaryFiles();
  // The clock is never ticked here: the header and the greeting run once, as on the window's
  // first tick, and no remark comes on its own.
  conversation::Conversation talk(clock, random);
  talk.onLine = [&](const conversation::Line& shown) {
    // The dialogue log keeps the line as it is; the terminal gets no control character to obey.
    if (shown.who == conversation::Speaker::Cpu)
      out << text.toTerminal(withVisibleControls(shown.text)) << std::endl;
  };
  errors.runEvent([&] { talk.writeHeader(); });
  errors.runEvent([&] { talk.greet(); });

  while (auto line = in.nextLine()) {
    if (!line->empty() && line->back() == '\r') line->pop_back();
    const std::string typed = text.fromTerminal(*line);
    if (typed.empty()) continue;
    conversation::TypedPhrase phrase = conversation::takeTypedPhrase(typed);
    if (!phrase.refusal.empty()) {
      err << text.toTerminal(phrase.refusal + ": " + withVisibleControls(typed)) << std::endl;
      continue;
    }
    errors.runEvent([&] { talk.say(std::move(phrase.text)); });
    if (talk.farewellGiven()) break;
  }

  try {
    talk.appendToLog();
  } catch (const std::exception& failure) {
    StreamErrorBox(err, text).showError(base::ru("Болтомир"),
                                        toolkit::ErrorDispatch::boxText(failure.what()));
    return 1;
  }
  return 0;
}

}  // namespace console
