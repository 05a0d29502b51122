#include "console/console_session.h"

#include <ctime>
#include <istream>
#include <ostream>

#include "base/cp1251.h"
#include "conversation/conversation.h"

namespace console {

namespace {

constexpr std::string_view kMarkerCharacters = "^_;@|";

}  // namespace

std::time_t SystemClock::now() const { return std::time(nullptr); }

void StreamErrorBox::showError(const std::string& title, const std::string& message) {
  err_ << text_.toTerminal(title) << ": " << text_.toTerminal(message) << std::endl;
}

int runConsoleSession(std::istream& in, std::ostream& out, std::ostream& err,
                      const TerminalText& text, toolkit::Clock& clock,
                      toolkit::ErrorDispatch& errors, base::RandomSource& random) {
  // The clock is never ticked here: the header and the greeting run once, as on the window's
  // first tick, and no remark comes on its own.
  conversation::Conversation talk(clock, random);
  talk.onLine = [&](const conversation::Line& shown) {
    if (shown.who == conversation::Speaker::Cpu) out << text.toTerminal(shown.text) << std::endl;
  };
  errors.runEvent([&] { talk.writeHeader(); });
  errors.runEvent([&] { talk.greet(); });

  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string phrase = text.fromTerminal(line);
    if (phrase.empty()) continue;
    if (phrase.find_first_of(kMarkerCharacters) != std::string::npos ||
        phrase.find_first_of(std::string_view("\0\r", 2)) != std::string::npos) {
      err << text.toTerminal(base::ru(
                 "Фраза со служебными символами (^ _ ; @ | или управляющими) не принята: "))
          << line << std::endl;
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
