// The editor of the exchange settings as the main window opens and closes it: what opening
// shows, the hand-made modal pattern, the period's conversion on "Хорошо", "Отмена", the trigger
// choice, the restore-defaults check mark, and every failure of the editor.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "inputaids/tform4.h"
#include "modes/tform2.h"
#include "modes/tform3.h"
#include "modes/tform5.h"
#include "tests/shell/shell_fixture.h"

namespace shell_testing {
namespace {

using Lines = std::vector<std::string>;

// Main-window fixture that also owns the four secondary forms and hands them to the main window,
// so the N38 command acts on form2, the editor these tests drive.
class ExchangeEditorTest : public MainWindowTest {
 protected:
  ExchangeEditorTest() {
    // Row 31 names a relative path that differs from the editor's designed first path D:\Txt.Dat,
    // so a test can tell whether a field was filled from the settings.
    writeSettings(settingsRows({{31, "Adres=Data base\\Talk.Dat"}}));
    writeAi("Words.Dat", {"ПРИВЕТ^Как дела?;", "КАК ДЕЛА^Привет!;"});
    // FormCreate runs inside the error dispatch so any failure becomes a shown box; the next line
    // requires none, which lets later shownMessages checks start from an empty box.
    errors.runEvent([this] { form.FormCreate(); });
    EXPECT_TRUE(box.shown.empty());
    form.attachForms(form2, form3, form4, form5);
  }

  void open() {
    // The click runs under the error dispatch, so a failure while opening is shown in the box
    // instead of escaping into the test, as the short-settings test relies on.
    errors.runEvent([this] { form.N38.click(); });
  }
  /// The user's typing in the period field (enabled by the timer trigger), then the focus moves
  /// to a button.
  void typePeriod(const std::string& text) {
    // The assertion stops the test if the field refused the text, so a test that forgot to pick
    // the timer trigger fails here and not at a later comparison.
    ASSERT_TRUE(form2.SpinEdit1.typeText(text));
    form2.SpinEdit1.focusLost();
  }
  bool editorOpen() const {
    // Open means the hand-made modal state, and all four must hold: the editor shown and enabled,
    // the main window disabled and T1 stopped.
    return form2.Self.visible() && form2.Self.enabled() && !form.Self.enabled() &&
           !form.T1.enabled();
  }
  bool editorClosed() const {
    // Closed is the reverse and also needs T1 enabled, whichever mode was on when the editor
    // opened.
    return !form2.Self.visible() && form.Self.enabled() && form.T1.enabled();
  }
  Lines settingsFile() const { return folder.readLines("Data base/ini/Config.ini"); }

  modes::TForm2 form2;
  modes::TForm3 form3{screen};
  inputaids::TForm4 form4{clock};
  modes::TForm5 form5{clock, screen};
};

TEST_F(ExchangeEditorTest, TheEditorIsAFixedWindowWithTheDesignedFieldsAtStart) {
  EXPECT_EQ(form2.Self.clientWidth(), 305);
  EXPECT_EQ(form2.Self.clientHeight(), 185);
  // The window is centred on the fixture's 1024 by 768 screen with integer division: (1024 - 305)
  // / 2 = 359 and (768 - 185) / 2 = 291.
  EXPECT_EQ(form2.Self.left(), (1024 - 305) / 2);
  EXPECT_EQ(form2.Self.top(), (768 - 185) / 2);
  EXPECT_FALSE(form2.Self.hasSystemMenu());
  EXPECT_FALSE(form2.Self.visible());
  EXPECT_EQ(form2.Edit1.text(), "D:\\Txt.Dat") << "not filled from row 31 at start";
  EXPECT_TRUE(form2.RB1.checked());
  EXPECT_FALSE(form2.RB2.checked());
  EXPECT_EQ(form2.SpinEdit1.text(), "1");
  EXPECT_FALSE(form2.SpinEdit1.enabled());
  // The caption is compared exactly, including the double space.
  EXPECT_EQ(utf8(form2.RB2.caption()), "По таймеру  каждые:");
  EXPECT_TRUE(form.N13.checked());
}

TEST_F(ExchangeEditorTest, OpeningShowsRow31AndAPeriodOfOneAndLeavesT6Running) {
  // The Cpu\Cpu mode is switched on first, so the test shows that opening does not stop T6 while
  // the exchange runs.
  form.Cpu31.click();
  // A period left in the field is replaced on opening, which always shows 1.
  form2.SpinEdit1.setText("5000");
  open();
  EXPECT_TRUE(box.shown.empty());
  EXPECT_EQ(form2.Edit1.text(), "Data base\\Talk.Dat");
  EXPECT_EQ(form2.SpinEdit1.text(), "1");
  EXPECT_TRUE(editorOpen());
  EXPECT_TRUE(form.T6.enabled());
}

TEST_F(ExchangeEditorTest, WithTheDeliveredSettingsOpeningTheEditorKeepsTheExchangeFile) {
  // Two copies talk through the editor's first path until one opens the editor, which then shows
  // row 31: the delivered row must name the same file, or the conversation moves to another.
  std::ifstream delivered(BOLTOMIR_SOURCE_DIR "/data/ini/Config.ini");
  ASSERT_TRUE(delivered);
  Lines rows;
  for (std::string row; std::getline(delivered, row);) rows.push_back(row);
  writeSettings(rows);
  errors.runEvent([this] { form.N2.click(); });  // a new dialogue reloads the settings
  // The editor has not been opened yet, so this is still its designed first path, and opening must
  // show the same text from the delivered row 31.
  const std::string startUpPath = form2.Edit1.text();
  open();
  EXPECT_TRUE(box.shown.empty());
  EXPECT_EQ(form2.Edit1.text(), startUpPath);
}

TEST_F(ExchangeEditorTest, ConfirmingStoresThePathAndConvertsThePeriodToMilliseconds) {
  const struct {
    const char* why;
    std::string typed;
    std::string after;
  } rows[] = {
      {.why = "ten seconds", .typed = "10", .after = "10000"},
      {.why = "beyond 36 seconds is the field's top", .typed = "40", .after = "36000"},
      {.why = "the top itself", .typed = "36000", .after = "36000"},
      {.why = "a number typed beyond the range", .typed = "99999", .after = "36000"},
      {.why = "no integer counts as one second", .typed = "abc", .after = "1000"},
  };
  // Each row reopens the editor, which resets the field to 1. Хорошо then multiplies the period by
  // 1000 and clamps the result to 36000: 10 gives 10000, and 40 gives 40000, which is shown as
  // 36000.
  for (const auto& row : rows) {
    open();
    form2.RB2.click();
    // The field is emptied, so the typed text becomes its whole content.
    form2.SpinEdit1.setText({});
    typePeriod(row.typed);
    form2.Edit1.typeText(cp("D:\\Разговор.Dat"));
    form2.Button1.click();
    EXPECT_EQ(form2.SpinEdit1.text(), row.after) << row.why;
    EXPECT_TRUE(editorClosed()) << row.why;
  }
  // Only the path is stored. After all rows the file differs from its start only in row 31, and no
  // period is saved.
  EXPECT_EQ(settingsFile(), settingsRows({{31, "Adres=D:\\Разговор.Dat"}}));
  EXPECT_TRUE(box.shown.empty());
}

TEST_F(ExchangeEditorTest, CancellingKeepsTheFieldsAndAPeriodLeftAsTypedIsMilliseconds) {
  // Talk.Dat is the path from row 31, so the later tick of T6 in the Cpu\Cpu mode has a phrase to
  // turn.
  folder.writeLines("Data base/Talk.Dat", {"Привет"});
  random.fallBackToLowest();
  open();
  form2.RB2.click();
  typePeriod("10");
  // Отмена stores nothing and leaves the typed 10 unconverted.
  form2.Button2.click();
  EXPECT_TRUE(editorClosed());
  EXPECT_EQ(form2.SpinEdit1.text(), "10");
  EXPECT_EQ(settingsFile(), settingsRows({{31, "Adres=Data base\\Talk.Dat"}}));

  form.Cpu31.click();
  // After cancelling, a tick of T6 takes the field's 10 as milliseconds, so the interval is 10 and
  // not 10000.
  form.T6.onTimer();
  EXPECT_EQ(form.T6.interval(), 10);

  open();
  EXPECT_EQ(form2.SpinEdit1.text(), "1") << "reopening shows 1 whatever was left";
  EXPECT_TRUE(form2.RB2.checked()) << "the trigger stays as chosen";
}

TEST_F(ExchangeEditorTest, WhileOpenTheTimerTriggerTakesThePeriodFieldAsMilliseconds) {
  folder.writeLines("Data base/Talk.Dat", {"Привет"});
  random.fallBackToLowest();
  // Every other job is stopped, so the log holds only the turns of T6.
  for (toolkit::Timer* timer :
       {&form.T12, &form.T2, &form.T3, &form.T5, &form.T7, &form.T8, &form.T10, &form.T11})
    timer->setEnabled(false);
  form.Cpu31.click();
  open();
  form2.RB2.click();
  clock.advanceTicks(3);
  // The opened editor shows 1, taken as 1 ms. Each of the three ticks makes one turn of two log
  // lines, USER and CPU, so the count is 3 × 2 = 6.
  EXPECT_EQ(form.Log.count(), 6u) << "a turn at every tick";
  EXPECT_EQ(form.T6.interval(), 1);
}

TEST_F(ExchangeEditorTest, EitherClosingArmsT1InBothModes) {
  form.Cpu31.click();
  // The Cpu\Cpu mode stops T1. Only the editor's closing re-arms it, and both buttons are checked.
  ASSERT_FALSE(form.T1.enabled());
  open();
  form2.Button2.click();
  EXPECT_TRUE(editorClosed()) << "Отмена in the Cpu\\Cpu mode";
  // T1 is disabled again, so the second close is seen to arm it on its own.
  form.T1.setEnabled(false);
  open();
  form2.Button1.click();
  EXPECT_TRUE(editorClosed()) << "Хорошо in the Cpu\\Cpu mode";
  EXPECT_TRUE(form.T6.enabled());
}

TEST_F(ExchangeEditorTest, AClosingByTheWindowSystemCancels) {
  open();
  form2.RB2.click();
  typePeriod("10");
  // The close handler must be set. Calling it acts like Отмена: 10 stays unconverted and row 31
  // keeps its old path.
  ASSERT_TRUE(form2.Self.onCloseRequest);
  form2.Self.onCloseRequest();
  EXPECT_TRUE(editorClosed());
  EXPECT_EQ(form2.SpinEdit1.text(), "10");
  EXPECT_EQ(settingsFile(), settingsRows({{31, "Adres=Data base\\Talk.Dat"}}));
}

TEST_F(ExchangeEditorTest, TheTriggerEnablesThePeriodFieldForTheTimerOnly) {
  form2.RB2.userClick();
  EXPECT_TRUE(form2.RB2.checked() && !form2.RB1.checked());
  // The period field follows the trigger: it is enabled for RB2 and disabled again for RB1.
  EXPECT_TRUE(form2.SpinEdit1.enabled());
  form2.RB1.userClick();
  EXPECT_TRUE(form2.RB1.checked() && !form2.RB2.checked());
  EXPECT_FALSE(form2.SpinEdit1.enabled());
}

TEST_F(ExchangeEditorTest, EveryActualChangeOfAFieldClearsTheRestoreDefaultsMark) {
  const struct {
    const char* why;
    void (*change)(modes::TForm2&);
    bool stillChecked;
  } rows[] = {
      {.why = "typing a path",
       .change = [](modes::TForm2& f) { f.Edit1.typeText("D:\\Other.Dat"); },
       .stillChecked = false},
      {.why = "typing a period",
       .change = [](modes::TForm2& f) { f.SpinEdit1.typeText("7"); },
       .stillChecked = false},
      {.why = "the arrows",
       .change =
           [](modes::TForm2& f) {
             f.SpinEdit1.setEnabled(true);
             f.SpinEdit1.stepUp();
           },
       .stillChecked = false},
      {.why = "the same path again is no change",
       .change = [](modes::TForm2& f) { f.Edit1.setText(f.Edit1.text()); },
       .stillChecked = true},
      {.why = "the same period again is no change",
       .change = [](modes::TForm2& f) { f.SpinEdit1.setValue(1); },
       .stillChecked = true},
      {.why = "choosing a trigger changes no field",
       .change = [](modes::TForm2& f) { f.RB2.click(); },
       .stillChecked = true},
  };
  // Each row starts from the designed values with the mark set, so only the row's change can clear
  // it. Setting a value equal to the current one counts as no change.
  for (const auto& row : rows) {
    form2.Edit1.setText("D:\\Txt.Dat");
    form2.SpinEdit1.setText("1");
    form2.SpinEdit1.setEnabled(true);
    form.N13.setChecked(true);
    row.change(form2);
    EXPECT_EQ(form.N13.checked(), row.stillChecked) << row.why;
  }
}

TEST_F(ExchangeEditorTest, RestoringTheLookSetsThePathAndPeriodAndKeepsItsMark) {
  form2.Edit1.setText("D:\\Other.Dat");
  form2.SpinEdit1.setText("7");
  form.N6.click();  // any other look command clears the mark
  ASSERT_FALSE(form.N13.checked());
  form.N13.click();
  // The restore sets D:\Data base\Txt.Dat and 1000, which are not the designed start values
  // D:\Txt.Dat and 1.
  EXPECT_EQ(form2.Edit1.text(), "D:\\Data base\\Txt.Dat");
  EXPECT_EQ(form2.SpinEdit1.value(), 1000);
  EXPECT_TRUE(form.N13.checked()) << "the restore's own changes of the fields do not count";
  EXPECT_EQ(settingsFile(), settingsRows({{31, "Adres=Data base\\Talk.Dat"}}))
      << "nothing is stored";
}

TEST_F(ExchangeEditorTest, ASettingsFileThatCannotBeWrittenKeepsTheEditorOpen) {
  open();
  form2.RB2.click();
  typePeriod("10");
  form2.Edit1.setText("D:\\New.Dat");
  const auto path = folder.path() / "Data base/ini/Config.ini";
  std::filesystem::remove(path);
  // A folder with the settings file's name makes writing the file fail.
  std::filesystem::create_directory(path);
  // The click runs under the dispatch, so the failure is shown and Хорошо's later steps are
  // skipped: the period stays 10 and the modal state stays on.
  errors.runEvent([this] { form2.Button1.click(); });
  EXPECT_EQ(shownMessages(), (Lines{"Cannot create file Data base\\ini\\Config.ini."}));
  EXPECT_TRUE(editorOpen());
  EXPECT_EQ(form2.SpinEdit1.text(), "10") << "not converted";
  EXPECT_EQ(utf8(form.ConfigFile.get(30)), "Adres=D:\\New.Dat") << "the list holds the new path";
}

TEST_F(ExchangeEditorTest, TooFewSettingsRowsKeepTheEditorShut) {
  std::vector<std::string> rows = settingsRows();
  // With twenty rows there is no row 31 (index 30), so reading it while opening fails with that
  // index in the message.
  rows.resize(20);
  writeSettings(rows);
  // Config is reloaded, so opening reads the short file and not the rows loaded at start.
  form.Config.Load();
  open();
  EXPECT_EQ(shownMessages(), (Lines{"List index out of bounds (30)"}));
  // The failure comes before the modal steps, so the main window and T1 stay as they were.
  EXPECT_FALSE(form2.Self.visible());
  EXPECT_TRUE(form.Self.enabled());
  EXPECT_TRUE(form.T1.enabled());
}

TEST_F(ExchangeEditorTest, AnEmptyPathIsStoredInItsOwnRow) {
  open();
  form2.Edit1.setText({});
  form2.Button1.click();
  const Lines file = settingsFile();
  // An empty path still keeps its own row: the file has 31 rows and the last is the bare key.
  ASSERT_EQ(file.size(), 31u);
  EXPECT_EQ(file[30], "Adres=");
}

}  // namespace
}  // namespace shell_testing
