// The command-state job (T1) as one table: the commands follow the input field, the dialogue
// view and panel 0 at every tick, T11 is armed while the input is empty with Speed Word on, and
// the input field asks for the focus.
#include "shell/command_state.h"

#include "tests/shell/shell_fixture.h"

namespace shell_testing {
namespace {

TEST(CommandStateTest, EveryRuleFollowsWhatTheControlsHoldAtThisTick) {
  const struct {
    const char* why;
    std::string input;
    int viewLines;
    bool speedWord;
    std::string panel0;  // UTF-8
    bool speak;          // Speak, EnRus and Talk
    bool undo;           // Cancel and N3
    bool t11Armed;
    bool f5;  // N23
  } cases[] = {
      {.why = "empty input, empty view, loading over",
       .input = "",
       .viewLines = 0,
       .speedWord = false,
       .panel0 = "Загрузка окончена",
       .speak = false,
       .undo = false,
       .t11Armed = false,
       .f5 = false},
      {.why = "one character enables the turn commands",
       .input = "д",
       .viewLines = 0,
       .speedWord = true,
       .panel0 = "[NONE]",
       .speak = true,
       .undo = false,
       .t11Armed = false,
       .f5 = false},
      {.why = "a line in the view enables undo",
       .input = "",
       .viewLines = 1,
       .speedWord = false,
       .panel0 = "",
       .speak = false,
       .undo = true,
       .t11Armed = false,
       .f5 = false},
      {.why = "empty input with Speed Word on arms T11",
       .input = "",
       .viewLines = 2,
       .speedWord = true,
       .panel0 = "Загрузка окончена",
       .speak = false,
       .undo = true,
       .t11Armed = true,
       .f5 = false},
      {.why = "a suggestion in panel 0 enables F5",
       .input = "прив",
       .viewLines = 1,
       .speedWord = true,
       .panel0 = "ПРИВЕТ",
       .speak = true,
       .undo = true,
       .t11Armed = false,
       .f5 = true},
      {.why = "the loading status is no suggestion",
       .input = "",
       .viewLines = 0,
       .speedWord = false,
       .panel0 = "Идёт загрузка подождите...",
       .speak = false,
       .undo = false,
       .t11Armed = false,
       .f5 = true},
  };
  testing_support::RecordingErrorBox box;
  toolkit::ErrorDispatch errors{box, "title"};
  toolkit::FakeClock clock{errors};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    toolkit::Edit Input;
    toolkit::Button Speak, EnRus, Talk, Cancel;
    toolkit::MenuItem N3{"N3"}, N24{"N24"}, N23{"N23"};
    toolkit::RichView RE1;
    toolkit::Timer T11{clock, "T11", 1, false};
    toolkit::StatusBar SB1;
    SB1.addPanel(130);
    // Every command starts in the opposite state, so each rule is seen to set it.
    for (toolkit::Button* b : {&Speak, &EnRus, &Talk, &Cancel}) b->setEnabled(!c.speak);
    Cancel.setEnabled(!c.undo);
    N3.setEnabled(!c.undo);
    N23.setEnabled(!c.f5);
    Input.setText(cp(c.input));
    for (int i = 0; i < c.viewLines; ++i) RE1.appendLine("x");
    N24.setChecked(c.speedWord);
    SB1.setPanelText(0, cp(c.panel0));
    shell::CommandState state{{Input, Speak, EnRus, Talk, Cancel, N3, RE1, N24, T11, SB1, N23}};
    const auto focusBefore = Input.focusRequests();

    state.T1Timer();
    for (toolkit::Button* b : {&Speak, &EnRus, &Talk}) EXPECT_EQ(b->enabled(), c.speak);
    EXPECT_EQ(Cancel.enabled(), c.undo);
    EXPECT_EQ(N3.enabled(), c.undo);
    EXPECT_EQ(T11.enabled(), c.t11Armed);
    EXPECT_EQ(N23.enabled(), c.f5);
    EXPECT_EQ(Input.focusRequests(), focusBefore + 1) << "the input asks for the focus";
  }
}

}  // namespace
}  // namespace shell_testing
