// The quiet clock on the whole main window, its jobs run by the clock as in the program: once
// the start-up jobs are done and nothing can change, the clock may pass many ticks as one; while
// the input field holds text the input scan keeps it at every tick, and a shake switched off by
// the settings, armed but idle, does not keep it awake.
#include "base/random_source.h"
#include "tests/shell/shell_fixture.h"

namespace shell_testing {
namespace {

class QuietWindowTest : public ShellTest {
 protected:
  void writeKnowledgeBase() const {
    writeAi("Words.Dat", {"ПРИВЕТ^Привет!;"});
    for (const char* name : {"AI.dat", "Begin.dat", "CPUpvt.dat", "BigString.Dat", "Pause.Dat",
                             "Povtor.Dat", "W1.Dat", "W2.Dat", "X.Dat"})
      writeAi(name, {"Заголовок", "Строка"});
  }
};

TEST_F(QuietWindowTest, TheClockGoesQuietOnlyWhenNoJobHasWorkAtEveryTick) {
  const struct {
    const char* why;
    const char* shakeRow;
    const char* input;
    bool quiet;
  } cases[] = {
      {.why = "nothing typed: quiet", .shakeRow = "Shake=YES", .input = "", .quiet = true},
      {.why = "text in the field: the scan looks at a character a tick",
       .shakeRow = "Shake=YES",
       .input = "abc",
       .quiet = false},
      {.why = "the shake switched off waits armed, quietly",
       .shakeRow = "Shake=NO",
       .input = "",
       .quiet = true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    writeKnowledgeBase();
    writeSettings(settingsRows({{3, c.shakeRow}, {4, "Sound=NO"}}));
    base::ClockSeededRandom draws;  // the idle remark and the shake need real draws
    shell::TForm1 window{{clock, screen, MP, MP2, draws, application, dialogs}};
    errors.runEvent([&window] { window.FormCreate(); });
    // The small windows as the program makes them: their own jobs run from their creation.
    modes::TForm2 editor;
    modes::TForm3 about{screen};
    inputaids::TForm4 keyboard{clock};
    modes::TForm5 name{clock, screen};
    window.attachForms(editor, about, keyboard, name);
    clock.advanceTicks(70);  // the start-up jobs, the statistics after a second included
    ASSERT_TRUE(box.shown.empty()) << shownMessages().front();
    window.Input.setText(cp(c.input));
    clock.advanceTicks(3);
    EXPECT_EQ(clock.ticksUntilDue() > 1, c.quiet) << clock.ticksUntilDue();
  }
}

}  // namespace
}  // namespace shell_testing
