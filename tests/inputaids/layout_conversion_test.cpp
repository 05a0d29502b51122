// E/R: every key of the table and every character outside it, the click's cue and its one
// assignment, and Ctrl+S's click.
#include "inputaids/layout_conversion.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/cp1251_literals.h"
#include "tests/support/toolkit_fakes.h"

namespace {

using testing_support::cp;
using testing_support::utf8;

// The keyboard's keys row by row, as typed and as the Russian layout of the table gives them.
struct Row {
  // Names the row in SCOPED_TRACE output so a failing row can be identified.
  const char* why;
  std::string latin;
  std::string russian;  // UTF-8
};
// The six rows hold 7, 24, 2, 21, 14 and 3 keys, which are the 71 distinct keys counted below;
// backslash is a key that maps to itself.
const Row kTable[] = {
    {"digit row, unshifted and shifted", "`~@#$^&", "ёЁ\"№;:?"},
    {"upper letter row", "qwertyuiop[]QWERTYUIOP{}", "йцукенгшщзхъЙЦУКЕНГШЩЗХЪ"},
    {"backslash stays, bar becomes slash", "\\|", "\\/"},
    {"middle letter row", "asdfghjkl;:\"ASDFGHJKL", "фывапролджЖЭФЫВАПРОЛД"},
    {"lower letter row", "zxcvbnmZXCVBNM", "ячсмитьЯЧСМИТЬ"},
    {"angle brackets give lower-case letters, slash a full stop", "<>/", "бю."},
};

// Each row must convert as a whole string, and the union of the rows' keys must equal the key set
// of EnRusTable exactly, so a key added to or dropped from the table fails here.
TEST(LayoutConversionTest, EveryKeyOfTheTableGivesItsRussianCharacter) {
  std::set<char> keys;
  for (const Row& row : kTable) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(utf8(inputaids::convertLayout(row.latin)), row.russian);
    keys.insert(row.latin.begin(), row.latin.end());
  }
  EXPECT_EQ(keys.size(), 71u);
  std::set<char> tableKeys;
  for (const inputaids::EnRusEntry& entry : inputaids::EnRusTable) tableKeys.insert(entry.key);
  EXPECT_EQ(tableKeys, keys) << "the table holds exactly these keys, each once";
}

// Bytes 1 to 255 that are not table keys must come back unchanged, one byte in and one byte out.
TEST(LayoutConversionTest, EveryOtherCharacterStays) {
  std::set<char> keys;
  for (const Row& row : kTable) keys.insert(row.latin.begin(), row.latin.end());
  for (int byte = 1; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    if (keys.count(c) != 0) continue;
    EXPECT_EQ(inputaids::convertLayout(std::string(1, c)), std::string(1, c)) << "byte " << byte;
  }
}

// The Latin side goes through cp() because some inputs already hold Cyrillic; for example, ';' ':'
// '"' '/' are themselves table keys, so a second conversion turns them into Ж, ж, Э and a full
// stop rather than leaving them.
TEST(LayoutConversionTest, TextsConvertCharacterByCharacter) {
  const Row cases[] = {
      {"a word", "ghbdtn", "привет"},
      {"comma, spaces and question mark stay", "Ghbdtn, rfr ltkf?", "Привет, как дела?"},
      {"shifted digits", "@#$^&!%*()", "\"№;:?!%*()"},
      {"Russian text and digits stay, Latin keys change", "ghbdtn мир 2026", "привет мир 2026"},
      {"a second click converts the results that are keys", "\";:/", "ЭжЖ."},
      {"Russian letters stay on a second click", "привет", "привет"},
  };
  for (const Row& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(utf8(inputaids::convertLayout(cp(c.latin))), c.russian);
  }
}

// Records each cue in the same events list that Input's onChange writes to, so a test can check
// whether the cue comes before the field change; the list is mutable because PlayCue is const.
class RecordingCues final : public toolkit::CueRule {
 public:
  void PlayCue(toolkit::Player&, const std::string& file) const override {
    events.push_back("cue " + file);
  }
  mutable std::vector<std::string> events;
};

// The feature is declared after Input, EnRus, MP and cues, so those members are constructed before
// it is given references to them.
class EnRusClickTest : public ::testing::Test {
 protected:
  EnRusClickTest() {
    Input.setMaxLength(255);
    Input.onChange = [this] { cues.events.push_back("change " + utf8(Input.text())); };
    EnRus.onClick = [this] { feature.EnRusClick(); };
  }
  toolkit::Edit Input;
  toolkit::Button EnRus;
  testing_support::RecordingPlayer MP;
  RecordingCues cues;
  inputaids::LayoutConversion feature{{Input, EnRus, MP}, cues};
};

const std::string kCue = "cue Data base\\Sound\\Button2.wav";

// A click always plays the cue, and it produces one change event only when the text holds at least
// one key; text without keys and an empty field produce no change.
TEST_F(EnRusClickTest, TheCueComesFirstAndTheFieldChangesOnceOrNotAtAll) {
  struct Case {
    const char* why;
    std::string before;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"a Latin text: cue, then one change", "ghbdtn", {kCue, "change привет"}},
      {"a text without keys: the cue alone", "привет 123", {kCue}},
      {"an empty field: the cue alone", "", {kCue}},
      {"a second click converts the first one's results that are keys", "\"/", {kCue, "change Э."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Input.setText(cp(c.before));
    cues.events.clear();
    feature.EnRusClick();
    EXPECT_EQ(cues.events, c.events);
  }
}

// At the field's 255-character maximum, every 'f' converts to one byte, so the text stays 255
// long.
TEST_F(EnRusClickTest, AFullFieldConvertsWholeAndKeepsItsLength) {
  Input.setText(std::string(255, 'f'));
  feature.EnRusClick();
  EXPECT_EQ(Input.text(), std::string(255, static_cast<char>(0xE0)));
}

// N36Click converts even while EnRus is disabled.
TEST_F(EnRusClickTest, CtrlSClicksTheButtonWhateverStateItShows) {
  EnRus.setEnabled(false);
  Input.setText("ghbdtn");
  cues.events.clear();
  feature.N36Click();
  EXPECT_EQ(cues.events, (std::vector<std::string>{kCue, "change привет"}));
}

}  // namespace
