// The input scan: one character of Input per tick, a marker character empties the field and
// disables the dialogue view for good; the scan position is kept through edits and emptying.
#include "modes/input_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cp1251_literals.h"

namespace {

using testing_support::cp;
using testing_support::utf8;

// Puts the field, the view and the scan together, and counts every run of the field's change
// handler so a test can check that emptying the field ran it once.
struct Fixture {
  toolkit::Edit Input;
  toolkit::RichView RE1;
  // Members are built in declaration order, so the scan must stay below Input and RE1, which it
  // receives in braces; placed above them it would be given controls not yet built.
  modes::InputScan scan{{Input, RE1}};
  int changes = 0;
  Fixture() {
    Input.onChange = [this] { ++changes; };
  }
  // Calls T5Timer directly, once per tick, with no clock behind it.
  void ticks(int count) {
    for (int i = 0; i < count; ++i) scan.T5Timer();
  }
};

TEST(InputScanTest, EachMarkerCharacterEmptiesTheFieldAndDisablesTheView) {
  for (const char* text : {"abc^", "abc_", "abc;", "abc@", "abc|"}) {
    SCOPED_TRACE(text);
    Fixture f;
    f.Input.setText(text);
    // Zeroing after setText means only changes made by the scan itself are counted.
    f.changes = 0;
    f.ticks(3);
    EXPECT_EQ(f.Input.text(), text) << "the marker is the fourth character";
    EXPECT_TRUE(f.RE1.enabled());
    f.ticks(1);
    EXPECT_EQ(f.Input.text(), "");
    EXPECT_EQ(f.changes, 1) << "emptying runs the change handler once";
    EXPECT_FALSE(f.RE1.enabled());
    EXPECT_EQ(f.scan.position(), 4) << "the position stays where the marker was";
  }
}

TEST(InputScanTest, OtherCharactersAreLeftAlone) {
  Fixture f;
  const std::string text = cp("Привет: как-то так. ~!#$%&*()=+[]{}<>/\\'\"`,?");
  f.Input.setText(text);
  f.ticks(static_cast<int>(text.size()) * 3);
  EXPECT_EQ(f.Input.text(), text);
  EXPECT_TRUE(f.RE1.enabled());
}

// From the expected positions: each tick moves one place on and examines the character there,
// counting from one; on reaching or passing the end without a marker it goes to 0, and an empty
// field holds it. In the third case the scan stands at 5, ticks give 6, 7, 8, then 9 is the last
// character and wraps to 0, and the fourth tick after that lands on the @.
TEST(InputScanTest, TheScanPositionFollowsItsOwnRules) {
  struct Case {
    const char* why;
    std::string before;  // the text while the scan runs first
    int ticksBefore;
    std::string after;           // then the text becomes this
    std::vector<int> positions;  // the position after each following tick
    std::string left;            // and the text left at the end
  };
  const Case cases[] = {
      {.why = "a sweep goes back to the start after the last character",
       .before = "abc",
       .ticksBefore = 2,
       .after = "abc",
       .positions = {0, 1, 2, 0},
       .left = "abc"},
      {.why = "an empty field holds the position",
       .before = "abcd",
       .ticksBefore = 2,
       .after = "",
       .positions = {2, 2},
       .left = ""},
      {.why = "a marker typed in the middle is found within one sweep",
       .before = "abcdefgh",
       .ticksBefore = 5,
       .after = "abc@defgh",
       .positions = {6, 7, 8, 0, 1, 2, 3, 4},
       .left = ""},
      {.why = "a shorter text sends a position past its end back to the start",
       .before = "abcdefgh",
       .ticksBefore = 6,
       .after = "ab",
       .positions = {0, 1, 0},
       .left = "ab"},
      {.why = "the position is not moved with the text: a marker behind it waits a sweep",
       .before = "abcdef",
       .ticksBefore = 3,
       .after = "^abcdef",
       .positions = {4, 5, 6, 0, 1},
       .left = ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Fixture f;
    f.Input.setText(c.before);
    f.ticks(c.ticksBefore);
    f.Input.setText(c.after);
    std::vector<int> positions;
    for (std::size_t i = 0; i < c.positions.size(); ++i) {
      f.scan.T5Timer();
      positions.push_back(f.scan.position());
    }
    EXPECT_EQ(positions, c.positions);
    EXPECT_EQ(f.Input.text(), c.left);
  }
}

// Emptied at 5, the scan takes 6 on the next tick, which is past the end of "x_" and resets to 0;
// the two ticks after that examine x, then _, which empties the field.
TEST(InputScanTest, AfterEmptyingAtPositionFiveANewShortTextIsScannedFromItsStart) {
  Fixture f;
  f.Input.setText("abcd^");
  f.ticks(5);
  ASSERT_EQ(f.Input.text(), "");
  ASSERT_EQ(f.scan.position(), 5);
  f.Input.setText("x_");
  f.ticks(1);
  EXPECT_EQ(f.scan.position(), 0) << "position 6 examines nothing and starts again";
  EXPECT_EQ(f.Input.text(), "x_");
  f.ticks(2);
  EXPECT_EQ(f.Input.text(), "");
  EXPECT_FALSE(f.RE1.enabled());
  f.Input.setText("ok");
  f.ticks(4);
  EXPECT_FALSE(f.RE1.enabled()) << "nothing enables the view again";
}

}  // namespace
