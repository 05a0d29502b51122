// The turn as a whole: the order of its steps, the two modes, the filters before reply
// selection, and what a failing file step leaves behind.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/named_pipe.h"

namespace engine_testing {
namespace {

using engine::EngineTimer;
using testing_support::cp;
using testing_support::utf8;
using Events = std::vector<std::string>;

using TurnTest = EngineTest;

// The host records its calls in order, so the expected list fixes the whole turn: busy state, the
// user cue and line, the bot cue and line, then normal state, T9 switched on and the input
// cleared. The random source is reseeded once per turn.
TEST_F(TurnTest, AFallbackTurnRunsItsStepsInOrder) {
  say("ну ладно", {1, 2, 0});
  EXPECT_EQ(host.events,
            (Events{"busy", "cue MP Button3.wav", "user Ну ладно.", "cue MP2 CpuSound.wav",
                    "cpu Понятно.", "normal", "T9 on", "clear input"}));
  EXPECT_EQ(random.reseeds(), 1);
  EXPECT_EQ(utf8(state.LastUserPhrase), "Ну ладно.");
  EXPECT_EQ(utf8(state.LastCpuPhrase), "Понятно.");
  EXPECT_TRUE(host.input.empty());
}

TEST_F(TurnTest, AWordsReplyWithAFollowUpArmsT13OnADrawOfOneAndLeavesT9Alone) {
  write("Words.Dat", {"РОК^Рок - это здорово.|Я тоже его слушаю.;Рок бывает разный.|Какой?;"});
  // T9 is switched on before the turn and the log is cleared, so the events show only what the
  // turn itself does. The last check requires T9 to still be on after both turns.
  host.setTimerEnabled(EngineTimer::DelayedRemark, true);
  host.forget();
  say("Рок", {1, 2, 1, 1});
  EXPECT_EQ(host.events,
            (Events{"busy", "cue MP Button3.wav", "user Рок.", "T4 off", "cue MP2 CpuSound.wav",
                    "cpu Рок - это здорово.", "T13 on", "normal", "clear input"}));
  host.forget();
  // This turn has the same first two draws, but the following draws are 2 instead of 1, so no
  // follow-up timer is armed this time.
  say("Рок!", {1, 2, 2, 2});
  EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "T13 on"), 0) << "draw 2";
  EXPECT_TRUE(host.timerEnabled(EngineTimer::DelayedRemark));
}

TEST_F(TurnTest, ATurnClearsTheIdleCounterAndThePreviousFollowUp) {
  // These values stand in for leftovers from an earlier turn; any completed turn must reset both.
  state.IdleTicks = 57;
  state.FollowUpPhrase = cp("Старое.");
  say("Привет", {2, 2, 1});
  EXPECT_EQ(state.IdleTicks, 0);
  EXPECT_TRUE(state.FollowUpPhrase.empty());
}

TEST_F(TurnTest, TheCpuCpuModeAnswersTheExchangePhraseAndWritesTheReplyBack) {
  // In Cpu\Cpu mode the phrase is taken from host.exchange, and the text in the input field ("не
  // то") is ignored. The reply is written back to the exchange just before the input is cleared.
  host.cpuUser = false;
  host.exchange = cp("привет");
  host.input = cp("не то");
  random.script({2, 2, 1});
  engine.SpeakClick();
  EXPECT_EQ(host.lines(), (Events{"user Привет.", "cpu Здравствуй!"}));
  EXPECT_EQ(host.events.back(), "clear input");
  EXPECT_EQ(host.events[host.events.size() - 2], "exchange Здравствуй!");
}

// In neither mode does an empty phrase reach the engine's steps. There are no host events and no
// reseed, and the last user phrase keeps its earlier value.
TEST_F(TurnTest, AnEmptyPhraseIsNoTurn) {
  for (const bool cpuUser : {false, true}) {
    SCOPED_TRACE(cpuUser ? "Cpu\\User" : "Cpu\\Cpu");
    host.cpuUser = cpuUser;
    state.LastUserPhrase = cp("Привет.");
    engine.SpeakClick();
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(random.reseeds(), 0);
    EXPECT_EQ(utf8(state.LastUserPhrase), "Привет.");
  }
}

TEST_F(TurnTest, TheInsultFilterCatchesFragmentsWithTheirBlanksAndSigns) {
  struct Case {
    const char* why;
    std::string phrase;
    bool caught;
  };
  // Taken together, the rows show that a fragment matches only with exactly one blank before it,
  // or inside a longer word. The sign after the fragment is part of the entry, so "!" matches
  // where "?" does not.
  const Case cases[] = {
      {.why = "a blank before the word", .phrase = "Ты лох", .caught = true},
      {.why = "nothing before the word", .phrase = "Лох!", .caught = false},
      {.why = "two blanks before the word", .phrase = "Ты  лох", .caught = false},
      {.why = "no entry for the word before ?", .phrase = "Ты трус?", .caught = false},
      {.why = "no blank before the word", .phrase = "Трус?", .caught = false},
      {.why = "the entry with !", .phrase = "Ты трус!", .caught = true},
      {.why = "inside a word", .phrase = "Какая тварь", .caught = true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.why);
    // Collection.Dat, the state and the event log are reset for each row, so the file can only
    // hold this row's phrase.
    write("Collection.Dat", {});
    state = {};
    host.forget();
    // A caught phrase needs one draw fewer than a phrase that goes on to ordinary reply selection.
    if (row.caught)
      say(row.phrase, {2, 0});
    else
      say(row.phrase, {2, 2, 0});
    // The phrase recorded after ">>> " is the normalised one kept in state.UserPhrase, with a
    // capital letter and a closing stop, not the raw input.
    const std::string normal = utf8(state.UserPhrase);
    EXPECT_EQ(reply() == "Не надо грубить.", row.caught) << reply();
    EXPECT_EQ(read("Collection.Dat"), row.caught ? Events{">>> " + normal} : Events{});
  }
}

TEST_F(TurnTest, AnInsultTeachesNothingAndLeavesT9) {
  const auto words = read("Words.Dat");
  host.setTimerEnabled(EngineTimer::DelayedRemark, true);
  say("Ты лох", {2, 0});
  EXPECT_EQ(read("Words.Dat"), words);
  EXPECT_TRUE(host.timerEnabled(EngineTimer::DelayedRemark));
}

// The second phrase differs only in letter case, yet it counts as a repeat. It is answered from
// Povtor.Dat and is not added to Collection.Dat a second time.
TEST_F(TurnTest, ARepeatedInsultIsAnsweredFromPovtorAndRecordedOnce) {
  say("Ты лох", {2, 0});
  say("ты лох", {2, 0});
  EXPECT_EQ(reply(), "Ты это уже говорил.");
  EXPECT_EQ(read("Collection.Dat"), Events{">>> Ты лох."});
}

TEST_F(TurnTest, TheTopicListUpperCasesLatinLetters) {
  // The phrase is learned as an upper-cased key with an empty reply list. W2.Dat keeps its single
  // line because the topic list caught the phrase.
  say("Fuck it", {2, 2, 0});
  EXPECT_EQ(read("W2.Dat"), Events{"Понятно."}) << "the topic hit keeps it out of W2";
  EXPECT_EQ(read("Words.Dat").back(), "FUCK IT^");
}

struct FailureCase {
  const char* why;
  std::function<void()> prepare;
  std::string phrase;
  std::vector<int> draws;
  std::string message;
};

TEST_F(TurnTest, AFailingFileStepEndsTheTurnAndKeepsWhatWasShown) {
  // A named pipe in a file's place is refused at once, like a missing file, and never waited on.
  std::optional<testing_support::NamedPipe> pipe;
  // The pipe takes the place of the named file inside the data folder. Only one pipe exists at a
  // time, and it is dropped at the end of each row.
  const auto pipeInPlaceOf = [&](const std::string& name) {
    pipe.emplace(folder.path() / "Data base" / "AI" / name);
  };
  // Each row breaks one file and gives a phrase, plus the draws that lead the turn to the step
  // reading that file. The message is the text of the base::Error that must end the turn.
  const FailureCase cases[] = {
      {.why = "Povtor.Dat missing",
       .prepare = [this] { remove("Povtor.Dat"); },
       .phrase = "прежде",
       .draws = {2},
       .message = "Cannot open file Data base\\AI\\Povtor.Dat"},
      {.why = "X.Dat empty",
       .prepare = [this] { write("X.Dat", {}); },
       .phrase = "Ты лох",
       .draws = {2},
       .message = "List index out of bounds (0)"},
      {.why = "Collection.Dat missing",
       .prepare = [this] { remove("Collection.Dat"); },
       .phrase = "Ты лох",
       .draws = {2, 0},
       .message = "Cannot open file Data base\\AI\\Collection.Dat"},
      {.why = "BigString.Dat missing",
       .prepare = [this] { remove("BigString.Dat"); },
       .phrase = std::string(110, 'o'),
       .draws = {2, 1},
       .message = "Cannot open file Data base\\AI\\BigString.Dat"},
      {.why = "Words.Dat missing",
       .prepare = [this] { remove("Words.Dat"); },
       .phrase = "Привет",
       .draws = {2, 2},
       .message = "Cannot open file Data base\\AI\\Words.Dat"},
      {.why = "Words.Dat a named pipe",
       .prepare = [&] { pipeInPlaceOf("Words.Dat"); },
       .phrase = "Привет",
       .draws = {2, 2},
       .message = "Cannot open file Data base\\AI\\Words.Dat"},
      {.why = "W2.Dat a named pipe",
       .prepare = [&] { pipeInPlaceOf("W2.Dat"); },
       .phrase = "Ну ладно",
       .draws = {2, 2},
       .message = "Cannot open file Data base\\AI\\W2.Dat"},
      {.why = "W1.Dat missing for a question",
       .prepare = [this] { remove("W1.Dat"); },
       .phrase = "Кто ты?",
       .draws = {2, 2},
       .message = "Cannot open file Data base\\AI\\W1.Dat"},
      {.why = "W2.Dat missing",
       .prepare = [this] { remove("W2.Dat"); },
       .phrase = "Ну ладно",
       .draws = {2, 2},
       .message = "Cannot open file Data base\\AI\\W2.Dat"},
      {.why = "W1.Dat missing when learning a reply with a question mark",
       .prepare =
           [this] {
             // Here the reply drawn from W2.Dat ends in "?", so learning it needs W1.Dat, which is
             // removed.
             write("W2.Dat", {"А ты как?"});
             remove("W1.Dat");
           },
       .phrase = "Ну ладно",
       .draws = {2, 2, 0},
       .message = "Cannot open file Data base\\AI\\W1.Dat"},
      {.why = "CPUpvt.dat missing",
       .prepare = [this] { remove("CPUpvt.dat"); },
       .phrase = "Раньше",
       .draws = {2, 2, 1},
       .message = "Cannot open file Data base\\AI\\CPUpvt.dat"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.why);
    // Every row starts from the same small base, with one known Words.Dat line. Only after that
    // does prepare break one file.
    writeSmallKnowledgeBase();
    write("Words.Dat", {"РАНЬШЕ^Прежде.;"});
    row.prepare();
    state = {};
    // These non-default values make it visible whether the failed turn overwrote the last phrases
    // or reset the idle counter.
    state.LastUserPhrase = cp("Прежде.");
    state.LastCpuPhrase = cp("Прежде.");
    state.IdleTicks = 7;
    host.forget();
    host.input = cp(row.phrase);
    for (const int draw : row.draws) random.script({draw});
    try {
      engine.SpeakClick();
      ADD_FAILURE() << "no error";
    } catch (const base::Error& error) {
      EXPECT_EQ(utf8(error.what()), row.message);
    }
    // The user line was shown before the failing step; no bot line may follow it.
    ASSERT_EQ(host.lines().size(), 1u);
    EXPECT_TRUE(host.lines().front().starts_with("user ")) << "the user line stays";
    EXPECT_EQ(host.events.back(), "normal") << "the cursor comes back";
    EXPECT_EQ(utf8(state.LastUserPhrase), "Прежде.");
    EXPECT_EQ(utf8(state.LastCpuPhrase), "Прежде.");
    EXPECT_EQ(state.IdleTicks, 7);
    EXPECT_FALSE(host.input.empty()) << "the input field is not emptied";
    // Rows with a pipe only check that it was never waited on. Rows that removed Words.Dat have no
    // file to compare. Every other row must leave Words.Dat byte-for-byte as written.
    if (pipe) {
      EXPECT_FALSE(pipe->waitedOn());
    } else if (row.why != std::string("Words.Dat missing")) {
      EXPECT_EQ(read("Words.Dat"), Events{"РАНЬШЕ^Прежде.;"}) << "nothing learned";
    }
    pipe.reset();
  }
}

}  // namespace
}  // namespace engine_testing
