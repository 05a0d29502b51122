// One conversation without a window: the lines it shows, its remarks on the clock, its farewell
// and its record in Log.dat; many conversations on one clock and one Words.Dat cache.
#include "conversation/conversation.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/words_file.h"
#include "tests/support/cp1251_literals.h"
#include "tests/support/scripted_random.h"
#include "tests/support/small_knowledge_base.h"
#include "tests/support/toolkit_fakes.h"
#include "tests/support/working_folder.h"
#include "toolkit/timer.h"

namespace {

using Lines = std::vector<std::string>;
using conversation::Speaker;
using testing_support::cp;

// Every draw gives the highest value of its range: no greeting, the idle remark after exactly
// 120 s of silence, picks take a file's last line.
class HighestRandom final : public base::RandomSource {
 public:
  // Nothing is reseeded, so every draw stays at the top of its range whatever the clock does.
  void reseed() override {}
  int uniform(int, int hi) override { return hi; }
};

// A line as the test saw it: who spoke and its text after conversion from cp1251, so that whole
// lists compare against UTF-8 literals with the defaulted ==.
struct Shown {
  Speaker who;
  std::string text;  // UTF-8
  bool operator==(const Shown&) const = default;
};

class ConversationTest : public testing_support::SmallKnowledgeBaseTest {
 protected:
  // A conversation whose shown lines are recorded in `shown`, in UTF-8.
  std::unique_ptr<conversation::Conversation> open(base::RandomSource& random,
                                                   std::vector<Shown>& shown,
                                                   engine::WordsCache* words = nullptr) {
    // The conversation runs on the fixture's FakeClock, so the tests move its timers only through
    // advanceMs.
    auto talk = std::make_unique<conversation::Conversation>(clock_, random, words);
    // The callback holds `shown` by reference, so that vector must outlive every line the
    // conversation shows.
    talk->onLine = [&shown](const conversation::Line& line) {
      shown.push_back({line.who, testing_support::utf8(line.text)});
    };
    return talk;
  }

  // Members are built in declaration order: errors_ refers to box_ and clock_ to errors_, so
  // moving these lines would hand over objects not yet built.
  testing_support::RecordingErrorBox box_;
  toolkit::ErrorDispatch errors_{box_, cp("Болтомир")};
  toolkit::FakeClock clock_{errors_};
};

TEST_F(ConversationTest, EveryLineShownIsLoggedAndHandedOnInOrder) {
  testing_support::ScriptedRandom random;
  // With no scripted draws, each draw falls back to the lowest value of its range; the greeting
  // and replies expected below are the ones those draws pick.
  random.fallBackToLowest();
  std::vector<Shown> shown;
  auto talk = open(random, shown);
  // The header goes into the log before any line, which is why the first four patterns are header
  // lines.
  talk->writeHeader();
  talk->greet();
  talk->say(cp("привет"));
  // The typed "привет" is shown capitalised and with a closing full stop.
  EXPECT_EQ(shown, (std::vector<Shown>{{Speaker::Cpu, "Добрый день!"},
                                       {Speaker::User, "Привет."},
                                       {Speaker::Cpu, "Здравствуй!"}}));
  const std::vector<std::string> patterns = {
      "={53}",
      "Начало диалога: Дата - .+   \\|   Время - .+",
      "//Загружено фраз и выражений выученных программой: 2",
      "",
      "\\[.+\\] CPU:     Добрый день!",
      "\\[.+\\] USER:     Привет\\.",
      "\\[.+\\] CPU:     Здравствуй!",
  };
  // Seven entries: four header lines, then the three shown lines in the order they were shown.
  ASSERT_EQ(talk->log().size(), patterns.size());
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    const std::string line = testing_support::utf8(talk->log()[i]);
    // regex_match must cover the whole line; the bracketed stamp is matched by ".+", so any time
    // of day passes.
    EXPECT_TRUE(std::regex_match(line, std::regex(patterns[i]))) << i << ": " << line;
  }
  EXPECT_FALSE(talk->farewellGiven());
}

TEST_F(ConversationTest, TheIdleRemarkComesOnTheClockAfterTheSilence) {
  HighestRandom random;
  std::vector<Shown> shown;
  auto talk = open(random, shown);
  talk->say(cp("привет"));
  shown.clear();
  // At 119 s of silence the count has not yet run out.
  clock_.advanceMs(119'000);
  EXPECT_TRUE(shown.empty()) << "the silence lasts 120 counts with these draws";
  clock_.advanceMs(2'000);  // 120 runs of the once-a-second count take 63 ticks each
  EXPECT_EQ(shown, (std::vector<Shown>{{Speaker::Cpu, "Ты здесь?"}}));
}

TEST_F(ConversationTest, ManyConversationsRunTheirOwnTimersOnOneClock) {
  HighestRandom random;
  std::vector<Shown> first, second;
  auto a = open(random, first);
  // b is opened at 60 s, so at 121 s a has been silent for 121 s and b for 61 s.
  clock_.advanceMs(60'000);
  auto b = open(random, second);
  clock_.advanceMs(61'000);
  EXPECT_EQ(first.size(), 1u) << "the first has been silent for 121 s";
  EXPECT_TRUE(second.empty()) << "the second only for 61 s";
  // At 181 s b reaches 121 s of silence, while a has only 60 s since its remark restarted its
  // count.
  clock_.advanceMs(60'000);
  EXPECT_EQ(second.size(), 1u);
  EXPECT_EQ(first.size(), 1u) << "the first's count started again after its remark";
}

TEST_F(ConversationTest, AFarewellIsSeenAndTheRecordIsAppendedToLogDat) {
  testing_support::ScriptedRandom random;
  random.fallBackToLowest();
  std::vector<Shown> shown;
  auto talk = open(random, shown);
  talk->writeHeader();
  // "пока" is taken as a farewell, which farewellGiven then reports.
  talk->say(cp("пока"));
  EXPECT_TRUE(talk->farewellGiven());
  talk->appendToLog();
  const Lines log = read("Log.dat");
  // Eleven lines: title (0), blank (1), header (2–5), user and bot lines (6–7), one line (8), and
  // two closing lines starting at 9.
  ASSERT_EQ(log.size(), 1 + 1 + 4 + 2 + 1 + 2u) << testing::PrintToString(log);
  EXPECT_EQ(log[0], "Прошлый разговор.");
  EXPECT_EQ(log[1], "");
  EXPECT_TRUE(log[7].ends_with("CPU:     До встречи!")) << log[7];
  EXPECT_TRUE(log[9].starts_with("Конец диалога: ")) << log[9];
}

TEST_F(ConversationTest, ConversationsSharingOneWordsCacheKeepEachOthersLearning) {
  testing_support::ScriptedRandom random;
  random.fallBackToLowest();
  engine::WordsCache words;
  std::vector<Shown> shown;
  auto a = open(random, shown, &words);
  auto b = open(random, shown, &words);
  // Phrases the small base does not know are learned into Words.Dat through the shared cache.
  a->say(cp("синхрофазотрон квакает"));
  b->say(cp("бегемот летает"));
  a->say(cp("привет"));
  const Lines learned = read("Words.Dat");
  // Two lines come from the base, then each conversation's phrase, upper-cased and ending in '^',
  // in the order said; with one shared cache, b's write keeps a's line.
  ASSERT_EQ(learned.size(), 4u) << testing::PrintToString(learned);
  EXPECT_EQ(learned[2], "СИНХРОФАЗОТРОН КВАКАЕТ^");
  EXPECT_EQ(learned[3], "БЕГЕМОТ ЛЕТАЕТ^");
  // After learning, a still answers a known greeting with its usual reply.
  EXPECT_EQ(shown.back(), (Shown{Speaker::Cpu, "Здравствуй!"}));
}

}  // namespace
