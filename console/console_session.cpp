#include "console/console_session.h"

#include <ctime>
#include <ostream>

#include "base/cp1251.h"
#include "engine/conversation_state.h"
#include "engine/dialogue_engine.h"
#include "shell/dialogue_header.h"
#include "shell/exit_command.h"
#include "shell/leftover_files.h"
#include "toolkit/dialogs.h"
#include "toolkit/line_list.h"
#include "toolkit/rich_view.h"
#include "toolkit/window.h"

namespace console {

namespace {

constexpr std::string_view kMarkerCharacters = "^_;@|";

// The main window's controls that the shared transcript, header and exit command work on; in
// the terminal nothing draws them.
struct Controls {
  toolkit::RichView RE1;
  toolkit::LineList Log;
  toolkit::LineList LBvrf;
  toolkit::ColorDialog ColorDialog2;
  toolkit::FontDialog FontDialog1;
  toolkit::ColorDialog ColorDialog3;
  toolkit::FontDialog FontDialog2;
  toolkit::Window Self;
};

}  // namespace

std::time_t SystemClock::now() const { return std::time(nullptr); }

void StreamErrorBox::showError(const std::string& title, const std::string& message) {
  err_ << text_.toTerminal(title) << ": " << text_.toTerminal(withVisibleControls(message))
       << std::endl;
}

void ConsoleHost::showCpuLine(const std::string& text) {
  transcript_.ShowCpuLine(text);
  // The dialogue log keeps the line as it is; the terminal gets no control character to obey.
  out_ << text_.toTerminal(withVisibleControls(text)) << std::endl;
}

bool ConsoleHost::timerEnabled(engine::EngineTimer timer) const {
  const auto found = enabled_.find(timer);
  return found != enabled_.end() && found->second;
}

int ConsoleHost::timerInterval(engine::EngineTimer timer) const {
  const auto found = interval_.find(timer);
  return found == interval_.end() ? 0 : found->second;
}

int runConsoleSession(LineSource& in, std::ostream& out, std::ostream& err,
                      const TerminalText& text, toolkit::Clock& clock,
                      toolkit::ErrorDispatch& errors, base::RandomSource& random) {
  // What a copy killed during a write left goes before anything reads, as at the window's start.
  shell::removeLeftoverTemporaryFiles();
  Controls c;
  shell::Transcript transcript(
      {c.RE1, c.Log, c.ColorDialog2, c.FontDialog1, c.ColorDialog3, c.FontDialog2}, clock);
  ConsoleHost host(out, text, transcript);
  engine::ConversationState state;
  engine::DialogueEngine engine(state, host, random);

  // The header's timer is never ticked here; the job runs once, as on the window's first tick.
  // It counts the lines of the copy of Words.Dat that the first turn then takes (unless the
  // file changed meanwhile), so the conversation starts with one read of the file, not two.
  toolkit::Timer T12(clock, "T12", 1, true);
  shell::DialogueHeader header({c.RE1, c.Log, c.LBvrf, T12}, clock);
  errors.runEvent([&] { header.T12Timer([&] { return engine.wordsCache().preload(); }); });
  host.setTimerEnabled(engine::EngineTimer::Greeting, true);
  errors.runEvent([&] { engine.T10Timer(); });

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
    host.setPhrase(std::move(phrase));
    errors.runEvent([&] { engine.SpeakClick(); });
    if (host.timerEnabled(engine::EngineTimer::ExitSequence)) break;
  }

  shell::ExitCommand exit({c.LBvrf, c.Log, c.Self}, clock);
  try {
    exit.N4Click();
  } catch (const std::exception& failure) {
    StreamErrorBox(err, text).showError(base::ru("Болтомир"),
                                        toolkit::ErrorDispatch::boxText(failure.what()));
    return 1;
  }
  return 0;
}

}  // namespace console
