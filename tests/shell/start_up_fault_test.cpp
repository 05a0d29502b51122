// Start-up on the whole main window, its jobs run by the clock as in the program: when the
// knowledge base cannot be loaded, the shake that runs later in the same tick must not give the
// input field back, so no turn can start without a knowledge base.
#include "tests/shell/shell_fixture.h"

namespace shell_testing {
namespace {

class StartUpOnTheWholeWindowTest : public ShellTest {
 protected:
  /// The shake's draws: 125 jumps, each to 100,100.
  void scriptShake() {
    random.script({125});
    for (int i = 0; i < 2 * 125; ++i) random.script({100});
  }
};

TEST_F(StartUpOnTheWholeWindowTest, TheInputStaysClosedAfterTheShakeOnlyWhenLoadingFailed) {
  const struct {
    const char* why;
    bool knowledgeBase;
    bool inputClosed;
  } cases[] = {
      {.why = "Words.Dat missing: no typing, no turn", .knowledgeBase = false, .inputClosed = true},
      {.why = "Words.Dat there: the shake gives the input back",
       .knowledgeBase = true,
       .inputClosed = false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    box.shown.clear();
    // One window at a time on the clock, each made as the program makes it.
    shell::TForm1 window{{clock, screen, MP, MP2, random, application, dialogs}};
    if (c.knowledgeBase) {
      writeAi("Words.Dat", {"ПРИВЕТ^Привет!;"});
      writeSettings(settingsRows({{4, "Sound=NO"}}));
    }
    errors.runEvent([&window] { window.FormCreate(); });
    scriptShake();
    window.T10.setEnabled(false);  // the greeting is not what this test is about
    clock.advanceTicks(1);         // the header, the command state, the loading job, then the shake
    EXPECT_FALSE(window.T7.enabled()) << "the shake ran";
    window.T10.setEnabled(false);  // armed again by the shake
    clock.advanceTicks(1);         // the command state follows

    EXPECT_EQ(window.Input.readOnly(), c.inputClosed);
    EXPECT_EQ(window.Input.typeText(cp("д")), !c.inputClosed);
    window.T1.onTimer();
    EXPECT_EQ(window.Speak.enabled(), !c.inputClosed);
    if (!c.knowledgeBase) {
      EXPECT_FALSE(window.Self.pressEnter()) << "Enter starts no turn";
      ASSERT_FALSE(box.shown.empty());
      for (const std::string& message : shownMessages())
        EXPECT_EQ(message.rfind("Cannot open file Data base\\AI\\Words.", 0), 0u) << message;
    }
    EXPECT_EQ(utf8(window.SB1.panelText(0)),
              c.knowledgeBase ? "Загрузка окончена" : "Идёт загрузка подождите...")
        << "with Speed Word off the loading status is what the start leaves in panel 0";
  }
}

}  // namespace
}  // namespace shell_testing
