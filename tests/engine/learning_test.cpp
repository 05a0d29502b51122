// Learning from a phrase no Words.Dat line answered. Draws: TurnDraw (1 skips the reply to the
// previous phrase, 2 lets it happen), the long-phrase draw, the fallback's line.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "tests/engine/engine_fixture.h"

namespace engine_testing {
namespace {

using testing_support::cp;
using Lines = std::vector<std::string>;

using LearningTest = EngineTest;

// The length rule counts characters as typed: "Ну д" has 4 and teaches nothing, even though
// normalising it gives "Ну д." with 5.
TEST_F(LearningTest, WhatIsLearnedFromAnUnansweredPhrase) {
  struct Case {
    const char* why;
    std::string phrase;
    Lines w1;
    Lines w2;
    Lines words;
    // Unless a row says otherwise, W2.Dat starts with its one reply, "Понятно.".
    Lines w2Before = {"Понятно."};
    std::vector<int> draws = {1, 2, 0};
  };
  // W1.Dat: «Не знаю, а ты?»; W2.Dat: «Понятно.» unless the row says otherwise (its first line is
  // the reply); Words.Dat: «ПРИВЕТ^Здравствуй!;». An empty reply equals the empty previous reply,
  // so repeat avoidance draws a CPUpvt.dat line: one draw more.
  const Case cases[] = {
      {.why = "a phrase of 2 characters as typed teaches nothing",
       .phrase = "Да",
       .w1 = {"Не знаю, а ты?"},
       .w2 = {"Понятно."},
       .words = {"ПРИВЕТ^Здравствуй!;"}},
      {.why = "a phrase of 4 characters as typed teaches nothing",
       .phrase = "Нет.",
       .w1 = {"Не знаю, а ты?"},
       .w2 = {"Понятно."},
       .words = {"ПРИВЕТ^Здравствуй!;"}},
      {.why = "4 characters as typed teach nothing though normalisation makes them 5",
       .phrase = "Ну д",
       .w1 = {"Не знаю, а ты?"},
       .w2 = {"Понятно."},
       .words = {"ПРИВЕТ^Здравствуй!;"}},
      {.why = "the source file's line must equal the phrase in letter case too",
       .phrase = "Ну ладно",
       .w1 = {"Не знаю, а ты?"},
       .w2 = {"Понятно.", "ну ладно.", "Ну ладно."},
       .words = {"ПРИВЕТ^Здравствуй!;", "НУ ЛАДНО^"},
       .w2Before = {"Понятно.", "ну ладно."}},
      {.why = "an empty reply ends learning: nothing at all is learned",
       .phrase = "Ну ладно",
       .w1 = {"Не знаю, а ты?"},
       .w2 = {""},
       .words = {"ПРИВЕТ^Здравствуй!;"},
       .w2Before = {""},
       .draws = {1, 2, 0, 0}},
      {.why = "a phrase already in the source file is learned as a key even with an empty reply",
       .phrase = "Ну ладно",
       .w1 = {"Не знаю, а ты?"},
       .w2 = {"", "Ну ладно."},
       .words = {"ПРИВЕТ^Здравствуй!;", "НУ ЛАДНО^"},
       .w2Before = {"", "Ну ладно."},
       .draws = {1, 2, 0, 0}},
      {.why = "with the topic filter hit an empty reply still leads to the key",
       .phrase = "Меня зовут Саша",
       .w1 = {"Не знаю, а ты?"},
       .w2 = {""},
       .words = {"ПРИВЕТ^Здравствуй!;", "МЕНЯ ЗОВУТ САША^"},
       .w2Before = {""},
       .draws = {1, 2, 0, 0}},
      {.why = "5 characters: a general reply by the reply's file, and a key",
       .phrase = "Ну да",
       .w1 = {"Не знаю, а ты?"},
       .w2 = {"Понятно.", "Ну да."},
       .words = {"ПРИВЕТ^Здравствуй!;", "НУ ДА^"}},
      {.why = "a reply with ? sends a question to W1",
       .phrase = "Кто ты?",
       .w1 = {"Не знаю, а ты?", "Кто ты?"},
       .w2 = {"Понятно."},
       .words = {"ПРИВЕТ^Здравствуй!;", "КТО ТЫ^"}},
      {.why = "the topic filter keeps the phrase out of W1 and W2, not out of Words",
       .phrase = "Меня зовут Саша",
       .w1 = {"Не знаю, а ты?"},
       .w2 = {"Понятно."},
       .words = {"ПРИВЕТ^Здравствуй!;", "МЕНЯ ЗОВУТ САША^"}},
      {.why = "a phrase already in the source file is not added, its key is",
       .phrase = "Понятно.",
       .w1 = {"Не знаю, а ты?"},
       .w2 = {"Понятно."},
       .words = {"ПРИВЕТ^Здравствуй!;", "ПОНЯТНО^"}},
      {.why = "a blank before the final sign gives a key ending with a blank",
       .phrase = "Салют !",
       .w1 = {"Не знаю, а ты?"},
       .w2 = {"Понятно.", "Салют !"},
       .words = {"ПРИВЕТ^Здравствуй!;", "САЛЮТ ^"}},
      {.why = "a phrase holding a line break would be two lines of the files: nothing is learned",
       .phrase = "Ну ладно\rда",
       .w1 = {"Не знаю, а ты?"},
       .w2 = {"Понятно."},
       .words = {"ПРИВЕТ^Здравствуй!;"}},
      {.why = "a phrase holding a NUL byte would end the files there: nothing is learned",
       .phrase = std::string("Ну ладно") + std::string(1, '\0') + "да",
       .w1 = {"Не знаю, а ты?"},
       .w2 = {"Понятно."},
       .words = {"ПРИВЕТ^Здравствуй!;"}},
  };
  // Every row rewrites all three files and resets the state, so no row depends on what an earlier
  // row learned.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.why);
    write("W1.Dat", {"Не знаю, а ты?"});
    write("W2.Dat", row.w2Before);
    write("Words.Dat", {"ПРИВЕТ^Здравствуй!;"});
    state = {};
    host.input = cp(row.phrase);
    // Each draw is scripted in turn, which queues them in the order listed.
    for (const int draw : row.draws) random.script({draw});
    engine.SpeakClick();
    EXPECT_EQ(read("W1.Dat"), row.w1);
    EXPECT_EQ(read("W2.Dat"), row.w2);
    EXPECT_EQ(read("Words.Dat"), row.words);
  }
}

TEST_F(LearningTest, WordsDatIsWrittenBeforeTheGeneralReplyAndAFailureOfTheSecondKeepsTheFirst) {
  // A general-reply file that may not be written fails the turn after Words.Dat was written:
  // the state a crash between the two writes leaves, and the one a topic phrase makes.
  const auto w2 = folder.path() / "Data base" / "AI" / "W2.Dat";
  ::chmod(w2.c_str(), 0444);
  try {
    // The turn learns the key, then fails on the read-only W2.Dat.
    say("Ну ладно", {1, 2, 0});
    ADD_FAILURE() << "the read-only W2.Dat was written";
  } catch (const base::Error& error) {
    EXPECT_EQ(testing_support::utf8(error.what()), "Cannot create file Data base\\AI\\W2.Dat");
  }
  // Words.Dat is written first, so the key stays even though the general reply was never stored.
  EXPECT_EQ(read("Words.Dat"), (Lines{"ПРИВЕТ^Здравствуй!;", "НУ ЛАДНО^"}));
  EXPECT_EQ(read("W2.Dat"), Lines{"Понятно."});
}

TEST_F(LearningTest, AKeyLearnedWithoutItsGeneralReplyGetsItTheNextTimeThePhraseIsSaid) {
  // The state is the one left by the failed turn above: a key without its general reply.
  write("Words.Dat", {"ПРИВЕТ^Здравствуй!;", "НУ ЛАДНО^"});
  say("Ну ладно", {1, 2, 0});
  // The general reply is added this time, although the key form is already known.
  EXPECT_EQ(read("W2.Dat"), (Lines{"Понятно.", "Ну ладно."}));
  EXPECT_EQ(read("Words.Dat"), (Lines{"ПРИВЕТ^Здравствуй!;", "НУ ЛАДНО^"})) << "no key doubled";
}

// The duplicate check looks only in the file the reply came from. Here that is W1, whose reply
// "Может быть." has no '?', so the phrase goes to W2 beside its existing copy.
TEST_F(LearningTest, AQuestionAnsweredFromW1WithoutAQuestionMarkGoesToW2) {
  write("W1.Dat", {"Может быть."});
  write("W2.Dat", {"Кто ты?"});
  say("Кто ты?", {1, 2, 0});
  EXPECT_EQ(read("W1.Dat"), Lines{"Может быть."});
  EXPECT_EQ(read("W2.Dat"), (Lines{"Кто ты?", "Кто ты?"})) << "W2 is not searched for it";
}

// "Салют!" and "салют" share the key form "САЛЮТ", so the second turn adds no key line.
TEST_F(LearningTest, TwoPhrasesOfTheSameKeyFormAddOneKeyLine) {
  say("Салют!", {1, 2, 0});
  say("салют", {1, 2, 0, 0});  // the same reply again draws an addition
  EXPECT_EQ(read("Words.Dat"), (Lines{"ПРИВЕТ^Здравствуй!;", "САЛЮТ^"}));
}

// With TurnDraw 2 and a last bot reply of "Как дела?", the phrase is appended as a reply to that
// key's line, and the line moves to the end. The new key "ОТЛИЧНО СПАСИБО^" drops the comma and
// goes before the moved line.
TEST_F(LearningTest, ThePhraseBecomesAReplyToTheBotsPreviousReplyOnTheMovedLine) {
  write("Words.Dat", {"КАК ДЕЛА^Хорошо.;", "_А У ТЕБЯ^Тоже.;", "ПРИВЕТ^Здравствуй!;"});
  state.LastCpuPhrase = cp("Как дела?");
  say("Отлично, спасибо.", {2, 2, 0});
  EXPECT_EQ(read("Words.Dat"), (Lines{"_А У ТЕБЯ^Тоже.;", "ПРИВЕТ^Здравствуй!;", "ОТЛИЧНО СПАСИБО^",
                                      "КАК ДЕЛА^Хорошо.;Отлично, спасибо.;"}))
      << "the moved line leaves its branch line to the line before";
}

// TurnDraw 1 learns only the new key. The "КАК ДЕЛА" line keeps its place and its replies.
TEST_F(LearningTest, OnTurnDrawOneNoReplyIsLearned) {
  write("Words.Dat", {"КАК ДЕЛА^Хорошо.;"});
  state.LastCpuPhrase = cp("Как дела?");
  say("Отлично, спасибо.", {1, 2, 0});
  EXPECT_EQ(read("Words.Dat"), (Lines{"КАК ДЕЛА^Хорошо.;", "ОТЛИЧНО СПАСИБО^"}));
}

// The key form of "Отлично!" is already a line, so even TurnDraw 2 leaves Words.Dat exactly as it
// was.
TEST_F(LearningTest, AKnownKeyFormTeachesNoReplyToThePreviousPhrase) {
  write("Words.Dat", {"КАК ДЕЛА^Хорошо.;", "ОТЛИЧНО^"});
  state.LastCpuPhrase = cp("Как дела?");
  say("Отлично!", {2, 2, 0});
  EXPECT_EQ(read("Words.Dat"), (Lines{"КАК ДЕЛА^Хорошо.;", "ОТЛИЧНО^"}));
}

// TurnDraw 3 lets the reply be learned as 2 does. The new reply is written after the @, so the @
// ends up at the start of a reply instead of after the last semicolon.
TEST_F(LearningTest, AppendingToALineWithTheExitMarkerLosesTheMarker) {
  write("Words.Dat", {"ПОКА^До свидания!;@", "ПРИВЕТ^Здравствуй!;"});
  state.LastCpuPhrase = cp("Пока!");
  say("Ещё увидимся", {3, 2, 0});
  EXPECT_EQ(read("Words.Dat"),
            (Lines{"ПРИВЕТ^Здравствуй!;", "ЕЩЁ УВИДИМСЯ^", "ПОКА^До свидания!;@Ещё увидимся.;"}));
}

// The last bot reply and the phrase share the key form "НУ И НУ" and no line had it. So one new
// line holds both the key and the phrase as its reply, in its normalised form "Ну и ну.".
TEST_F(LearningTest, TheNewKeyLineTakesThePhraseWhenThePreviousReplyHadItsKeyForm) {
  state.LastCpuPhrase = cp("Ну и ну!");
  say("ну и ну", {2, 2, 0});
  EXPECT_EQ(read("Words.Dat"), (Lines{"ПРИВЕТ^Здравствуй!;", "НУ И НУ^Ну и ну.;"}));
}

TEST_F(LearningTest, ALearnedReplyAnswersTheNextTime) {
  write("Words.Dat", {"КАК ДЕЛА^"});
  state.LastCpuPhrase = cp("Как дела?");
  say("Отлично, спасибо.", {2, 2, 0});
  // The state is reset, so the second turn finds the reply only through the line learned on disk.
  state = {};
  say("Как дела?", {2, 2, 1});
  // The "КАК ДЕЛА" line now holds only the learned reply, and it is the one given.
  EXPECT_EQ(reply(), "Отлично, спасибо.");
}

}  // namespace
}  // namespace engine_testing
