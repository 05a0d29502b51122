// The main window's creation: the knowledge-base probe, the settings, the appearance rows in
// their order, and what a failure leaves (one box, the designed look for every row not applied).
#include "shell/start_up.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/shell/shell_fixture.h"

namespace shell_testing {
namespace {

using toolkit::Font;
using toolkit::FontStyle;
using toolkit::kBlack;
using toolkit::kSilver;

// The look every font has before any settings row is applied; a row that was not applied must
// leave its font equal to this.
const Font kDesignedFont{"MS Sans Serif", 8, FontStyle::Regular, kBlack};

// The failure cases' prepare lambdas receive only the working folder, not the fixture, so they
// write the settings file through this rather than through writeSettings.
void writeSettingsTo(const testing_support::WorkingFolder& f,
                     const std::vector<std::string>& rows) {
  f.writeLines("Data base/ini/Config.ini", rows);
}

class StartUpTest : public MainWindowTest {
 protected:
  // Every test starts with a knowledge base, so the probe passes unless a case deletes it; the
  // name is spelled "Words.dat" because the failure case removes exactly that path. No settings
  // file is written here: each test writes its own.
  StartUpTest() { writeAi("Words.dat", {"ПРИВЕТ^Привет!;"}); }

  void create() {
    // Creation runs inside errors.runEvent, so a failure ends up as one message in box.shown,
    // which the tests read afterwards, instead of escaping the test.
    errors.runEvent([this] { form.FormCreate(); });
  }

  /// Every appearance row from `fromRow` on still shows the window's designed look.
  // Rows listed in `ownRows` are left to the caller: the delivered file chooses its own there.
  void expectDesignedLook(int fromRow, std::initializer_list<int> ownRows = {}) const {
    // These are references to the dialogs' fonts, so the checks below read them after creation,
    // not at construction.
    const auto& user = form.FontDialog1.font();
    const auto& cpu = form.FontDialog2.font();
    const auto& input = form.FontDialog3.font();
    // Each row number is paired with whether its control still shows the designed look. Rows
    // missing from this table (10, 11, 18, 22, 26 and 29 on) are never checked here.
    const struct {
      int row;
      bool designed;
    } looks[] = {
        {7, form.Self.color() == kSilver},
        {8, form.RE1.color() == kSilver},
        {9, form.Input.color() == kSilver},
        {12, form.Speak.fontColor() == kBlack},
        {13, form.Cancel.fontColor() == kBlack},
        {14, form.EnRus.fontColor() == kBlack},
        {15, form.ColorDialog2.color() == kBlack},
        {16, form.ColorDialog3.color() == kBlack},
        {17, form.Input.font() == kDesignedFont},
        {19, user.name == kDesignedFont.name},
        {20, user.style == FontStyle::Regular},
        {21, user.size == 8},
        {23, cpu.name == kDesignedFont.name},
        {24, cpu.style == FontStyle::Regular},
        {25, cpu.size == 8},
        {27, input.name == kDesignedFont.name},
        {28, input.style == FontStyle::Regular},
    };
    // Example: expectDesignedLook(7, {15, 16}) checks every listed row except 15 and 16;
    // expectDesignedLook(9) skips rows 7 and 8, which the caller checks itself.
    for (const auto& look : looks) {
      if (look.row >= fromRow &&
          std::find(ownRows.begin(), ownRows.end(), look.row) == ownRows.end()) {
        EXPECT_TRUE(look.designed) << "row " << look.row;
      }
    }
  }
};

TEST_F(StartUpTest, EveryAppearanceRowReachesItsControl) {
  // Each row gets a value of its own, so whichever control shows that value proves that its row
  // reached it; row 7 also checks the $-prefixed hex form.
  writeSettings(settingsRows({{7, "WindowColor=$FF"},
                              {8, "DialogueColor=8"},
                              {9, "InputColor=9"},
                              {12, "SpeakCaptionColor=12"},
                              {13, "CancelCaptionColor=13"},
                              {14, "EnRusCaptionColor=14"},
                              {15, "UserLineColor=15"},
                              {16, "CpuLineColor=16"},
                              {17, "InputTextColor=17"},
                              {19, "UserFontName=Arial"},
                              {20, "UserFontStyle=[fsItalic]"},
                              {21, "UserFontSize=10"},
                              {23, "CpuFontName=Courier New"},
                              {24, "CpuFontStyle=[FSBOLD]"},
                              {25, "CpuFontSize=12"},
                              {27, "InputFontName=Times New Roman"},
                              {28, "InputFontStyle=[fsBold,fsItalic]"}}));
  create();
  EXPECT_TRUE(box.shown.empty());
  // $FF is read as hex, giving 255.
  EXPECT_EQ(form.Self.color(), 255) << "$FF is pure red";
  EXPECT_EQ(form.RE1.color(), 8);
  EXPECT_EQ(form.Input.color(), 9);
  EXPECT_EQ(form.Speak.fontColor(), 12);
  EXPECT_EQ(form.Cancel.fontColor(), 13);
  EXPECT_EQ(form.EnRus.fontColor(), 14);
  EXPECT_EQ(form.ColorDialog2.color(), 15);
  EXPECT_EQ(form.ColorDialog3.color(), 16);
  // The input field keeps the designed name, size and style, and only its colour takes row 17's
  // value.
  EXPECT_EQ(form.Input.font(), (Font{"MS Sans Serif", 8, FontStyle::Regular, 17}))
      << "the input field takes only its text colour from the settings";
  EXPECT_EQ(form.FontDialog1.font(), (Font{"Arial", 10, FontStyle::Italic, kBlack}));
  // Row 24 is written "[FSBOLD]" and still gives Bold, so the style text is matched regardless of
  // case.
  EXPECT_EQ(form.FontDialog2.font(), (Font{"Courier New", 12, FontStyle::Bold, kBlack}));
  EXPECT_EQ(form.FontDialog3.font(), (Font{"Times New Roman", 8, FontStyle::BoldItalic, kBlack}));
  EXPECT_EQ(utf8(application.title()), "Болтомир");
}

// "[bold]" lacks the fs prefix and "[fsBold, fsItalic]" has a space after the comma; neither
// matches, and neither raises an error, so both styles stay Regular.
TEST_F(StartUpTest, AStyleTextThatMatchesNothingLeavesTheStyleRegular) {
  writeSettings(
      settingsRows({{20, "UserFontStyle=[bold]"}, {24, "CpuFontStyle=[fsBold, fsItalic]"}}));
  create();
  EXPECT_TRUE(box.shown.empty());
  EXPECT_EQ(form.FontDialog1.font().style, FontStyle::Regular);
  EXPECT_EQ(form.FontDialog2.font().style, FontStyle::Regular);
}

TEST_F(StartUpTest, TheDeliveredSettingsFileGivesTheDesignedLook) {
  // The file is opened in binary mode so its bytes, line endings included, reach the working
  // folder exactly as delivered.
  std::ifstream delivered(BOLTOMIR_SOURCE_DIR "/data/ini/Config.ini", std::ios::binary);
  ASSERT_TRUE(delivered);
  folder.writeBytes("Data base/ini/Config.ini",
                    std::string(std::istreambuf_iterator<char>(delivered), {}));
  create();
  EXPECT_TRUE(box.shown.empty());
  // The delivered file tells the user's lines from the bot's by colour (rows 15 and 16); every
  // other row gives the designed look.
  expectDesignedLook(7, {15, 16});
  // The user's colour, the bot's colour and the dialogue background must all differ, or one kind
  // of line could not be told from another.
  EXPECT_NE(form.ColorDialog2.color(), form.ColorDialog3.color());
  EXPECT_NE(form.ColorDialog2.color(), form.RE1.color());
  EXPECT_NE(form.ColorDialog3.color(), form.RE1.color());
  EXPECT_EQ(form.ConfigFile.count(), 31u);
  EXPECT_EQ(form.Config.SwitchValue(3), "YES");
  EXPECT_EQ(form.Config.SwitchValue(4), "YES");
  // get takes a 0-based index, so 30 is row 31.
  EXPECT_EQ(form.ConfigFile.get(30), "Adres=D:\\Txt.Dat") << "the editor's first path";
  for (const auto& line : form.ConfigFile.lines())
    EXPECT_NE(line.find('='), std::string::npos) << "every row is key=value: " << line;
}

// firstRowNotApplied is handed to expectDesignedLook: it and every later row must still show the
// designed look.
struct FailureCase {
  const char* why;
  std::function<void(const testing_support::WorkingFolder&)> prepare;
  std::string message;
  int firstRowNotApplied;
};

// Lets gtest name a failing case by its why text instead of dumping the struct's bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.why; }

class StartUpFailure : public StartUpTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(StartUpFailure, OneBoxAndTheDesignedLookForEveryRowNotApplied) {
  const FailureCase& c = GetParam();
  // Rows 7 and 8 get 1 and 2 before prepare runs, so a case that fails later can show that they
  // were applied; prepare may replace or delete this file.
  writeSettings(settingsRows({{7, "WindowColor=1"}, {8, "DialogueColor=2"}}));
  c.prepare(folder);
  create();
  EXPECT_EQ(shownMessages(), std::vector<std::string>{c.message});
  expectDesignedLook(c.firstRowNotApplied);
  // Only the row-9 case gets this far before failing; every other case fails at row 7 or earlier.
  if (c.firstRowNotApplied > 8) {
    EXPECT_EQ(form.Self.color(), 1) << "row 7 applied before the failure";
    EXPECT_EQ(form.RE1.color(), 2) << "row 8 applied before the failure";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartUpFailure,
    ::testing::Values(
        FailureCase{.why = "a missing Words.dat: the settings are not even loaded",
                    .prepare =
                        [](const testing_support::WorkingFolder& f) {
                          // Without the knowledge base the probe fails before the settings are
                          // read, so no row is applied from row 7 on.
                          std::filesystem::remove(f.path() / "Data base/AI/Words.dat");
                        },
                    .message = "Cannot open file Data base\\AI\\Words.dat.",
                    .firstRowNotApplied = 7},
        FailureCase{.why = "a missing settings file",
                    .prepare =
                        [](const testing_support::WorkingFolder& f) {
                          std::filesystem::remove(f.path() / "Data base/ini/Config.ini");
                        },
                    .message = "Cannot open file Data base\\ini\\Config.ini.",
                    .firstRowNotApplied = 7},
        FailureCase{.why = "row 7 not a number",
                    .prepare =
                        [](const testing_support::WorkingFolder& f) {
                          writeSettingsTo(f, settingsRows({{7, "WindowColor=silver"}}));
                        },
                    .message = "'silver' is not a valid integer value.",
                    .firstRowNotApplied = 7},
        FailureCase{
            .why = "an empty settings file fails at row 7 with an empty value",
            .prepare = [](const testing_support::WorkingFolder& f) { writeSettingsTo(f, {}); },
            .message = "'' is not a valid integer value.",
            .firstRowNotApplied = 7},
        FailureCase{.why = "row 9 not a number: rows 7 and 8 stay applied",
                    .prepare =
                        [](const testing_support::WorkingFolder& f) {
                          writeSettingsTo(f, settingsRows({{7, "WindowColor=1"},
                                                           {8, "DialogueColor=2"},
                                                           {9, "InputColor="}}));
                        },
                    .message = "'' is not a valid integer value.",
                    .firstRowNotApplied = 9}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(StartUpTest, AMissingWordsDatLeavesTheSettingsEmpty) {
  writeSettings(settingsRows());
  std::filesystem::remove(folder.path() / "Data base/AI/Words.dat");
  create();
  // When loading stops at the probe, the settings list stays empty, and reading any row, here 31,
  // gives an empty string rather than a failure.
  EXPECT_TRUE(form.ConfigFile.empty());
  EXPECT_EQ(form.Config.ConfigValue(31), "") << "every row reads empty";
}

TEST_F(StartUpTest, ATwentyLineFileAppliesEveryRowUpToTwentyThenFailsAtRowTwentyOne) {
  auto rows = settingsRows({{7, "WindowColor=7"},
                            {17, "InputTextColor=17"},
                            {19, "UserFontName=Arial"},
                            {20, "UserFontStyle=[fsBold]"}});
  // Only rows 1 to 20 are kept, so reading row 21 (the user font's size) is the first read that
  // goes out of range.
  rows.resize(20);
  writeSettings(rows);
  create();
  // 20 is the 0-based index of row 21.
  EXPECT_EQ(shownMessages(), std::vector<std::string>{"List index out of bounds (20)"});
  EXPECT_EQ(form.Self.color(), 7);
  EXPECT_EQ(form.Input.font().color, 17);
  // Row 19's name and row 20's style were applied before the failure; the size keeps the designed
  // 8 because row 21 was never read.
  EXPECT_EQ(form.FontDialog1.font(), (Font{"Arial", 8, FontStyle::Bold, kBlack}))
      << "name and style applied, the size not";
  // Rows 23 on are never reached, so both of these fonts keep the designed look in full.
  EXPECT_EQ(form.FontDialog2.font(), kDesignedFont);
  EXPECT_EQ(form.FontDialog3.font(), kDesignedFont);
}

}  // namespace
}  // namespace shell_testing
