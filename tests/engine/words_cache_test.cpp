// The Words.Dat cache and its key index against reading afresh and scanning every line: the
// index beside the plain scans on random knowledge bases (also while learning changes them), and
// whole turns of an engine that keeps its lines beside one that reads at every turn, with other
// programs changing the file between turns.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <stop_token>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/list_file.h"
#include "base/text_buffer.h"
#include "engine/dialogue_engine.h"
#include "engine/index_builder.h"
#include "engine/key_line.h"
#include "engine/reply_selection.h"
#include "engine/words_index.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/cp1251_literals.h"
#include "tests/support/working_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::cp;
using testing_support::utf8;

// Knowledge bases of few letters, so that keys repeat, whole keys and key words are found, and
// broken lines, branches, learned key lines and exit markers all occur.
class RandomBase {
 public:
  explicit RandomBase(unsigned seed) : random_(seed) {}

  std::string pick(const std::vector<std::string>& choices) {
    return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random_)];
  }
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::string key() {
    // Some keys are the key forms of the bot's replies, so that learning moves their lines.
    if (below(6) == 0) return pick({"1", "2", "3", "ПОНЯТНО", "НЕ ЗНАЮ"});
    std::string key = pick({"А", "Б", "В", "АБ", "БА", "ВАБ", "б"});
    for (int words = below(3); words > 0; --words)
      key += pick({" ", " ", "  "}) + pick({"А", "Б", "В", "АБ", "ВА"});
    return key + pick({"", "", "", " "});
  }
  std::string line() {
    const std::string marks = pick({"", "", "", "_", "_", "__"});
    switch (below(12)) {
      case 0:
        return "";
      case 1:
        return "^" + key() + "^1;";
      case 2:
        return marks + key();
      case 3:
        return marks + key() + "^";
      default:
        return marks + key() + pick({"^1;", "^2;@", "^3|4;", "^;", "^5", "^6;7;", "^8;9|10;@"});
    }
  }
  std::vector<std::string> lines(int most) {
    std::vector<std::string> lines;
    for (int n = below(most + 1); n > 0; --n) lines.push_back(cp(line()));
    return lines;
  }
  std::string phrase() {
    std::string phrase;
    for (int words = 1 + below(4); words > 0; --words)
      phrase += pick({"а", "б", "в", "аб", "ба", "ваб", "_а", "х", "понятно", "1"}) +
                pick({" ", ", ", "  ", ""});
    return cp(phrase + pick({"", "?", "."}));
  }

 private:
  std::mt19937 random_;
};

std::optional<std::size_t> plainFirstWithKey(const base::LineViews& lines, std::string_view key) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (engine::learnedKeyEquals(lines[i], key)) return i;
  return std::nullopt;
}

std::string listing(const base::LineViews& lines) {
  std::string text;
  for (const auto line : lines) text += utf8(std::string(line)) + "\n";
  return text;
}

TEST(WordsIndex, FindsTheLinesThePlainScansFindWhileLearningChangesThem) {
  RandomBase random(11);
  for (int round = 0; round < 200; ++round) {
    std::vector<std::string> texts = random.lines(30);
    std::vector<std::string> made;
    made.reserve(64);  // the views below must not move
    base::LineViews lines(texts.begin(), texts.end());
    engine::WordsIndex index(lines);
    for (int step = 0; step < 12; ++step) {
      for (int probe = 0; probe < 8; ++probe) {
        const std::string phrase = random.phrase();
        const engine::PreparedPhrase prepared(phrase);
        ASSERT_EQ(index.mainScans(prepared), engine::mainScans(lines, prepared))
            << "phrase " << utf8(phrase) << " in\n"
            << listing(lines);
        const std::string key = cp(random.key());
        ASSERT_EQ(index.firstLineWithKey(key), plainFirstWithKey(lines, key))
            << "key " << utf8(key) << " in\n"
            << listing(lines);
      }
      // What learning does: a key line at the end, or a line moved to the end with a reply.
      if (random.below(2) == 0 || lines.empty()) {
        made.push_back(cp(random.key()) + "^");
        lines.push_back(made.back());
        index.appended(made.back());
      } else {
        const auto position =
            static_cast<std::size_t>(random.below(static_cast<int>(lines.size())));
        made.push_back(std::string(lines[position]) + cp(random.pick({"в;", "а б;", "|;"})));
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(position));
        lines.push_back(made.back());
        index.moved(position, made.back());
      }
    }
  }
}

// Holds the index's job back until the test lets it run, so that a test decides which turns come
// while the index is being built.
struct HeldJobs {
  engine::IndexBuilder::Job job;  // the job started last, until it runs or is dropped
  int started = 0;
  int ran = 0;
  int dropped = 0;

  void run() {
    engine::IndexBuilder::Job running = std::move(job);
    job = nullptr;
    running(std::stop_token());
    ++ran;
  }
};

class HeldIndexBuilder final : public engine::IndexBuilder {
 public:
  explicit HeldIndexBuilder(HeldJobs& jobs) : jobs_(jobs) {}
  void start(Job job) override {
    jobs_.job = std::move(job);
    ++jobs_.started;
  }
  bool done() const override { return !jobs_.job; }
  void wait() override {
    if (jobs_.job) jobs_.run();
  }
  void cancel() override {
    if (!jobs_.job) return;
    jobs_.job = nullptr;
    ++jobs_.dropped;
  }

 private:
  HeldJobs& jobs_;
};

// Two engines on two folders of identical content: one keeps its lines between turns, the other
// reads the files at every turn. Both get the same phrases and draws.
class CachedBesidePlain : public ::testing::Test {
 protected:
  struct Side {
    fs::path folder;
    engine::ConversationState state;
    engine_testing::FakeHost host;
    std::mt19937 draws{5};
    class Draws final : public base::RandomSource {
     public:
      explicit Draws(std::mt19937& generator) : generator_(generator) {}
      void reseed() override {}
      int uniform(int lo, int hi) override {
        return std::uniform_int_distribution<int>(lo, hi)(generator_);
      }

     private:
      std::mt19937& generator_;
    } random{draws};
    engine::DialogueEngine engine{state, host, random};
  };

  CachedBesidePlain() {
    cached_.folder = root_.path() / "cached";
    plain_.folder = root_.path() / "plain";
    cached_.engine.wordsCache().setSettleTime(std::chrono::nanoseconds(0));
    cached_.engine.wordsCache().setIndexBuilder(std::make_unique<engine::InlineIndexBuilder>());
    plain_.engine.wordsCache().setEnabled(false);
  }

  engine::WordsCache& cache() { return cached_.engine.wordsCache(); }

  void writeBoth(const std::string& name, const std::vector<std::string>& cpLines) {
    for (const Side* side : {&cached_, &plain_}) {
      fs::create_directories(side->folder / "Data base" / "AI");
      fs::current_path(side->folder);
      base::writeListFile("Data base\\AI\\" + name, cpLines);
    }
  }

  void writeKnowledgeBase(std::vector<std::string> words) {
    writeBoth("Words.Dat", words);
    writeBoth("Povtor.Dat", {cp("Повтор.")});
    writeBoth("X.Dat", {cp("Не груби.")});
    writeBoth("Collection.Dat", {});
    writeBoth("BigString.Dat", {cp("Длинно.")});
    writeBoth("W1.Dat", {cp("Не знаю?")});
    writeBoth("W2.Dat", {cp("Понятно.")});
    writeBoth("CPUpvt.dat", {cp("Опять.")});
    writeBoth("Pause.Dat", {cp("Пауза.")});
    writeBoth("AI.dat", {"0", cp("Мысль.")});
    writeBoth("Begin.dat", {cp("Привет.")});
  }

  // What another program may do to Words.Dat between two turns, to both folders alike.
  void changeWordsElsewhere(RandomBase& random) {
    const int how = random.below(4);
    const std::string line = cp(random.line());
    for (const Side* side : {&cached_, &plain_}) {
      fs::current_path(side->folder);
      const fs::path words = side->folder / "Data base" / "AI" / "Words.Dat";
      if (how == 0) {
        // Another copy of the program: an atomic rewrite with one more line.
        base::Lines lines = base::readListFile("Data base\\AI\\Words.Dat");
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lines.size() / 2), line);
        base::writeListFile("Data base\\AI\\Words.Dat", lines);
      } else if (how == 3) {
        // An editor that ends lines with LF only, and the last one with none.
        base::Lines lines = base::readListFile("Data base\\AI\\Words.Dat");
        std::string text;
        for (const auto& each : lines) text += each + "\n";
        text += line;
        std::ofstream(words, std::ios::binary | std::ios::trunc) << text;
      } else if (how == 1) {
        // An editor appending in place: the size changes.
        std::ofstream(words, std::ios::binary | std::ios::app) << line << "\r\n";
      } else {
        // An edit in place that keeps the size: the first byte becomes another, the time moves.
        struct stat before {};
        ::stat(words.c_str(), &before);
        {
          std::fstream file(words, std::ios::binary | std::ios::in | std::ios::out);
          char first = 0;
          file.get(first);
          file.seekp(0);
          file.put(first == '_' ? 'Z' : '_');
        }
        timespec times[2] = {before.st_atim, before.st_mtim};
        times[1].tv_sec += 1;
        ::utimensat(AT_FDCWD, words.c_str(), times, 0);
      }
    }
  }

  void turnBoth(const std::string& phrase) {
    for (Side* side : {&cached_, &plain_}) {
      fs::current_path(side->folder);
      side->host.events.clear();
      side->host.input = phrase;
      try {
        side->engine.SpeakClick();
      } catch (const base::Error& error) {
        side->host.events.push_back(std::string("error ") + error.what());
      }
    }
  }

  std::string bytes(const Side& side, const char* name) const {
    std::ifstream file(side.folder / "Data base" / "AI" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  void expectSameTurn(const std::string& phrase) {
    const std::string why = "after " + utf8(phrase);
    ASSERT_EQ(cached_.host.events, plain_.host.events) << why;
    ASSERT_EQ(cached_.state.CpuPhrase, plain_.state.CpuPhrase) << why;
    ASSERT_EQ(cached_.state.FollowUpPhrase, plain_.state.FollowUpPhrase) << why;
    ASSERT_EQ(cached_.state.BranchDepth, plain_.state.BranchDepth) << why;
    ASSERT_EQ(cached_.state.BranchLine, plain_.state.BranchLine) << why;
    for (const char* name : {"Words.Dat", "W1.Dat", "W2.Dat"})
      ASSERT_EQ(bytes(cached_, name), bytes(plain_, name)) << name << " " << why;
  }

  // Random knowledge bases and phrases, with other programs changing Words.Dat now and then;
  // `beforeTurn` runs before each turn.
  void converseAtRandom(unsigned seed, const std::function<void(RandomBase&)>& beforeTurn) {
    RandomBase random(seed);
    for (int base = 0; base < 8; ++base) {
      writeKnowledgeBase(random.lines(25));
      for (int turn = 0; turn < 30; ++turn) {
        if (random.below(8) == 0) changeWordsElsewhere(random);
        beforeTurn(random);
        const std::string phrase = random.phrase();
        turnBoth(phrase);
        expectSameTurn(phrase);
      }
    }
  }

  testing_support::WorkingFolder root_;
  Side cached_;
  Side plain_;
};

TEST_F(CachedBesidePlain, EveryTurnAnswersAndLearnsAsIfTheFileWereReadAfresh) {
  converseAtRandom(3, [](RandomBase&) {});
  // The cache was really used: most turns took the kept, indexed lines.
  EXPECT_LT(cache().reads(), plain_.engine.wordsCache().reads() / 2);
  EXPECT_TRUE(cache().indexed());
}

TEST_F(CachedBesidePlain, TheIndexBuiltOnAThreadAnswersAsThePlainScanWhenEverItIsTaken) {
  cache().setIndexBuilder(std::make_unique<engine::ThreadIndexBuilder>());
  // Turns come while the thread builds, or after it ended; either way the answer is the same.
  converseAtRandom(7, [this](RandomBase& random) {
    if (random.below(4) == 0) cache().waitForIndex();
  });

  writeKnowledgeBase({cp("ДА^Да.;"), cp("КАК ДЕЛА^Хорошо.;")});
  turnBoth(cp("да"));
  turnBoth(cp("как дела"));
  // The thread may even have ended within that turn, which then took the index at once.
  EXPECT_TRUE(cache().indexing() || cache().indexed())
      << "the first turn on an unchanged file starts the build";
  cache().waitForIndex();
  turnBoth(cp("да, как дела"));
  expectSameTurn("да, как дела");
  EXPECT_TRUE(cache().indexed()) << "the turn after the build ended takes the index";
}

// Which turns come while the index is being built, with the build held back until a step lets
// it run. Every turn answers, learns and writes as the engine that reads the file at every turn.
class IndexHandOver : public CachedBesidePlain {
 protected:
  enum class Act { Turn, LetTheBuildRun, RewriteElsewhere };
  struct Step {
    Act act;
    const char* phrase = "";
  };
  struct Case {
    const char* why;
    std::vector<Step> steps;
    bool indexed;  // after the last step
    int started;
    int ran;
    int dropped;
  };

  IndexHandOver() { cache().setIndexBuilder(std::make_unique<HeldIndexBuilder>(jobs_)); }

  void run(const Case& row) {
    writeKnowledgeBase({cp("ДА^Да.;"), cp("КАК ДЕЛА^Хорошо.;|Отлично.;"), cp("_ПОЧЕМУ^Потому.;"),
                        cp("ПОКА^Пока!;@")});
    for (const Step& step : row.steps) {
      if (step.act == Act::LetTheBuildRun) {
        ASSERT_TRUE(jobs_.job) << row.why << ": no build to let run";
        jobs_.run();
      } else if (step.act == Act::RewriteElsewhere) {
        // Another copy of the program: an atomic rewrite with one more line.
        fs::current_path(cached_.folder);
        base::Lines lines = base::readListFile("Data base\\AI\\Words.Dat");
        lines.insert(lines.begin(), cp("ДА^Конечно.;"));
        writeBoth("Words.Dat", lines);
      } else {
        turnBoth(cp(step.phrase));
        expectSameTurn(std::string(row.why) + ", " + step.phrase);
      }
    }
    EXPECT_EQ(cache().indexed(), row.indexed) << row.why;
    EXPECT_EQ(jobs_.started, row.started) << row.why;
    EXPECT_EQ(jobs_.ran, row.ran) << row.why;
    EXPECT_EQ(jobs_.dropped, row.dropped) << row.why;
  }

  HeldJobs jobs_;
};

TEST_F(IndexHandOver, TurnsGoOnWithThePlainScanUntilTheBuiltIndexIsTaken) {
  const Case rows[] = {
      {.why = "turns while the index is being built scan every line",
       .steps = {{Act::Turn, "да"},
                 {Act::Turn, "как дела"},
                 {Act::Turn, "почему"},
                 {Act::Turn, "да, как дела"}},
       .indexed = false,
       .started = 1,
       .ran = 0,
       .dropped = 0},
      {.why = "the turn after the build ended takes the index",
       .steps = {{Act::Turn, "да"},
                 {Act::Turn, "как дела"},
                 {Act::LetTheBuildRun},
                 {Act::Turn, "ну, как дела"},
                 {Act::Turn, "ну да"}},
       .indexed = true,
       .started = 1,
       .ran = 1,
       .dropped = 0},
      {.why = "a file changed while building is read again, the build dropped and started anew",
       .steps = {{Act::Turn, "да"},
                 {Act::Turn, "как дела"},
                 {Act::RewriteElsewhere},
                 {Act::Turn, "ну да"},
                 {Act::Turn, "да да"},
                 {Act::LetTheBuildRun},
                 {Act::Turn, "да"}},
       .indexed = true,
       .started = 2,
       .ran = 1,
       .dropped = 1},
      {.why = "an index built for a version since replaced is never taken",
       .steps = {{Act::Turn, "да"},
                 {Act::Turn, "как дела"},
                 {Act::LetTheBuildRun},
                 {Act::RewriteElsewhere},
                 {Act::Turn, "ну да"}},
       .indexed = false,
       .started = 1,
       .ran = 1,
       .dropped = 0},
      {.why = "what learning changed while building is in the index taken",
       .steps = {{Act::Turn, "да"},
                 {Act::Turn, "как дела"},
                 {Act::Turn, "синхрофазотрон"},
                 {Act::Turn, "квакает громко"},
                 {Act::Turn, "как дела"},
                 {Act::Turn, "лягушка поёт"},
                 {Act::LetTheBuildRun},
                 {Act::Turn, "синхрофазотрон"},
                 {Act::Turn, "как дела"},
                 {Act::Turn, "лягушка поёт"},
                 {Act::Turn, "квакает"}},
       .indexed = true,
       .started = 1,
       .ran = 1,
       .dropped = 0},
      {.why = "lines learned before the lines were made are built from the bytes and the changes",
       .steps = {{Act::Turn, "синхрофазотрон"},
                 {Act::Turn, "как дела"},
                 {Act::Turn, "лягушка поёт"},
                 {Act::LetTheBuildRun},
                 {Act::Turn, "синхрофазотрон"},
                 {Act::Turn, "лягушка поёт"},
                 {Act::Turn, "как дела"}},
       .indexed = true,
       .started = 1,
       .ran = 1,
       .dropped = 0},
  };
  for (const Case& row : rows) {
    SCOPED_TRACE(row.why);
    // Each row starts a new conversation with nothing kept.
    cache().setEnabled(false);
    cache().setEnabled(true);
    cached_.state = {};
    plain_.state = {};
    jobs_ = {};
    run(row);
  }
}

TEST_F(CachedBesidePlain, AChangeByAnotherProgramIsReadAtTheNextTurn) {
  writeKnowledgeBase({cp("ДА^Да.;")});
  turnBoth(cp("да"));
  turnBoth(cp("да да"));
  const std::size_t reads = cached_.engine.wordsCache().reads();
  EXPECT_TRUE(cached_.engine.wordsCache().indexed()) << "the second turn indexes the lines";

  writeBoth("Words.Dat", {cp("ДА^Конечно.;")});
  turnBoth(cp("да?"));
  expectSameTurn("да?");
  EXPECT_EQ(utf8(cached_.state.CpuPhrase), "Конечно.");
  EXPECT_EQ(cached_.engine.wordsCache().reads(), reads + 1);
  EXPECT_FALSE(cached_.engine.wordsCache().indexed()) << "a new version is indexed anew";
}

TEST_F(CachedBesidePlain, ALearnedLineWithANulCrOrLfIsNotTakenAsWritten) {
  // Read again, the text ends at the NUL byte or the line breaks: the kept lines would differ.
  writeKnowledgeBase({cp("КАК ДЕЛ"), cp("ДА^Да.;")});
  for (const char breaking : {'\0', '\r', '\n'}) {
    const std::string phrase = cp("Очень") + std::string(1, breaking) + cp("странно, как дела");
    turnBoth(phrase);
    expectSameTurn("a phrase with a byte that breaks the text");
    turnBoth(cp("Как дела?"));
    expectSameTurn("как дела?");
  }
}

// An engine on a folder whose files hold one line each but Words.Dat, which the test writes.
class WordsCacheEngine : public ::testing::Test {
 protected:
  WordsCacheEngine() {
    for (const char* name : {"Povtor.Dat", "X.Dat", "BigString.Dat", "W1.Dat", "W2.Dat",
                             "CPUpvt.dat", "Collection.Dat"})
      base::writeListFile(std::string("Data base\\AI\\") + name, {cp("Строка.")});
  }
  void say(const std::string& utf8Phrase) {
    host_.input = cp(utf8Phrase);
    engine_.SpeakClick();
  }

  testing_support::WorkingFolder folder_;
  engine_testing::FakeHost host_;
  engine::ConversationState state_;
  class FirstDraws final : public base::RandomSource {
   public:
    void reseed() override {}
    int uniform(int lo, int) override { return lo; }
  } random_;
  engine::DialogueEngine engine_{state_, host_, random_};
};

TEST_F(WordsCacheEngine, APreloadCountsTheLinesAndTheFirstTurnTakesThemUnread) {
  engine_.wordsCache().setSettleTime(std::chrono::nanoseconds(0));
  folder_.writeBytes("Data base/AI/Words.Dat", cp("ДА^Да.;\r\nНЕТ^Нет.;\nКАК ДЕЛА^Хорошо.;"));
  EXPECT_EQ(engine_.wordsCache().preload(), 3u) << "every line break counts, and the last line";
  say("нет");
  say("как дела");
  EXPECT_EQ(host_.cpuLines(), (std::vector<std::string>{"Нет.", "Хорошо."}));
  EXPECT_EQ(engine_.wordsCache().reads(), 1u);
}

TEST_F(WordsCacheEngine, APreloadOfAMissingFileFailsAsATurnDoes) {
  try {
    engine_.wordsCache().preload();
    FAIL() << "no error";
  } catch (const base::Error& error) {
    EXPECT_STREQ(error.what(), "Cannot open file Data base\\AI\\Words.Dat");
  }
}

TEST_F(WordsCacheEngine, ABuildUnderWayIsLeftToStopWhileTheTurnsGoOnAndEndsWithTheCache) {
  // Big enough that the thread is still building when a new version replaces the one it reads,
  // and again when the engine goes at the end of the test. The turn does not wait for it: the
  // job keeps the old lines alive until it has stopped; the cache joins it when it goes (the
  // sanitizers see a read of lines let go, or a thread left running).
  base::Lines words;
  for (int i = 0; i < 50000; ++i)
    words.push_back("K" + std::to_string(i) + "Z^" + std::to_string(i) + ".;");
  base::writeListFile("Data base\\AI\\Words.Dat", words);
  engine_.wordsCache().setSettleTime(std::chrono::nanoseconds(0));
  say("K49999Z");
  say("K49998Z");
  EXPECT_TRUE(engine_.wordsCache().indexing());
  words.front() = "K49997Z^" + cp("Новое.;");
  base::writeListFile("Data base\\AI\\Words.Dat", words);
  say("K49997Z");
  say("K49996Z");
  EXPECT_TRUE(engine_.wordsCache().indexing()) << "the new version is being indexed";
  EXPECT_EQ(host_.cpuLines(), (std::vector<std::string>{"49999.", "49998.", "Новое.", "49996."}));
}

TEST(WordsCache, AFileReadJustAfterItChangedIsReadAgain) {
  testing_support::WorkingFolder folder;
  engine_testing::FakeHost host;
  engine::ConversationState state;
  class FirstDraws final : public base::RandomSource {
   public:
    void reseed() override {}
    int uniform(int lo, int) override { return lo; }
  } random;
  engine::DialogueEngine engine(state, host, random);
  for (const char* name :
       {"Povtor.Dat", "X.Dat", "BigString.Dat", "W1.Dat", "W2.Dat", "CPUpvt.dat", "Collection.Dat"})
    base::writeListFile(std::string("Data base\\AI\\") + name, {cp("Строка.")});
  base::writeListFile("Data base\\AI\\Words.Dat", {cp("ДА^Да.;")});
  // Written a moment ago: a second edit could still come with the same time.
  host.input = cp("да");
  engine.SpeakClick();
  host.input = cp("да да");
  engine.SpeakClick();
  EXPECT_EQ(engine.wordsCache().reads(), 2u);
}

}  // namespace
