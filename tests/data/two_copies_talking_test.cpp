// Two copies of the delivered knowledge base talking to each other, as in the Cpu\Cpu mode: each
// copy's reply is the other's next phrase. A reply that its own key answers, or two keys whose
// replies answer each other, make such a talk settle into the same two lines for ever; the
// delivered base must keep the talk moving.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/random_source.h"
#include "engine/conversation_state.h"
#include "engine/dialogue_engine.h"
#include "engine/dialogue_host.h"
#include "tests/support/cp1251_literals.h"
#include "tests/support/working_folder.h"

namespace {

using testing_support::cp;
using testing_support::utf8;

namespace fs = std::filesystem;

const fs::path kDelivered = BOLTOMIR_BINARY_DIR "/Data base/AI";

// Draws from a fixed seed, so that a failing talk can be replayed; the clock reseeds nothing.
class SeededRandom final : public base::RandomSource {
 public:
  explicit SeededRandom(unsigned seed) : generator_(seed) {}
  void reseed() override {}
  int uniform(int lo, int hi) override {
    return std::uniform_int_distribution<int>(lo, hi)(generator_);
  }

 private:
  std::mt19937 generator_;
};

// The window of one copy in the Cpu\Cpu mode: the phrase comes from the exchange file, the reply
// goes back into it. Timers are only remembered; no remark is spoken in this talk.
class ExchangeHost final : public engine::DialogueHost {
 public:
  std::string phrase;  // cp1251
  std::string reply;   // cp1251

  bool userMode() const override { return false; }
  std::string inputText() const override { return {}; }
  std::string exchangePhrase() const override { return phrase; }
  void writeExchangeReply(const std::string& text) override { reply = text; }
  void clearInput() override {}
  void setBusyCursor(bool) override {}
  void playCue(engine::CuePlayer, const std::string&) override {}
  void showUserLine(const std::string&) override {}
  void showCpuLine(const std::string&) override {}
  void setTimerEnabled(engine::EngineTimer timer, bool enabled) override {
    enabled_[timer] = enabled;
  }
  bool timerEnabled(engine::EngineTimer timer) const override {
    const auto found = enabled_.find(timer);
    return found != enabled_.end() && found->second;
  }
  void setTimerInterval(engine::EngineTimer timer, int milliseconds) override {
    interval_[timer] = milliseconds;
  }
  int timerInterval(engine::EngineTimer timer) const override {
    const auto found = interval_.find(timer);
    return found == interval_.end() ? 0 : found->second;
  }

 private:
  std::map<engine::EngineTimer, bool> enabled_;
  std::map<engine::EngineTimer, int> interval_;
};

// One copy: its own "Data base/AI" below its own folder (learning writes there), its state and
// its draws. The engine reads its files relative to the working directory, so a turn is run with
// that folder made the working directory.
class Copy {
 public:
  Copy(const fs::path& folder, unsigned seed)
      : folder_(folder), random_(seed), engine_(state_, host_, random_) {
    const fs::path ai = folder_ / "Data base" / "AI";
    fs::create_directories(ai);
    for (const auto& entry : fs::directory_iterator(kDelivered)) {
      // The Speed Word dictionary plays no part in a turn.
      if (entry.path().filename() == "dictionary.dat") continue;
      fs::copy_file(entry.path(), ai / entry.path().filename());
    }
  }

  std::string answer(const std::string& phrase) {
    const fs::path previous = fs::current_path();
    fs::current_path(folder_);
    host_.phrase = phrase;
    host_.reply.clear();
    engine_.SpeakClick();
    fs::current_path(previous);
    return host_.reply;
  }

 private:
  fs::path folder_;
  SeededRandom random_;
  ExchangeHost host_;
  engine::ConversationState state_;
  engine::DialogueEngine engine_;
};

// A reply that repeats the copy's previous one carries five blanks and an addition; the loop is
// in the text before them.
std::string withoutAddition(const std::string& reply) {
  return reply.substr(0, reply.find("     "));
}

struct Talk {
  const char* name;
  const char* opening;
  unsigned seed;
};

// gtest names a talk by its row name, not by its bytes.
void PrintTo(const Talk& talk, std::ostream* out) { *out << talk.name; }

class TwoCopiesTalking : public ::testing::TestWithParam<Talk> {};

TEST_P(TwoCopiesTalking, NeverSettleIntoTwoLines) {
  constexpr int kTurns = 200;
  constexpr std::size_t kWindow = 20;
  testing_support::WorkingFolder folder;
  Copy first(folder.path() / "first", GetParam().seed);
  Copy second(folder.path() / "second", GetParam().seed + 1);

  std::vector<std::string> replies;
  std::string phrase = cp(GetParam().opening);
  for (int turn = 0; turn < kTurns; ++turn) {
    phrase = (turn % 2 == 0 ? first : second).answer(phrase);
    ASSERT_FALSE(phrase.empty()) << "turn " << turn << " gave no reply";
    replies.push_back(phrase);
  }

  std::set<std::string> lastTexts;
  std::string transcript;
  for (std::size_t i = replies.size() - kWindow; i < replies.size(); ++i) {
    lastTexts.insert(withoutAddition(replies[i]));
    transcript += utf8(replies[i]) + "\n";
  }
  EXPECT_GT(lastTexts.size(), 2u) << "the last " << kWindow << " replies:\n" << transcript;
}

INSTANTIATE_TEST_SUITE_P(
    DeliveredKnowledgeBase, TwoCopiesTalking,
    ::testing::Values(Talk{.name = "Greeting", .opening = "Привет!", .seed = 1},
                      Talk{.name = "QuestionAboutTheBot", .opening = "Как тебя зовут?", .seed = 7},
                      Talk{.name = "Weather", .opening = "На улице дождь.", .seed = 42},
                      Talk{.name = "Farewell", .opening = "Пока!", .seed = 2026}),
    [](const ::testing::TestParamInfo<Talk>& info) { return std::string(info.param.name); });

}  // namespace
