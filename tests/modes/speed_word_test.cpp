// Speed Word: the switch and its dictionary file, one search per run of T11 from one entry after
// the index, the arrow keys through the application-wide hook, F5, and the change handler.
#include "modes/speed_word.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cp1251_literals.h"
#include "tests/support/toolkit_fakes.h"
#include "tests/support/working_folder.h"
#include "toolkit/error_dispatch.h"

namespace {

using testing_support::cp;
using testing_support::utf8;

// Records each cue file it is asked to play instead of playing it; the list is mutable because
// PlayCue is const.
class RecordingCues final : public toolkit::CueRule {
 public:
  void PlayCue(toolkit::Player&, const std::string& file) const override { played.push_back(file); }
  mutable std::vector<std::string> played;
};

// Three status panels, a 255-character field, and handlers that forward Input changes to
// InputChange (counting them) and T11 ticks to T11Timer, so the fixture runs as the feature would
// when wired up.
class SpeedWordTest : public ::testing::Test {
 protected:
  SpeedWordTest() {
    for (int width : {130, 322, 50}) SB1.addPanel(width);
    Input.setMaxLength(255);
    Input.onChange = [this] {
      ++changes;
      feature.InputChange();
    };
    T11.onTimer = [this] { feature.T11Timer(); };
  }

  void dictionary(const std::vector<std::string>& utf8Entries) const {
    folder.writeLines("Data base/AI/dictionary.dat", utf8Entries);
  }
  // Writes the dictionary, then flips the switch, which must end up checked.
  void switchOn(const std::vector<std::string>& utf8Entries) {
    dictionary(utf8Entries);
    feature.N24Click();
    ASSERT_TRUE(N24.checked());
  }
  /// The user's typing up to this text, then the tick that runs the search.
  void type(const std::string& utf8Text) {
    Input.typeText(cp(utf8Text));
    clock.advanceTicks();
  }
  /// A plain key-down through the hook, then the tick.
  void key(const std::string& name) {
    // The hook never consumes a key in these tests, so every call must return false.
    EXPECT_FALSE(feature.AppMessage({name}));
    clock.advanceTicks();
  }
  void f5() {
    feature.N23Click();
    clock.advanceTicks();
  }
  std::string panel() const { return utf8(SB1.panelText(0)); }

  testing_support::WorkingFolder folder;
  testing_support::RecordingErrorBox box;
  toolkit::ErrorDispatch errors{box, "Bot"};
  toolkit::FakeClock clock{errors};
  toolkit::Edit Input;
  toolkit::TextList SpeedWord;
  toolkit::MenuItem N24{"N24"};
  toolkit::StatusBar SB1;
  toolkit::Timer T11{clock, "T11", 1, true};
  testing_support::RecordingPlayer MP;
  RecordingCues cues;
  testing_support::FakeScreen screen;
  // feature is declared below every control it is handed, as members are built in declaration
  // order.
  modes::SpeedWord feature{{Input, SpeedWord, N24, SB1, T11, MP}, {cues, screen}};
  int changes = 0;
};

const std::vector<std::string> kPr = {"привет", "пример", "природа"};

struct Step {
  enum Kind { Type, Key, F5 } kind;
  std::string value;
};
Step typed(const char* text) { return {Step::Type, text}; }
Step pressed(const char* key) { return {Step::Key, key}; }
Step f5Key() { return {Step::F5, ""}; }

// index is -1 and panel reads [NONE] when no entry is shown; completion is what F5 would append.
struct SearchCase {
  const char* why;
  std::vector<std::string> entries;
  std::vector<Step> steps;
  std::string panel;
  std::string input;
  long long index;
  std::string completion;
};

// Each case builds its own controls and dictionary folder with T11 off, sharing only the clock,
// the player, the cues and the screen with the fixture. In the first case the last word of "Я пр"
// is "пр", entry 0 "привет" begins with it, and the rest "ивет" becomes the completion.
TEST_F(SpeedWordTest, SearchesStepsAndCompletes) {
  const SearchCase cases[] = {
      {.why = "the first entry with the last word's beginning",
       .entries = kPr,
       .steps = {typed("Я пр")},
       .panel = "привет",
       .input = "Я пр",
       .index = 0,
       .completion = "ивет"},
      {.why = "F5 appends the rest of the entry",
       .entries = kPr,
       .steps = {typed("Я пр"), f5Key()},
       .panel = "привет",
       .input = "Я привет",
       .index = 0,
       .completion = ""},
      {.why = "Down passes over the next entry",
       .entries = kPr,
       .steps = {typed("Я пр"), pressed("Down")},
       .panel = "природа",
       .input = "Я пр",
       .index = 2,
       .completion = "ирода"},
      {.why = "Up then shows the entry before",
       .entries = kPr,
       .steps = {typed("Я пр"), pressed("Down"), pressed("Up")},
       .panel = "пример",
       .input = "Я пр",
       .index = 1,
       .completion = "имер"},
      {.why = "a key that leaves the text shows the next match",
       .entries = kPr,
       .steps = {typed("Я пр"), pressed("Shift")},
       .panel = "пример",
       .input = "Я пр",
       .index = 1,
       .completion = "имер"},
      {.why = "a text ending in a separator has no word",
       .entries = kPr,
       .steps = {typed("Как дела?")},
       .panel = "[NONE]",
       .input = "Как дела?",
       .index = -1,
       .completion = ""},
      {.why = "upper and lower case compare equal; F5 appends in lower case",
       .entries = {"Природа"},
       .steps = {typed("ПРИ"), f5Key()},
       .panel = "Природа",
       .input = "ПРИрода",
       .index = 0,
       .completion = ""},
      {.why = "ё and Ё compare equal",
       .entries = {"ель", "ёлка"},
       .steps = {typed("ЁЛ")},
       .panel = "ёлка",
       .input = "ЁЛ",
       .index = 1,
       .completion = "ка"},
      {.why = "a hyphen belongs to the word",
       .entries = {"то", "тот", "то-то"},
       .steps = {typed("и то-т")},
       .panel = "то-то",
       .input = "и то-т",
       .index = 2,
       .completion = "о"},
      {.why = "a whole entry is shown with nothing to complete",
       .entries = kPr,
       .steps = {typed("пример")},
       .panel = "пример",
       .input = "пример",
       .index = 1,
       .completion = ""},
      {.why = "F5 on a whole entry appends nothing and the search looks further",
       .entries = kPr,
       .steps = {typed("пример"), f5Key()},
       .panel = "[NONE]",
       .input = "пример",
       .index = -1,
       .completion = ""},
      {.why = "no entry begins with the word",
       .entries = kPr,
       .steps = {typed("дом")},
       .panel = "[NONE]",
       .input = "дом",
       .index = -1,
       .completion = ""},
      {.why = "a second F5 shows the next entry with the completed word",
       .entries = {"пр", "привет", "приветы"},
       .steps = {typed("прив"), f5Key(), f5Key()},
       .panel = "приветы",
       .input = "привет",
       .index = 2,
       .completion = "ы"},
      {.why = "a separator keeps the last completion for F5",
       .entries = kPr,
       .steps = {typed("пр"), typed("пр ")},
       .panel = "[NONE]",
       .input = "пр ",
       .index = -1,
       .completion = "ивет"},
      {.why = "empty lines and entries shorter than the word never match",
       .entries = {"", "п", "пр", "про"},
       .steps = {typed("про")},
       .panel = "про",
       .input = "про",
       .index = 3,
       .completion = ""},
      {.why = "Down at the last entry runs past the end",
       .entries = kPr,
       .steps = {typed("прир"), pressed("Down")},
       .panel = "[NONE]",
       .input = "прир",
       .index = -1,
       .completion = ""},
  };
  // Steps are applied in order, each followed by one tick, so a key or F5 and the search it starts
  // finish before the next step.
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.why);
    testing_support::WorkingFolder caseFolder;
    toolkit::Edit input;
    toolkit::TextList list;
    toolkit::MenuItem n24{"N24"};
    toolkit::StatusBar sb1;
    for (int width : {130, 322, 50}) sb1.addPanel(width);
    toolkit::Timer t11{clock, "T11", 1, false};
    modes::SpeedWord word{{input, list, n24, sb1, t11, MP}, {cues, screen}};
    input.onChange = [&] { word.InputChange(); };
    t11.onTimer = [&] { word.T11Timer(); };
    caseFolder.writeLines("Data base/AI/dictionary.dat", c.entries);
    word.N24Click();
    for (const Step& step : c.steps) {
      if (step.kind == Step::Type) input.typeText(cp(step.value));
      if (step.kind == Step::Key) {
        EXPECT_FALSE(word.AppMessage({step.value}));
      }
      if (step.kind == Step::F5) word.N23Click();
      clock.advanceTicks();
    }
    EXPECT_EQ(utf8(sb1.panelText(0)), c.panel);
    EXPECT_EQ(utf8(input.text()), c.input);
    EXPECT_EQ(word.SpeedWordIndex(), c.index);
    EXPECT_EQ(utf8(word.SpeedWordCompletion()), c.completion);
    EXPECT_FALSE(t11.enabled()) << "each search ends by disarming T11";
  }
}

struct HookCase {
  const char* why;
  int from;  // the index of the entry shown before the key
  const char* key;
  std::string shownAtOnce;  // panel 0 right after the hook
  std::string found;        // panel 0 after the search
};

// The table traces: Up shows the entry two places back, stopping at 0; Down shows the next,
// stopping at the last; any other key leaves the shown entry. The search on the next tick then
// starts one past the shown entry, so from 3 Up shows index 1 and finds index 2.
TEST_F(SpeedWordTest, TheHookMovesTheSearchFromEachPlace) {
  const std::vector<std::string> entries = {"па", "пб", "пв", "пг"};
  const HookCase cases[] = {
      {.why = "Up from the first entry starts at entry 1",
       .from = 0,
       .key = "Up",
       .shownAtOnce = "па",
       .found = "пб"},
      {.why = "Up from entry 1 starts at entry 1",
       .from = 1,
       .key = "Up",
       .shownAtOnce = "па",
       .found = "пб"},
      {.why = "Up from entry 2 shows the one before",
       .from = 2,
       .key = "Up",
       .shownAtOnce = "па",
       .found = "пб"},
      {.why = "Up from the last entry shows the one before",
       .from = 3,
       .key = "Up",
       .shownAtOnce = "пб",
       .found = "пв"},
      {.why = "Down from the first entry passes over one",
       .from = 0,
       .key = "Down",
       .shownAtOnce = "пб",
       .found = "пв"},
      {.why = "Down from entry 2",
       .from = 2,
       .key = "Down",
       .shownAtOnce = "пг",
       .found = "[NONE]"},
      {.why = "Down from the last entry shows it, then runs past the end",
       .from = 3,
       .key = "Down",
       .shownAtOnce = "пг",
       .found = "[NONE]"},
      {.why = "another key shows the next match",
       .from = 1,
       .key = "Right",
       .shownAtOnce = "пб",
       .found = "пв"},
  };
  switchOn(entries);
  // Emptying the field and typing "п" starts each case from entry 0; each Shift then moves one
  // match on, reaching the case's from.
  for (const HookCase& c : cases) {
    SCOPED_TRACE(c.why);
    Input.setText({});
    type("п");
    for (int i = 0; i < c.from; ++i) key("Shift");
    ASSERT_EQ(panel(), utf8(cp(entries[static_cast<std::size_t>(c.from)])));
    screen.cursors.clear();
    EXPECT_FALSE(feature.AppMessage({c.key}));
    EXPECT_EQ(panel(), c.shownAtOnce);
    EXPECT_TRUE(T11.enabled());
    // The hook shows the hourglass and then the default cursor, all before it returns.
    EXPECT_EQ(screen.cursors,
              (std::vector<toolkit::Cursor>{toolkit::Cursor::Hourglass, toolkit::Cursor::Default}));
    clock.advanceTicks();
    EXPECT_EQ(panel(), c.found);
  }
}

// In each case the hook must change nothing: no index, no panel text, no armed T11 and no cursor
// change.
TEST_F(SpeedWordTest, TheHookLeavesAloneWhatIsNotAPlainKeyDownWhileOn) {
  struct Case {
    const char* why;
    bool on;
    bool loaded;
    toolkit::KeyMessage message;
  };
  const Case cases[] = {
      {.why = "switched off", .on = false, .loaded = true, .message = {"Down"}},
      {.why = "never loaded", .on = false, .loaded = false, .message = {"Down"}},
      {.why = "an Alt combination",
       .on = true,
       .loaded = true,
       .message = {.key = "Down", .keyDown = true, .system = true}},
      {.why = "a key release",
       .on = true,
       .loaded = true,
       .message = {.key = "Down", .keyDown = false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    toolkit::Edit input;
    toolkit::TextList list;
    toolkit::MenuItem n24{"N24"};
    toolkit::StatusBar sb1;
    sb1.addPanel(130);
    toolkit::Timer t11{clock, "T11", 1, false};
    modes::SpeedWord word{{input, list, n24, sb1, t11, MP}, {cues, screen}};
    if (c.loaded) list.assignLines({cp("па"), cp("пб")});
    n24.setChecked(c.on);
    screen.cursors.clear();
    EXPECT_FALSE(word.AppMessage(c.message));
    EXPECT_EQ(word.SpeedWordIndex(), -1);
    EXPECT_EQ(sb1.panelText(0), "");
    EXPECT_FALSE(t11.enabled());
    EXPECT_TRUE(screen.cursors.empty());
  }
}

// Switching off reloads the file too, so the list already holds the new entries; switching on
// keeps index 1, and the next search starts at 2, where "привет" begins with "пр".
TEST_F(SpeedWordTest, SwitchingOffAndOnReloadsAndKeepsTheIndex) {
  switchOn(kPr);
  type("пр");
  key("Shift");
  ASSERT_EQ(feature.SpeedWordIndex(), 1);
  dictionary({"пр", "прибой", "привет"});
  feature.N24Click();
  EXPECT_FALSE(N24.checked());
  EXPECT_EQ(panel(), "Загрузка окончена");
  EXPECT_FALSE(T11.enabled());
  EXPECT_EQ(utf8(SpeedWord.copyLines()), (std::vector<std::string>{"пр", "прибой", "привет"}));
  feature.N24Click();
  EXPECT_TRUE(N24.checked());
  EXPECT_EQ(panel(), "[NONE]");
  EXPECT_TRUE(T11.enabled());
  EXPECT_EQ(feature.SpeedWordIndex(), 1);
  clock.advanceTicks();
  EXPECT_EQ(panel(), "привет") << "the search goes on after the kept index";
}

// In both directions the read fails before the switch, the panel or T11 is touched, so all three
// keep the states set here.
TEST_F(SpeedWordTest, AMissingDictionaryLeavesTheSwitchAsItWasInBothDirections) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "switching off" : "switching on");
    N24.setChecked(on);
    SB1.setPanelText(0, "x");
    T11.setEnabled(!on);
    std::string message;
    try {
      feature.N24Click();
    } catch (const std::exception& failure) {
      message = failure.what();
    }
    EXPECT_EQ(message, "Cannot open file Data base\\AI\\dictionary.dat");
    EXPECT_EQ(N24.checked(), on);
    EXPECT_EQ(SB1.panelText(0), "x");
    EXPECT_EQ(T11.enabled(), !on);
  }
}

// Each change plays the keyboard cue and sets the index to -1; T11 is armed only while the switch
// is on.
TEST_F(SpeedWordTest, AChangeOfInputPlaysTheKeyCueResetsTheIndexAndArmsT11OnlyWhileOn) {
  switchOn(kPr);
  type("пр");
  key("Shift");
  cues.played.clear();
  Input.setText(cp("при"));
  EXPECT_EQ(cues.played, std::vector<std::string>{"Data base\\Sound\\KeyBoard.wav"});
  EXPECT_EQ(feature.SpeedWordIndex(), -1);
  EXPECT_TRUE(T11.enabled());
  feature.N24Click();
  Input.setText(cp("прим"));
  EXPECT_FALSE(T11.enabled());
}

// The index 3 is out of range for a one-entry list, and after the reload the hook shows "па", the
// last entry, instead.
TEST_F(SpeedWordTest, AnIndexBeyondAShorterReloadedDictionaryIsBroughtToItsLastEntry) {
  switchOn({"па", "пб", "пв", "пг"});
  type("п");
  for (int i = 0; i < 3; ++i) key("Shift");
  ASSERT_EQ(feature.SpeedWordIndex(), 3);
  dictionary({"па"});
  feature.N24Click();
  feature.N24Click();
  EXPECT_FALSE(feature.AppMessage({"Shift"}));
  EXPECT_EQ(panel(), "па");
}

// While off, typing arms nothing, but a search started by hand still runs over the list loaded
// when the switch was last used.
TEST_F(SpeedWordTest, SearchingWhileOffUsesTheDictionaryAsLastLoaded) {
  switchOn(kPr);
  feature.N24Click();
  type("пр");
  EXPECT_FALSE(T11.enabled()) << "typing while off arms nothing";
  T11.setEnabled(true);  // as the keyboard's F5 does
  clock.advanceTicks();
  EXPECT_EQ(panel(), "привет");
}

}  // namespace
