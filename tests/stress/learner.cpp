// A headless copy of the program that only learns: in the working folder it is started in, it
// tidies what a killed copy left, says "ready", waits for a line on its standard input, then
// says the phrases NAME FIRST, NAME FIRST+1, ... one turn each and reports "done N" after every
// finished turn. Every draw is the lowest (TurnDraw 1, the first general reply), so each phrase
// is learned as a key and as a general reply of W2.Dat.
// Usage: stress_learner NAME FIRST COUNT
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "base/cp1251.h"
#include "base/errors.h"
#include "base/random_source.h"
#include "engine/conversation_state.h"
#include "engine/dialogue_engine.h"
#include "engine/dialogue_host.h"
#include "engine/leftover_files.h"

namespace {

class LowestDraws final : public base::RandomSource {
 public:
  void reseed() override {}
  int uniform(int lo, int) override { return lo; }
};

class QuietHost final : public engine::DialogueHost {
 public:
  std::string phrase;

  bool userMode() const override { return true; }
  std::string inputText() const override { return phrase; }
  std::string exchangePhrase() const override { return {}; }
  void writeExchangeReply(const std::string&) override {}
  void clearInput() override { phrase.clear(); }
  void setBusyCursor(bool) override {}
  void playCue(engine::CuePlayer, const std::string&) override {}
  void showUserLine(const std::string&) override {}
  void showCpuLine(const std::string&) override {}
  void setTimerEnabled(engine::EngineTimer, bool) override {}
  bool timerEnabled(engine::EngineTimer) const override { return false; }
  void setTimerInterval(engine::EngineTimer, int) override {}
  int timerInterval(engine::EngineTimer) const override { return 1; }
};

// One write call a report, so that a kill never leaves half a line in the pipe.
void report(const std::string& line) {
  const std::string text = line + "\n";
  if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
    std::exit(3);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: stress_learner NAME FIRST COUNT\n");
    return 2;
  }
  const std::string name = base::utf8ToCp1251(argv[1]);
  const long first = std::atol(argv[2]);
  const long count = std::atol(argv[3]);

  engine::removeLeftoverTemporaryFiles();
  report("ready");
  char go;
  if (::read(STDIN_FILENO, &go, 1) != 1) return 0;

  engine::ConversationState state;
  QuietHost host;
  LowestDraws random;
  engine::DialogueEngine dialogue(state, host, random);
  for (long n = first; n < first + count; ++n) {
    host.phrase = name + " " + std::to_string(n);
    try {
      dialogue.SpeakClick();
    } catch (const std::exception& error) {
      std::fprintf(stderr, "turn %ld failed: %s\n", n, error.what());
      return 1;
    }
    report("done " + std::to_string(n));
  }
  return 0;
}
