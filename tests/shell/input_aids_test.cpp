// The input aids as the main window wires them: the key hook installed as creation's last step,
// Ctrl+S on its separator item, E/R feeding the input scan, Speed Word's completion carried into
// the virtual keyboard.
#include "inputaids/virtual_keyboard.h"
#include "modes/speed_word.h"
#include "tests/shell/shell_fixture.h"

namespace shell_testing {
namespace {

class InputAidsTest : public MainWindowTest {
 protected:
  // Only Words.dat is written here; each test writes the settings itself or, in the first test,
  // leaves them missing.
  InputAidsTest() { writeAi("Words.dat", {"ПРИВЕТ^Привет!;"}); }
  void create() {
    // runEvent turns a failure during creation into a shown box, which is how the first test sees
    // that creation failed.
    errors.runEvent([this] { form.FormCreate(); });
  }
};

// The hook depends on creation finishing. The first creation stops at the missing settings file
// and installs no hook; after the settings are written, creating again installs it.
TEST_F(InputAidsTest, TheKeyHookIsInstalledOnlyWhenCreationRunsToItsEnd) {
  create();
  ASSERT_FALSE(shownMessages().empty());
  EXPECT_FALSE(application.hasMessageHook()) << "creation failed without its settings file";
  writeSettings(settingsRows());
  create();
  EXPECT_TRUE(application.hasMessageHook()) << testing::PrintToString(shownMessages());
  // The hook only looks at keys: hookMessage returns false, so every key still reaches its normal
  // handler.
  EXPECT_FALSE(application.hookMessage({"Down"})) << "a key is never taken";
}

TEST_F(InputAidsTest, CtrlSConvertsTheLayoutThroughItsSeparatorItem) {
  writeSettings(settingsRows());
  create();
  EXPECT_TRUE(form.N36.isSeparator());
  // "Ghbdtn" is "Привет" typed on the same keys in the Latin layout.
  form.Input.setText("Ghbdtn");
  EXPECT_TRUE(form.MainMenu.pressShortcut("Ctrl+S"));
  EXPECT_EQ(utf8(form.Input.text()), "Привет");
}

TEST_F(InputAidsTest, ADollarConvertedToASemicolonIsThrownAwayByTheScan) {
  writeSettings(settingsRows());
  create();
  // The layout switch turns "$" into ";". One tick of T5 then empties the field, and RE1 stays
  // disabled.
  form.Input.setText("$");
  form.EnRus.click();
  ASSERT_EQ(form.Input.text(), ";");
  form.T5.onTimer();
  EXPECT_EQ(form.Input.text(), "");
  EXPECT_FALSE(form.RE1.enabled());
}

TEST_F(InputAidsTest, TheKeyboardCarriesTheCompletionShownWhenItOpened) {
  writeSettings(settingsRows());
  writeCues();
  folder.writeLines("Data base/AI/dictionary.dat", {"привет", "пример"});
  create();
  modes::TForm2 editor;
  modes::TForm3 about(screen);
  inputaids::TForm4 keyboard(clock);
  modes::TForm5 name(clock, screen);
  form.attachForms(editor, about, keyboard, name);

  // After one T11 tick, "пр" shows the completion "привет". Opening the keyboard carries the
  // untyped rest "ивет", so the keyboard's "Р" is inserted before it: "пр" + "р" + "ивет" gives
  // "прривет".
  form.N24.click();
  form.Input.setText(cp("пр"));
  form.T11.onTimer();
  ASSERT_EQ(utf8(form.SB1.panelText(0)), "привет");
  form.N22.click();
  EXPECT_EQ(utf8(form.Talk.caption()), "ивет");
  EXPECT_FALSE(form.Self.enabled());
  EXPECT_TRUE(keyboard.Self.visible());
  keyboard.SB46.click();  // Р
  keyboard.N3.click();
  EXPECT_EQ(utf8(form.Input.text()), "прривет");
  keyboard.N2.click();
  EXPECT_TRUE(form.Self.enabled());
  EXPECT_TRUE(form.T1.enabled());
}

}  // namespace
}  // namespace shell_testing
