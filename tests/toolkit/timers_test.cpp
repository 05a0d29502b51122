// Timers on the fake clock, and where failures end: the error box with its full-stop rule, the
// windows drawn before a box covers them, and a timer job that keeps failing reported once.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/errors.h"
#include "tests/support/toolkit_fakes.h"
#include "toolkit/timer.h"

namespace {

// The members are built in declaration order. The box comes first, then the dispatch that shows
// into it, then the clock that routes timer failures through the dispatch.
class ClockTest : public testing::Test {
 protected:
  testing_support::RecordingErrorBox box;
  toolkit::ErrorDispatch errors{box, base::ru("Болтомир")};
  toolkit::FakeClock clock{errors};
  std::vector<std::string> fired;

  // Each firing appends the timer's name. The handler keeps a reference to the timer, so the timer
  // must outlive the ticks.
  void record(toolkit::Timer& timer) {
    timer.onTimer = [this, &timer] { fired.push_back(timer.name()); };
  }
};

// A tick is 16 ms. A 1 ms timer fires at every tick, but 1000 ms needs 63 ticks: 62×16 = 992 falls
// short and 63×16 = 1008 does not.
TEST_F(ClockTest, OneMillisecondFiresAtEveryTickAndASecondAfterSixtyThreeTicks) {
  toolkit::Timer fast(clock, "fast", 1, true), slow(clock, "slow", 1000, true);
  record(fast);
  record(slow);
  clock.advanceTicks(62);
  EXPECT_EQ(std::count(fired.begin(), fired.end(), "fast"), 62);
  EXPECT_EQ(std::count(fired.begin(), fired.end(), "slow"), 0);
  clock.advanceTicks(1);
  EXPECT_EQ(std::count(fired.begin(), fired.end(), "slow"), 1) << "63 ticks of 16 ms";
}

// Timers due on the same tick fire in the order they were made.
TEST_F(ClockTest, TimersFireInTheOrderTheyWereMade) {
  toolkit::Timer first(clock, "first", 1, true), second(clock, "second", 1, true);
  record(first);
  record(second);
  clock.advanceTicks();
  EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"}));
}

// A timer armed from inside a job waits for the next tick, even though it would already be due.
TEST_F(ClockTest, TimerArmedByAJobWaitsForTheNextTick) {
  toolkit::Timer armer(clock, "armer", 1, true), armed(clock, "armed", 1, false);
  armer.onTimer = [&] {
    fired.push_back("armer");
    armed.setEnabled(true);
    armer.setEnabled(false);
  };
  record(armed);
  clock.advanceTicks();
  EXPECT_EQ(fired, (std::vector<std::string>{"armer"}));
  clock.advanceTicks();
  EXPECT_EQ(fired, (std::vector<std::string>{"armer", "armed"}));
}

// 160 ms is 10 ticks. Setting 160 again keeps the count, so 5+5 ticks fire once. 320 ms is 20
// ticks counted from the change: 19 ticks give nothing and the 20th fires.
TEST_F(ClockTest, ChangingTheIntervalRestartsTheCountAndTheSameIntervalChangesNothing) {
  toolkit::Timer timer(clock, "t", 160, true);
  record(timer);
  clock.advanceTicks(5);
  timer.setInterval(160);
  clock.advanceTicks(5);
  EXPECT_EQ(fired.size(), 1u) << "the same interval keeps the count";
  clock.advanceTicks(5);
  timer.setInterval(320);
  clock.advanceTicks(19);
  EXPECT_EQ(fired.size(), 1u);
  clock.advanceTicks(1);
  EXPECT_EQ(fired.size(), 2u) << "a new interval counts from the change";
}

// Disarming drops the 9 ticks already counted. After re-arming, the timer needs its full 10 ticks
// again.
TEST_F(ClockTest, DisarmedTimerDoesNotFireAndArmingResetsItsCount) {
  toolkit::Timer timer(clock, "t", 160, true);
  record(timer);
  clock.advanceTicks(9);
  timer.setEnabled(false);
  clock.advanceTicks(20);
  EXPECT_TRUE(fired.empty());
  timer.setEnabled(true);
  clock.advanceTicks(9);
  EXPECT_TRUE(fired.empty());
  clock.advanceTicks(1);
  EXPECT_EQ(fired.size(), 1u);
}

// now() is in whole seconds, so 1000 ms of fake time moves it by one.
TEST_F(ClockTest, FakeClockMovesTheTimeOfDay) {
  const std::time_t start = clock.now();
  clock.advanceMs(1000);
  EXPECT_EQ(clock.now(), start + 1);
}

struct FullStopCase {
  const char* why;
  std::string message;
  std::string shown;
};

// The last byte is compared with '.' as unsigned: ')' is below it, '?' above it, and '.' equal to
// it, so no stop is added. An empty message stays empty.
TEST(ErrorBoxTextTest, FullStopAppendedWhenTheLastCharacterIsAboveTheFullStop) {
  const FullStopCase cases[] = {
      {.why = "a letter",
       .message = "Cannot open file Data base\\AI\\X.Dat",
       .shown = "Cannot open file Data base\\AI\\X.Dat."},
      {.why = "a closing bracket is below the full stop",
       .message = "List index out of bounds (3)",
       .shown = "List index out of bounds (3)"},
      {.why = "a full stop itself", .message = "Done.", .shown = "Done."},
      {.why = "a question mark is above", .message = "Why?", .shown = "Why?."},
      {.why = "a quote is below",
       .message = "'x' is not a valid integer value",
       .shown = "'x' is not a valid integer value."},
      {.why = "a Russian letter is above", .message = base::ru("файл"), .shown = base::ru("файл.")},
      {.why = "an empty message", .message = "", .shown = ""},
  };
  for (const auto& row : cases)
    EXPECT_EQ(toolkit::ErrorDispatch::boxText(row.message), row.shown) << row.why;
}

// An event's failure is shown each time, titled with the dispatch's title. The message ends in
// 't', so a full stop is added.
TEST_F(ClockTest, FailingEventIsShownEveryTimeWithTheApplicationTitle) {
  for (int i = 0; i < 2; ++i)
    errors.runEvent([] { throw base::cannotOpenFile("Data base\\AI\\Log.dat"); });
  ASSERT_EQ(box.shown.size(), 2u);
  EXPECT_EQ(box.shown[0].title, base::ru("Болтомир"));
  EXPECT_EQ(box.shown[0].message, "Cannot open file Data base\\AI\\Log.dat.");
}

// 50 failing ticks raise a single box, and the timer stays armed.
TEST_F(ClockTest, TimerJobFailingAtEveryTickIsReportedOnce) {
  toolkit::Timer job(clock, "job", 1, true);
  job.onTimer = [] { throw base::cannotOpenFile("Data base\\AI\\Pause.Dat"); };
  clock.advanceTicks(50);
  EXPECT_EQ(box.shown.size(), 1u);
  EXPECT_TRUE(job.enabled()) << "a failing job stays armed";
}

// The failures run first, second, then a success, then second, then a re-arm. Each of four causes
// a box: the first failure, a new message, the first failure after a success, and the first after
// re-arming.
TEST_F(ClockTest, TimerJobIsReportedAgainAfterASuccessANewMessageOrARearming) {
  toolkit::Timer job(clock, "job", 1, true);
  std::string failure = "first";
  job.onTimer = [&] {
    if (!failure.empty()) throw std::runtime_error(failure);
  };
  clock.advanceTicks(3);
  failure = "second";
  clock.advanceTicks(3);
  failure = "";
  clock.advanceTicks();
  failure = "second";
  clock.advanceTicks(3);
  job.setEnabled(false);
  job.setEnabled(true);
  clock.advanceTicks(3);
  std::vector<std::string> shown;
  for (const auto& s : box.shown) shown.push_back(s.message);
  EXPECT_EQ(shown, (std::vector<std::string>{"first.", "second.", "second.", "second."}));
}

// The draw hook runs just before each box: once for the event and once for the job's first
// failure. The job's repeats run neither.
TEST_F(ClockTest, TheWindowsAreDrawnBeforeEachBoxShownAndOnlyThen) {
  std::vector<std::string> steps;
  errors.setBeforeShowing([&steps] { steps.push_back("draw"); });
  box.onShow = [&steps] { steps.push_back("box"); };
  errors.runEvent([] { throw std::runtime_error("event"); });
  toolkit::Timer job(clock, "job", 1, true);
  job.onTimer = [] { throw std::runtime_error("job"); };
  clock.advanceTicks(3);
  EXPECT_EQ(steps, (std::vector<std::string>{"draw", "box", "draw", "box"}))
      << "a repeated failure of the job shows no box and draws nothing more";
}

// Repeats are tracked per timer, so two timers failing with the same message give one box each.
TEST_F(ClockTest, FailingJobsOfTwoTimersAreReportedEachOnce) {
  toolkit::Timer a(clock, "a", 1, true), b(clock, "b", 1, true);
  a.onTimer = b.onTimer = [] { throw std::runtime_error("same"); };
  clock.advanceTicks(5);
  EXPECT_EQ(box.shown.size(), 2u);
}

}  // namespace
