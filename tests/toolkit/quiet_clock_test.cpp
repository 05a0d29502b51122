// The quiet clock against the clock that ticks every 16 ms: the same window model of timers, the
// same keys typed at the same moments, and every job that is not polling runs at the same
// milliseconds with the same effect; polling jobs still see every change. Only the number of
// ticks differs.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "tests/support/toolkit_fakes.h"
#include "toolkit/timer.h"

namespace {

// A small window: a polling job mirrors the input into a button and may arm another timer, an
// idle count fires a remark on its third second, a remark arms a one-shot follow-up, a one-shot
// load runs at start, a 250 ms blink runs while armed, and a failing job is reported.
class Window {
 public:
  explicit Window(bool quiet) : quiet_(quiet) {
    T1.setPolling(true);
    T1.onTimer = [this] {
      speakEnabled = !input.empty();
      if (input == "go" && !T9.enabled()) T9.setEnabled(true);
      if (input.empty()) T9.setEnabled(false);
    };
    T2.onTimer = [this] {
      if (++idleSeconds == 3) {
        log("remark");
        T13.setEnabled(true);
        idleSeconds = 0;
      }
    };
    T3.onTimer = [this] {
      T3.setEnabled(false);
      log("load");
    };
    T9.onTimer = [this] {
      T9.setEnabled(false);
      log("delayed reply");
      blinks = 0;
      T4.setEnabled(true);
    };
    T4.onTimer = [this] {
      log("blink");
      if (++blinks == 4) T4.setEnabled(false);
    };
    T13.onTimer = [this] {
      T13.setEnabled(false);
      log("follow-up");
    };
  }

  /// A key or a click: the window's handler changes the input and resets the idle count.
  void type(const std::string& text) {
    clock.noteInput();
    input = text;
    idleSeconds = 0;
    if (text == "fail") T11.onTimer = [] { throw std::runtime_error("broken"); };
    if (text == "fail") T11.setEnabled(true);
    if (text == "mend") T11.setEnabled(false);
  }
  void advanceTicks(int ticks) {
    if (quiet_)
      clock.advanceTicksQuietly(ticks);
    else
      clock.advanceTicks(ticks);
  }
  unsigned long long ticks() const { return clock.tickCount(); }

  std::vector<std::string> events;
  bool speakEnabled = false;
  std::vector<std::string> shownErrors() const {
    std::vector<std::string> messages;
    for (const auto& shown : box.shown) messages.push_back(shown.message);
    return messages;
  }

 private:
  void log(const std::string& what) {
    events.push_back(std::to_string(clockMs()) + " " + what + (speakEnabled ? " +" : " -"));
  }
  long long clockMs() const { return clock.nowMs() - startMs_; }

  bool quiet_;
  testing_support::RecordingErrorBox box;
  toolkit::ErrorDispatch errors{box, base::ru("Болтомир")};
  toolkit::FakeClock clock{errors};
  const long long startMs_ = clock.nowMs();
  std::string input;
  int idleSeconds = 0;
  int blinks = 0;

 public:
  toolkit::Timer T1{clock, "T1", 1, true};
  toolkit::Timer T2{clock, "T2", 1000, true};
  toolkit::Timer T3{clock, "T3", 1, true};
  toolkit::Timer T9{clock, "T9", 1000, false};
  toolkit::Timer T4{clock, "T4", 250, false};
  toolkit::Timer T13{clock, "T13", 1, false};
  toolkit::Timer T11{clock, "T11", 1, false};
};

TEST(QuietClock, EveryJobRunsAtTheSameMomentAsWithATickEvery16Ms) {
  std::mt19937 random(17);
  for (int run = 0; run < 20; ++run) {
    Window everyTick(false);
    Window quiet(true);
    const std::vector<std::string> keys = {"", "g", "go", "", "fail", "mend", "x", ""};
    long long elapsedTicks = 0;
    for (int step = 0; step < 25; ++step) {
      const int wait = std::uniform_int_distribution<int>(0, 200)(random);
      for (Window* window : {&everyTick, &quiet}) window->advanceTicks(wait);
      elapsedTicks += wait;
      ASSERT_EQ(quiet.speakEnabled, everyTick.speakEnabled) << "after " << elapsedTicks;
      const std::string key = keys[random() % keys.size()];
      for (Window* window : {&everyTick, &quiet}) window->type(key);
    }
    for (Window* window : {&everyTick, &quiet}) window->advanceTicks(300);
    ASSERT_EQ(quiet.events, everyTick.events);
    EXPECT_GT(quiet.events.size(), 10u);
    EXPECT_EQ(quiet.shownErrors(), everyTick.shownErrors());
    EXPECT_LT(quiet.ticks(), everyTick.ticks()) << "the quiet clock sleeps between jobs";
  }
}

TEST(QuietClock, AnIdleWindowWakesForTheSecondCountAndTheTicksAfterAJobOnly) {
  Window quiet(true);
  quiet.advanceTicks(63);  // the load at start, and the first second
  const unsigned long long before = quiet.ticks();
  quiet.advanceTicks(625);  // ten seconds
  // Each second: the count's tick and the two settling ticks after it; after each of the three
  // remarks, two more settling ticks after the follow-up.
  EXPECT_EQ(quiet.ticks() - before, 10u * (1 + toolkit::Clock::kSettleTicks) + 3 * 1);
  EXPECT_EQ(quiet.events, (std::vector<std::string>{
                              "16 load -", "3024 remark -", "3040 follow-up -", "6048 remark -",
                              "6064 follow-up -", "9072 remark -", "9088 follow-up -"}));
}

}  // namespace
