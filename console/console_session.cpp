#include "console/console_session.h"

#include <ctime>
#include <ostream>

#include "base/cp1251.h"
#include "conversation/conversation.h"

namespace console {

namespace {

constexpr std::string_view kMarkerCharacters = "^_;@|";

}  // namespace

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
    std::string phrase = text.fromTerminal(*line);
    if (phrase.empty()) continue;
    // A control character (an escape sequence, a backspace) would be learned into the knowledge
    // base and later printed to someone's terminal; the window's input field never holds one.
    if (phrase.find_first_of(kMarkerCharacters) != std::string::npos ||
        holdsControlCharacter(phrase)) {
      err << text.toTerminal(
                 base::ru(
                     "Фраза со служебными символами (^ _ ; @ | или управляющими) не принята: ") +
                 withVisibleControls(phrase))
          << std::endl;
      continue;
    }
    if (phrase.size() > kPhraseLimit) phrase.resize(kPhraseLimit);
    errors.runEvent([&] { talk.say(std::move(phrase)); });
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
