// The colour and font commands of "&Настройки": each dialog preset with its current value, each
// confirmed and cancelled, with and without a selection in the dialogue view; the check mark of
// the restore item; the restore itself; and what the look never touches (the settings file, a new
// dialogue, lines already shown).
#include "shell/appearance.h"

#include <functional>
#include <variant>

#include "shell/transcript.h"
#include "tests/shell/shell_fixture.h"

namespace shell_testing {
namespace {

using toolkit::Color;
using toolkit::Font;
using toolkit::FontStyle;
using toolkit::kBlack;
using toolkit::kSilver;
using toolkit::TextStyle;

// Only the fact that these three values differ from each other and from kBlack and kSilver matters
// to the checks below.
constexpr Color kRed = 0x0000FF;
constexpr Color kBlue = 0xFF0000;
constexpr Color kGreen = 0x008000;

// Each test starts after FormCreate has run with a one-entry Words.dat and the fixture's settings
// rows, and with the restore item N13 checked.
class AppearanceTest : public MainWindowTest {
 protected:
  AppearanceTest() {
    writeAi("Words.dat", {"ПРИВЕТ^Привет!;"});
    writeSettings(settingsRows());
    errors.runEvent([this] { form.FormCreate(); });
    EXPECT_TRUE(form.N13.checked()) << "the mark is set at start";
  }
  // Every dialog the test opens must have a scripted answer, and every scripted answer must be
  // used.
  void TearDown() override {
    EXPECT_EQ(dialogs.unscripted, 0) << "a dialog was shown that the test did not answer";
    EXPECT_TRUE(dialogs.answers.empty()) << "a scripted answer was not asked for";
    MainWindowTest::TearDown();
  }
  // The click runs inside errors.runEvent, as an event of the form would.
  void click(toolkit::MenuItem& item) {
    errors.runEvent([&item] { item.userClick(); });
  }
  /// Two lines, the user's then the bot's, and the user selects "ет" of the first to "Зд" of
  /// the second.
  void showTwoLinesAndSelectAcross() {
    form.transcript().ShowUserLine(cp("Привет"));
    form.transcript().ShowCpuLine(cp("Здравствуй"));
    // The positions are {line, column}: "ет" begins at column 4 of "Привет", and "Зд" ends at
    // column 2 of the second line.
    form.RE1.setSelection({0, 4}, {1, 2});
  }
  const std::vector<toolkit::RichView::Stretch>& stretches(std::size_t line) const {
    return form.RE1.lines().at(line).stretches;
  }
};

// ---- colours

struct ColourCase {
  // Member pointers let one loop drive each colour command: item is clicked, dialog is preset and
  // confirmed, and setting reads back the value that command changes.
  const char* why;
  toolkit::MenuItem shell::TForm1::*item;
  toolkit::ColorDialog shell::TForm1::*dialog;
  std::function<Color(const shell::TForm1&)> setting;
};

// For the two line colours, the setting is read from the dialog itself, ColorDialog2 or
// ColorDialog3, rather than from a control on the form.
const ColourCase kColourCases[] = {
    {.why = "main window background",
     .item = &shell::TForm1::N6,
     .dialog = &shell::TForm1::ColorDialog1,
     .setting = [](const shell::TForm1& f) { return f.Self.color(); }},
    {.why = "dialogue view background",
     .item = &shell::TForm1::N21,
     .dialog = &shell::TForm1::ColorDialog1,
     .setting = [](const shell::TForm1& f) { return f.RE1.color(); }},
    {.why = "input field background",
     .item = &shell::TForm1::N16,
     .dialog = &shell::TForm1::ColorDialog1,
     .setting = [](const shell::TForm1& f) { return f.Input.color(); }},
    {.why = "input text colour",
     .item = &shell::TForm1::Mystring2,
     .dialog = &shell::TForm1::ColorDialog1,
     .setting = [](const shell::TForm1& f) { return f.Input.font().color; }},
    {.why = "colour of the user's lines",
     .item = &shell::TForm1::User1,
     .dialog = &shell::TForm1::ColorDialog2,
     .setting = [](const shell::TForm1& f) { return f.ColorDialog2.color(); }},
    {.why = "colour of the bot's lines",
     .item = &shell::TForm1::Cpu1,
     .dialog = &shell::TForm1::ColorDialog3,
     .setting = [](const shell::TForm1& f) { return f.ColorDialog3.color(); }},
};

TEST_F(AppearanceTest, EachColourAndFontCommandOpensItsOwnDialog) {
  const struct {
    const char* why;
    toolkit::MenuItem& item;
    std::vector<const void*> dialogs;
  } rows[] = {
      {"main window background", form.N6, {&form.ColorDialog1}},
      {"dialogue view background", form.N21, {&form.ColorDialog1}},
      {"input field background", form.N16, {&form.ColorDialog1}},
      {"button captions, one dialog a button",
       form.N9,
       {&form.ColorDialog1, &form.ColorDialog1, &form.ColorDialog1}},
      {"input text colour", form.Mystring2, {&form.ColorDialog1}},
      {"colour of the user's lines", form.User1, {&form.ColorDialog2}},
      {"colour of the bot's lines", form.Cpu1, {&form.ColorDialog3}},
      {"font of the user's lines", form.User2, {&form.FontDialog1}},
      {"font of the bot's lines", form.Cpu2, {&form.FontDialog2}},
      {"font of the input field", form.Mystring1, {&form.FontDialog3}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    dialogs.shownDialogs.clear();
    // One cancel is scripted per expected dialog; N9 opens ColorDialog1 three times, once for each
    // button.
    for (std::size_t i = 0; i < row.dialogs.size(); ++i) dialogs.cancel();
    click(row.item);
    EXPECT_EQ(dialogs.shownDialogs, row.dialogs);
  }
  dialogs.presets.clear();
}

TEST_F(AppearanceTest, EachColourCommandSetsItsSettingOnlyWhenConfirmedAndAlwaysClearsTheMark) {
  for (const ColourCase& c : kColourCases) {
    SCOPED_TRACE(c.why);
    (form.*c.dialog).setColor(kGreen);
    const Color before = c.setting(form);
    form.N13.setChecked(true);
    // A cancel must leave the setting as it was but still clear the N13 mark.
    dialogs.cancel();
    click(form.*c.item);
    EXPECT_EQ(c.setting(form), before) << "cancelled";
    EXPECT_FALSE(form.N13.checked()) << "cancelled";
    ASSERT_EQ(dialogs.presets.size(), 1u);
    EXPECT_EQ(std::get<Color>(dialogs.presets[0]), kGreen) << "preset with its current value";

    form.N13.setChecked(true);
    dialogs.confirm(kRed);
    click(form.*c.item);
    EXPECT_EQ(c.setting(form), kRed) << "confirmed";
    EXPECT_EQ((form.*c.dialog).color(), kRed) << "the dialog keeps the choice";
    EXPECT_FALSE(form.N13.checked()) << "confirmed";
    dialogs.presets.clear();
  }
}

TEST_F(AppearanceTest, ButtonCaptionColoursComeFromThreeDialogsEachConfirmedOrCancelledAlone) {
  const struct {
    const char* why;
    std::vector<std::optional<Color>> answers;  // nothing = cancel
    Color speak, cancel, enRus;
  } cases[] = {
      {.why = "all three confirmed, in the order Сказать, <, E/R",
       .answers = {kRed, kGreen, kBlue},
       .speak = kRed,
       .cancel = kGreen,
       .enRus = kBlue},
      {.why = "a cancelled second dialog does not skip the third",
       .answers = {kRed, std::nullopt, kBlue},
       .speak = kRed,
       .cancel = kBlack,
       .enRus = kBlue},
      {.why = "all three cancelled leave the captions",
       .answers = {std::nullopt, std::nullopt, std::nullopt},
       .speak = kBlack,
       .cancel = kBlack,
       .enRus = kBlack},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Each case starts with all captions black, so a cancelled dialog shows up as a caption still
    // black.
    for (toolkit::Button* b : {&form.Speak, &form.Cancel, &form.EnRus}) b->setFontColor(kBlack);
    form.N13.setChecked(true);
    // Answers are used in the order the dialogs are asked: Сказать, then <, then E/R.
    for (const auto& answer : c.answers) answer ? dialogs.confirm(*answer) : dialogs.cancel();
    click(form.N9);
    EXPECT_EQ(form.Speak.fontColor(), c.speak);
    EXPECT_EQ(form.Cancel.fontColor(), c.cancel);
    EXPECT_EQ(form.EnRus.fontColor(), c.enRus);
    EXPECT_FALSE(form.N13.checked());
  }
}

TEST_F(AppearanceTest, ALineColourRecoloursTheSelectionAtOnceAndLaterLinesOnly) {
  showTwoLinesAndSelectAcross();
  const TextStyle userStyle = form.RE1.lines()[0].style;
  dialogs.confirm(kRed);
  // Cpu1, the bot's colour, also recolours the selected columns 4..6 of the user's first line and
  // the selected start of the second line.
  click(form.Cpu1);
  TextStyle red = userStyle;
  red.color = kRed;
  EXPECT_EQ(stretches(0), (std::vector<toolkit::RichView::Stretch>{{0, 4, userStyle}, {4, 6, red}}))
      << "the selected end of the first line, whichever speaker wrote it";
  EXPECT_EQ(stretches(1)[0].style.color, kRed);
  EXPECT_EQ(stretches(1)[1].style.color, kBlack) << "the rest of the second line keeps its look";

  // With the selection cleared, a new colour changes only lines shown afterwards.
  form.RE1.clearSelection();
  dialogs.confirm(kBlue);
  click(form.User1);
  EXPECT_EQ(stretches(0)[0].style.color, kBlack) << "no selection: nothing visible changes";
  form.transcript().ShowUserLine(cp("Ещё"));
  EXPECT_EQ(form.RE1.lines().back().style.color, kBlue) << "the next user line";
}

TEST_F(AppearanceTest, AFontCommandGivesTheNameWhenConfirmedAndTheSizeAndStyleEitherWay) {
  const Font userFont{"Courier New", 12, FontStyle::Italic, kBlack};
  const struct {
    const char* why;
    bool confirm;
    bool select;
    TextStyle selected;  // the style of "ет" of the first line afterwards
  } cases[] = {
      {.why = "confirmed with a selection",
       .confirm = true,
       .select = true,
       .selected = {kBlack, "Courier New", 12, FontStyle::Italic}},
      {.why = "cancelled with a selection: the dialog's size and style, not its name",
       .confirm = false,
       .select = true,
       .selected = {kBlack, "MS Sans Serif", 14, FontStyle::Bold}},
      {.why = "cancelled without a selection: nothing visible changes",
       .confirm = false,
       .select = false,
       .selected = {kBlack, "MS Sans Serif", 8, FontStyle::Regular}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    form.RE1.clear();
    // The dialog is reset before the line is shown, so each case starts from the same
    // default-styled line.
    form.FontDialog1.setFont({});
    form.transcript().ShowUserLine(cp("Привет"));
    // The dialog then holds Arial 14 Bold, so a cancel applies size 14 and Bold to the selection
    // but keeps the name MS Sans Serif.
    form.FontDialog1.setFont({"Arial", 14, FontStyle::Bold, kBlack});
    if (c.select) form.RE1.setSelection({0, 4}, {0, 6});
    form.N13.setChecked(true);
    c.confirm ? dialogs.confirm(userFont) : dialogs.cancel();
    click(form.User2);
    EXPECT_EQ(stretches(0).back().style, c.selected);
    EXPECT_EQ(stretches(0).front().style, TextStyle{}) << "the unselected start";
    EXPECT_FALSE(form.N13.checked());
    // Only a confirm changes the dialog's font name; after a cancel it keeps Arial.
    EXPECT_EQ(form.FontDialog1.font().name, c.confirm ? "Courier New" : "Arial");
  }
}

TEST_F(AppearanceTest, TheInputFontTakesAConfirmedNameAndTheDialogsStyleButNeverItsSize) {
  form.FontDialog3.setFont({"MS Sans Serif", 8, FontStyle::Italic, kBlack});
  dialogs.cancel();
  // Even cancelled, the input field takes the dialog's italic style; its name and size 8 stay as
  // they were.
  click(form.Mystring1);
  EXPECT_EQ(form.Input.font(), (Font{"MS Sans Serif", 8, FontStyle::Italic, kBlack}))
      << "cancelled: the style all the same";
  EXPECT_EQ(std::get<Font>(dialogs.presets.at(0)).style, FontStyle::Italic);

  // A confirm gives the name Courier New and Bold, and the size stays 8.
  dialogs.confirm(Font{"Courier New", 8, FontStyle::Bold, kBlack});
  click(form.Mystring1);
  EXPECT_EQ(form.Input.font(), (Font{"Courier New", 8, FontStyle::Bold, kBlack}));
  EXPECT_FALSE(form.N13.checked());
  EXPECT_EQ(form.FontDialog3.onlySize(), 8) << "the input font dialog offers the size 8 only";
}

TEST_F(AppearanceTest, RestoreBringsBackTheBuiltInLookAndTheEditorFieldsAndKeepsItsMark) {
  std::string edit1 = "C:\\other.txt";
  int spinEdit1 = 50;
  // The editor's fields clear the mark whenever they change, as their change handlers do.
  form.appearance().editor.setEdit1 = [&](const std::string& path) {
    if (path != edit1) form.N13.setChecked(false);
    edit1 = path;
  };
  form.appearance().editor.setSpinEdit1 = [&](int period) {
    if (period != spinEdit1) form.N13.setChecked(false);
    spinEdit1 = period;
  };
  // Every part of the look is moved away from its built-in value and the mark is cleared, so each
  // check after the click shows restore brought that part back.
  form.Self.setColor(kRed);
  form.RE1.setColor(kRed);
  form.Input.setColor(kRed);
  form.Input.setFont({"Courier New", 10, FontStyle::Italic, kRed});
  for (toolkit::Button* b : {&form.Speak, &form.Cancel, &form.EnRus}) b->setFontColor(kRed);
  for (toolkit::ColorDialog* d : {&form.ColorDialog1, &form.ColorDialog2, &form.ColorDialog3})
    d->setColor(kRed);
  form.FontDialog1.setFont({"Arial", 12, FontStyle::Bold, kBlack});
  form.FontDialog2.setFont({"Arial", 14, FontStyle::Italic, kBlack});
  form.FontDialog3.setFont({"Arial", 8, FontStyle::BoldItalic, kBlack});
  form.N13.setChecked(false);

  click(form.N13);
  EXPECT_TRUE(form.N13.checked());
  EXPECT_EQ(form.Self.color(), kSilver);
  EXPECT_EQ(form.RE1.color(), kSilver);
  EXPECT_EQ(form.Input.color(), kSilver);
  // The input font keeps its name and size, Courier New 10, and only becomes bold and black.
  EXPECT_EQ(form.Input.font(), (Font{"Courier New", 10, FontStyle::Bold, kBlack}))
      << "the name and size stay; bold black";
  for (toolkit::Button* b : {&form.Speak, &form.Cancel, &form.EnRus})
    EXPECT_EQ(b->fontColor(), kBlack) << b->caption();
  for (toolkit::ColorDialog* d : {&form.ColorDialog1, &form.ColorDialog2, &form.ColorDialog3})
    EXPECT_EQ(d->color(), kBlack);
  EXPECT_EQ(form.FontDialog1.font(), (Font{"MS Sans Serif", 8, FontStyle::Regular, kBlack}));
  EXPECT_EQ(form.FontDialog2.font(), (Font{"MS Sans Serif", 8, FontStyle::Regular, kBlack}));
  // FontDialog3 gets back its name and size but keeps BoldItalic.
  EXPECT_EQ(form.FontDialog3.font(), (Font{"MS Sans Serif", 8, FontStyle::BoldItalic, kBlack}))
      << "its style unchanged";
  EXPECT_EQ(edit1, "D:\\Data base\\Txt.Dat");
  EXPECT_EQ(spinEdit1, 1000);

  // Lines shown after restore, from either speaker, take the default MS Sans Serif 8 Regular
  // black.
  form.transcript().ShowUserLine(cp("Привет"));
  form.transcript().ShowCpuLine(cp("Здравствуй"));
  for (const auto& line : form.RE1.lines())
    EXPECT_EQ(line.style, (TextStyle{kBlack, "MS Sans Serif", 8, FontStyle::Regular}));
}

TEST_F(AppearanceTest, TheLookIsNeverWrittenToTheSettingsAndOutlivesANewDialogue) {
  // The settings file is read before any change so it can be compared at the end.
  const auto settingsBefore = folder.readLines("Data base/ini/Config.ini");
  dialogs.confirm(kRed);
  click(form.N6);
  dialogs.confirm(kGreen);
  click(form.User1);
  dialogs.confirm(Font{"Arial", 12, FontStyle::Bold, kBlack});
  click(form.Cpu2);
  // Restore comes after the green user colour and before the blue view background, so after the
  // new dialogue RE1 is still blue and ColorDialog2 is back to black.
  click(form.N13);
  dialogs.confirm(kBlue);
  click(form.N21);
  // N2 starts a new dialogue; the look set above must survive it.
  form.N2.click();
  EXPECT_EQ(form.RE1.color(), kBlue) << "a new dialogue does not apply the rows again";
  EXPECT_EQ(form.ColorDialog2.color(), kBlack);
  EXPECT_EQ(folder.readLines("Data base/ini/Config.ini"), settingsBefore);
}

}  // namespace
}  // namespace shell_testing
