// The exit sequence on the fake clock: its ticks and geometry, the "Close.wav" cue from the tenth
// tick, the exit on the 80th, a count that survives a pause, and a failing exit that ends the
// sequence with one box while the program goes on.
#include "shell/exit_sequence.h"

#include <algorithm>
#include <filesystem>

#include "tests/shell/shell_fixture.h"

namespace shell_testing {
namespace {

using toolkit::Geometry;

// The exact path the player is opened with; closeCues() counts only "open " calls carrying it, so
// "play" calls and other cues do not count.
const std::string kClose = "Data base\\Sound\\Close.wav";

// Builds one exit sequence on its own window, timer and player, apart from the main window.
// Members are initialised in declaration order, so exitCommand exists before sequence takes a
// reference to it.
class ExitSequenceTest : public ShellTest {
 protected:
  ExitSequenceTest() {
    writeCues();
    writeAi("Log.dat", {});
    // Sound=YES lets the cues play; with it the close cue is heard from the tenth tick.
    ConfigFile.assignLines({"Program=Boltomir", "Version=2.56", "Shake=YES", "Sound=YES"});
    Log.add(cp("[12:00:00] USER:     Пока"));
    Self.setGeometry(kStart);
    Self.show();
    // Each T4 tick on the fake clock runs one step of the sequence. T4 starts armed, since the
    // tests advance the clock without enabling it.
    T4.onTimer = [this] { sequence.T4Timer(); };
  }

  /// Where the window stands after `ticks` ticks of the sequence.
  static Geometry after(int ticks) {
    // Each tick moves the window 3 left and 2 up and shrinks it by 10 in width and 8 in height.
    // For example, after(10) is {370, 280, 487, 281}.
    return {kStart.left - 3 * ticks, kStart.top - 2 * ticks, kStart.width - 10 * ticks,
            kStart.height - 8 * ticks};
  }
  int closeCues() const {
    return static_cast<int>(std::count(MP.calls.begin(), MP.calls.end(), "open " + kClose));
  }

  static constexpr Geometry kStart{400, 300, 587, 361};
  toolkit::Window Self;
  toolkit::LineList LBvrf, Log, ConfigFile;
  toolkit::Timer T4{clock, "T4", 1, true};
  shell::Settings config{ConfigFile};
  shell::SoundCues cues{config};
  shell::ExitCommand exitCommand{{LBvrf, Log, Self}, clock};
  shell::ExitSequence sequence{{Self, T4, MP}, exitCommand, cues};
};

// The cue counts show that every tick from the 10th to the 80th opens the cue: 79 − 9 = 70 at tick
// 79, and 71 once the exiting tick is included.
TEST_F(ExitSequenceTest, ShrinksEveryTickCuesFromTheTenthAndEndsTheProgramOnTheEightieth) {
  const struct {
    int tick;
    int closeCues;
    bool closed;
  } checkpoints[] = {
      {.tick = 1, .closeCues = 0, .closed = false},   {.tick = 9, .closeCues = 0, .closed = false},
      {.tick = 10, .closeCues = 1, .closed = false},  {.tick = 11, .closeCues = 2, .closed = false},
      {.tick = 79, .closeCues = 70, .closed = false}, {.tick = 80, .closeCues = 71, .closed = true},
  };
  for (const auto& at : checkpoints) {
    SCOPED_TRACE("tick " + std::to_string(at.tick));
    // The clock advances by the gap to the next checkpoint, so the checkpoints build on one run.
    // For example, going from tick 1 to tick 9 passes 8 ticks.
    clock.advanceTicks(at.tick - sequence.exitTicks());
    EXPECT_EQ(sequence.exitTicks(), at.tick);
    EXPECT_EQ(Self.geometry(), after(at.tick));
    EXPECT_EQ(closeCues(), at.closeCues);
    EXPECT_EQ(Self.closed(), at.closed);
  }
  EXPECT_FALSE(T4.enabled());
  EXPECT_EQ(folder.readLines("Data base/AI/Log.dat").at(1), "[12:00:00] USER:     Пока")
      << "the dialogue log reached Log.dat";
  EXPECT_TRUE(box.shown.empty());
}

// Eleven ticks give two cues, at ticks 10 and 11. Each cue reopens the file before playing it,
// rather than replaying the open one.
TEST_F(ExitSequenceTest, ThePlayerRestartsTheCueAtEveryTick) {
  clock.advanceTicks(11);
  EXPECT_EQ(MP.calls,
            (std::vector<std::string>{"open " + kClose, "play", "open " + kClose, "play"}));
}

// Disarming the timer for 100 ticks pauses the count at 30. The count then resumes: 30 + 1 + 48 =
// 79 ticks leaves the window open, and one more reaches the 80th.
TEST_F(ExitSequenceTest, ADisarmedSequenceKeepsItsCountAndItsPlace) {
  clock.advanceTicks(30);
  T4.setEnabled(false);
  clock.advanceTicks(100);
  EXPECT_EQ(Self.geometry(), after(30)) << "the window stays where the sequence left it";
  T4.setEnabled(true);
  clock.advanceTicks(1);
  EXPECT_EQ(sequence.exitTicks(), 31) << "ExitTicks is never reset";
  clock.advanceTicks(48);
  EXPECT_FALSE(Self.closed());
  clock.advanceTicks(1);
  EXPECT_TRUE(Self.closed()) << "the eightieth tick in all";
}

TEST_F(ExitSequenceTest, AFailingExitEndsTheSequenceWithOneBoxAndTheProgramGoesOn) {
  // Without Log.dat, the exit on tick 80 fails to open it. The sequence is disarmed, so the next
  // 50 ticks raise no second box and leave the window at after(79).
  std::filesystem::remove(folder.path() / "Data base/AI/Log.dat");
  clock.advanceTicks(80);
  EXPECT_EQ(shownMessages(), std::vector<std::string>{"Cannot open file Data base\\AI\\Log.dat."});
  EXPECT_FALSE(T4.enabled());
  EXPECT_FALSE(Self.closed());
  EXPECT_TRUE(Self.visible());
  EXPECT_EQ(Self.geometry(), after(79)) << "the failed tick moves nothing";
  clock.advanceTicks(50);
  EXPECT_EQ(box.shown.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "Data base/AI/Log.dat"));
}

TEST_F(ExitSequenceTest, AReadOnlyLogFileIsLeftAsItIsWithTheDesignedMessage) {
  const auto log = folder.path() / "Data base/AI/Log.dat";
  folder.writeBytes("Data base/AI/Log.dat", cp("запись\r\n"));
  // The file is read-only (0444). Its bytes and its mode must both come through the failed exit
  // unchanged.
  std::filesystem::permissions(log, std::filesystem::perms(0444));
  clock.advanceTicks(80);
  EXPECT_EQ(shownMessages(),
            std::vector<std::string>{"Cannot create file Data base\\AI\\Log.dat."});
  EXPECT_EQ(folder.readBytes("Data base/AI/Log.dat"), cp("запись\r\n"));
  EXPECT_EQ(std::filesystem::status(log).permissions(), std::filesystem::perms(0444));
  EXPECT_FALSE(Self.closed());
}

TEST_F(ExitSequenceTest, ALogFileHoldingANulByteIsNotCutThere) {
  // A NUL byte sits between two records. Writing the file back would drop the text after it, so
  // the exit refuses and the bytes stay as written.
  const std::string bytes = cp("запись\r\n") + std::string(1, '\0') + cp("старые записи\r\n");
  folder.writeBytes("Data base/AI/Log.dat", bytes);
  clock.advanceTicks(80);
  EXPECT_EQ(shownMessages(),
            std::vector<std::string>{
                "Cannot create file Data base\\AI\\Log.dat: it holds a NUL byte, and the text "
                "after that byte would be lost; the file is left as it is."});
  EXPECT_EQ(folder.readBytes("Data base/AI/Log.dat"), bytes);
  EXPECT_FALSE(Self.closed());
}

}  // namespace
}  // namespace shell_testing
