// The bot's own remarks: the idle remark (T2), the delayed remark (T9), the greeting (T10) and
// the follow-up (T13), with DelayTicks shared by T9 and T13.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "tests/engine/engine_fixture.h"

namespace engine_testing {
namespace {

using engine::EngineTimer;
using testing_support::cp;
using testing_support::utf8;
using Events = std::vector<std::string>;

using RemarksTest = EngineTest;

// Each threshold row runs its own silent stretch: every tick scripts the drawn threshold, so with
// 90 the first 89 calls of T2Timer must produce no line and the 90th must speak.
TEST_F(RemarksTest, TheIdleRemarkComesWhenTheSilenceReachesTheThresholdOfTheTick) {
  for (const int threshold : {90, 105, 120}) {
    SCOPED_TRACE(threshold);
    // IdleTicks and the recorded host events are reset per row, so a row never inherits the count
    // or the output of the row before it.
    state.IdleTicks = 0;
    host.forget();
    for (int tick = 1; tick < threshold; ++tick) {
      random.script({threshold});
      engine.T2Timer();
    }
    EXPECT_TRUE(host.cpuLines().empty()) << "silent up to tick " << threshold - 1;
    // On the reaching tick the threshold is drawn once more and 0 then picks the remark; the line
    // is followed by its sound cue, and the silence count starts again from 0.
    random.script({threshold, 0});
    engine.T2Timer();
    EXPECT_EQ(host.events, (Events{"cpu Ты здесь?", "cue MP2 CpuSound.wav"}));
    EXPECT_EQ(state.IdleTicks, 0);
  }
}

TEST_F(RemarksTest, AThresholdBelow90IsDrawnAgainAfterAReseed) {
  // From 89 the next tick reaches 90, yet the draws 1 and 89 are refused as below 90; only the
  // third draw, 90, is kept, and the single T2Timer call must show three reseeds, after which 0
  // picks the line.
  state.IdleTicks = 89;
  random.script({1, 89, 90, 0});
  engine.T2Timer();
  EXPECT_EQ(random.reseeds(), 3);
  EXPECT_EQ(host.cpuLines(), Events{"Ты здесь?"});
}

TEST_F(RemarksTest, AnIdleRemarkEqualToTheLastReplyGetsAnAdditionAndIsNoReply) {
  // The remark text differs from LastCpuPhrase only in letter case, which is enough to count as a
  // repeat; the three draws are the threshold 120, met on this tick from 119, then two zeros.
  state.LastCpuPhrase = cp("ты здесь?");
  state.LastUserPhrase = cp("Привет.");
  state.IdleTicks = 119;
  random.script({120, 0, 0});
  engine.T2Timer();
  EXPECT_EQ(reply(), "Ты здесь?     Опять я за своё.");
  // Neither remembered phrase changes, so the idle remark is not stored as the last reply and
  // leaves the last user phrase alone.
  EXPECT_EQ(utf8(state.LastCpuPhrase), "ты здесь?");
  EXPECT_EQ(utf8(state.LastUserPhrase), "Привет.");
}

class DelayedRemarkTest : public EngineTest {
 protected:
  // Every delayed-remark test starts from an AI.dat of a header and two lines and an armed
  // DelayedRemark timer; forgetting the events afterwards leaves only what the test itself causes.
  DelayedRemarkTest() {
    write("AI.dat", {"Заголовок", "Раз", "Два"});
    host.setTimerEnabled(EngineTimer::DelayedRemark, true);
    host.forget();
  }
};

TEST_F(DelayedRemarkTest, SpeaksOnTheSecondTickAndNeverTheHeader) {
  random.fallBackToLowest();
  // With the lowest draws the first T9 tick only moves DelayTicks to 500; the second tick speaks,
  // bracketing the line between busy and normal, then switches T9 off and clears the counter.
  engine.T9Timer();
  EXPECT_TRUE(host.events.empty());
  EXPECT_EQ(state.DelayTicks, 500);
  engine.T9Timer();
  EXPECT_EQ(host.events, (Events{"busy", "cue MP CpuSound.wav", "cpu Раз", "normal", "T9 off"}))
      << "the lowest index drawn is the second line";
  EXPECT_EQ(state.DelayTicks, 0);
}

TEST_F(DelayedRemarkTest, TheLastLineCanBeDrawn) {
  // A draw of 2 reaches the third AI.dat line, so the draw can run up to the file's last line.
  random.script({2});
  engine.T9Timer();
  engine.T9Timer();
  EXPECT_EQ(host.cpuLines(), Events{"Два"});
}

TEST_F(DelayedRemarkTest, AnAiDatOfFewerThanTwoLinesFailsWithTheTimerStillArmed) {
  // An AI.dat of one line or none has no line at index 1; with DelayTicks preset to 500 this
  // single tick is the speaking tick and must throw.
  for (const auto& lines : {std::vector<std::string>{"Заголовок"}, std::vector<std::string>{}}) {
    SCOPED_TRACE(lines.size());
    write("AI.dat", lines);
    state.DelayTicks = 500;
    host.forget();
    // ADD_FAILURE inside the try makes a tick that returns normally fail the row instead of
    // passing unnoticed.
    try {
      engine.T9Timer();
      ADD_FAILURE() << "no error";
    } catch (const base::Error& error) {
      EXPECT_STREQ(error.what(), "List index out of bounds (1)");
    }
    // Both busy and normal are recorded even though the tick throws, and the timer is not switched
    // off.
    EXPECT_EQ(host.events, (Events{"busy", "normal"}));
    EXPECT_TRUE(host.timerEnabled(EngineTimer::DelayedRemark));
  }
}

TEST_F(DelayedRemarkTest, AFallbackTurnWithTurnDraw2CancelsIt) {
  // One tick leaves DelayTicks at 500; the turn's draws are TurnDraw 2, the long-phrase draw 2 and
  // 0 for the fallback line.
  engine.T9Timer();
  say("Ну ладно", {2, 2, 0});
  EXPECT_FALSE(host.timerEnabled(EngineTimer::DelayedRemark));
  EXPECT_EQ(state.DelayTicks, 500) << "cancelling does not touch the counter";
}

TEST_F(DelayedRemarkTest, OnlyAFallbackTurnWithTurnDraw1ArmsItAndBoth2And3CancelIt) {
  const struct {
    int turnDraw;
    bool armed;
  } rows[] = {{.turnDraw = 1, .armed = true},
              {.turnDraw = 2, .armed = false},
              {.turnDraw = 3, .armed = false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.turnDraw);
    // Each row presets the timer to the opposite of its expected state, so the assertion sees a
    // change made by the turn, and resets the engine state so the rows stay apart.
    host.setTimerEnabled(EngineTimer::DelayedRemark, !row.armed);
    state = {};
    say("Ну ладно", {row.turnDraw, 2, 0});
    EXPECT_EQ(host.timerEnabled(EngineTimer::DelayedRemark), row.armed);
  }
}

TEST_F(DelayedRemarkTest, WaitsWhileTheFollowUpCountsInTheSharedCounter) {
  state.FollowUpPhrase = cp("Кстати.");
  // With a follow-up pending, the delayed remark keeps silent while the shared counter stands off
  // its speaking values.
  state.DelayTicks = 45;
  for (int tick = 0; tick < 3; ++tick) engine.T9Timer();
  EXPECT_TRUE(host.cpuLines().empty()) << "45 + 500 k never equals 1000";
  // Draw 100 is the follow-up's wait; the T13 tick speaks the follow-up and puts the shared
  // counter back to 0.
  random.script({100});
  engine.T13Timer();
  EXPECT_EQ(host.cpuLines(), Events{"Кстати."});
  EXPECT_EQ(state.DelayTicks, 0);
  // From 0 the delayed remark runs again: the first tick brings the counter to 500 and the second
  // speaks, draw 1 picking Раз.
  random.script({1});
  engine.T9Timer();
  engine.T9Timer();
  EXPECT_EQ(host.cpuLines(), (Events{"Кстати.", "Раз"}));
}

TEST_F(RemarksTest, TheGreetingComesOnADrawOfOneAndTheTimerStopsEitherWay) {
  struct Case {
    int r;
    Events events;
  };
  // Only a draw of 1 greets, with busy and normal preceding the sound and the line; every draw
  // ends with T10 off.
  const Case cases[] = {
      {.r = 1, .events = {"busy", "normal", "cue MP CpuSound.wav", "cpu Здравствуй!", "T10 off"}},
      {.r = 2, .events = {"T10 off"}},
      {.r = 3, .events = {"T10 off"}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.r);
    host.forget();
    random.script({row.r});
    // The greeting row also needs the draw that picks the line, scripted after the first one.
    if (row.r == 1) random.script({0});
    engine.T10Timer();
    EXPECT_EQ(host.events, row.events);
  }
  // The three T10Timer calls together must reseed three times.
  EXPECT_EQ(random.reseeds(), 3);
}

TEST_F(RemarksTest, TheFollowUpComesWhenTheCounterReachesTheWaitDrawn) {
  struct Case {
    int wait;
    int tick;
  };
  // 15 per tick: 7 x 15 = 105 >= 100, 34 x 15 = 510 >= 500, 74 x 15 = 1110 >= 1099.
  // A wait that is a multiple of 15 is reached exactly: the follow-up comes on that tick.
  const Case cases[] = {{.wait = 100, .tick = 7},   {.wait = 500, .tick = 34},
                        {.wait = 1099, .tick = 74}, {.wait = 105, .tick = 7},
                        {.wait = 510, .tick = 34},  {.wait = 1095, .tick = 73}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.wait);
    state.FollowUpPhrase = cp("Я тоже его слушаю.");
    state.DelayTicks = 0;
    // Each row restarts from an empty counter and an enabled FollowUp timer.
    host.setTimerEnabled(EngineTimer::FollowUp, true);
    for (int tick = 1; tick < row.tick; ++tick) {
      random.script({row.wait});
      engine.T13Timer();
    }
    EXPECT_TRUE(host.cpuLines().empty());
    // While still waiting, the T13 interval already equals the drawn wait.
    EXPECT_EQ(host.timerInterval(EngineTimer::FollowUp), row.wait);
    host.forget();
    random.script({row.wait});
    engine.T13Timer();
    // The speaking tick records the wait again before the cue and the line, then stops T13; the
    // counter is 0 again for the next row.
    EXPECT_EQ(host.events, (Events{"T13 wait " + std::to_string(row.wait), "cue MP CpuSound.wav",
                                   "cpu Я тоже его слушаю.", "T13 off"}));
    EXPECT_EQ(state.DelayTicks, 0);
    host.forget();
  }
}

TEST_F(RemarksTest, OnlyTheDelayedRemarkAvoidsRepeatingThePreviousReply) {
  // Each remark picks a line equal to the previous reply, ignoring case.
  write("AI.dat", {"Заголовок", "Кстати."});
  write("Begin.dat", {"Кстати."});
  const struct {
    const char* why;
    std::function<void()> remark;
    std::vector<int> draws;
    std::string spoken;
  } rows[] = {
      {.why = "the greeting is spoken as picked",
       .remark = [this] { engine.T10Timer(); },
       .draws = {1, 0},
       .spoken = "Кстати."},
      {.why = "the follow-up is spoken as it was given",
       .remark =
           [this] {
             state.FollowUpPhrase = cp("Кстати.");
             // 90 plus one step of 15 gives 105, at least the drawn wait of 100, so this single
             // tick speaks.
             state.DelayTicks = 90;
             engine.T13Timer();
           },
       .draws = {100},
       .spoken = "Кстати."},
      {.why = "the delayed remark gets an addition",
       .remark =
           [this] {
             // 500 makes this T9 tick the speaking one, and draw 1 picks Кстати. from AI.dat.
             state.DelayTicks = 500;
             engine.T9Timer();
           },
       .draws = {1, 0},
       .spoken = "Кстати.     Опять я за своё."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    state = {};
    // A lower-case copy of the line as the last reply tests that the repeat check ignores letter
    // case.
    state.LastCpuPhrase = cp("кстати.");
    host.forget();
    // Draws are scripted one by one in the order the remark consumes them.
    for (const int draw : row.draws) random.script({draw});
    row.remark();
    EXPECT_EQ(host.cpuLines(), Events{row.spoken});
  }
}

TEST_F(RemarksTest, AFollowUpClearedByALaterTurnIsNotSpokenAsAnEmptyLine) {
  write("Words.Dat", {"РОК^Рок - это здорово.|Я тоже его слушаю.;", "ПРИВЕТ^Здравствуй!;"});
  // Draws 2, 2 and 1 pick the reply; the last 1 is the follow-up's draw, and with 1 T13 is armed.
  say("Рок", {2, 2, 1, 1});
  EXPECT_TRUE(host.timerEnabled(EngineTimer::FollowUp));
  random.script({500});
  // The 500 draw is the wait; this tick counts 15 toward it and stays silent.
  engine.T13Timer();
  say("Привет", {2, 2, 1});
  host.forget();
  // After the Привет turn, whose reply has no follow-up, this tick finds no follow-up text: it
  // only switches T13 off and clears the counter, speaking nothing.
  engine.T13Timer();
  EXPECT_EQ(host.events, Events{"T13 off"});
  EXPECT_EQ(state.DelayTicks, 0);
}

}  // namespace
}  // namespace engine_testing
