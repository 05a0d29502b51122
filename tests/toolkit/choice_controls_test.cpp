// The editor's choice controls: radio buttons of one group exclude each other, and the integer
// field reads its text within its range, counts a text that is no integer as 1 and clamps a typed
// number when it loses the focus.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/radio_button.h"
#include "toolkit/spin_edit.h"

namespace {

// Three buttons share one group and alone belongs to none, so checking b after a must uncheck a
// while alone keeps its check, and unchecking b leaves the whole group unchecked.
TEST(RadioButtonTest, CheckingOneUnchecksTheOthersOfItsGroupOnly) {
  toolkit::RadioButton a, b, c, alone;
  toolkit::RadioButton::makeGroup({&a, &b, &c});
  alone.setChecked(true);
  a.setChecked(true);
  b.setChecked(true);
  EXPECT_FALSE(a.checked());
  EXPECT_TRUE(b.checked());
  EXPECT_FALSE(c.checked());
  EXPECT_TRUE(alone.checked()) << "a button outside the group is left alone";
  b.setChecked(false);
  EXPECT_FALSE(a.checked() || b.checked() || c.checked()) << "unchecking checks nothing else";
}

// While b is disabled its user click is ignored and a stays checked; click() by code still runs
// the command, and the handler seeing b checked and a unchecked shows the check happens before
// onClick runs.
TEST(RadioButtonTest, AClickChecksBeforeTheCommandAndAUserClickNeedsTheButtonEnabled) {
  toolkit::RadioButton a, b;
  toolkit::RadioButton::makeGroup({&a, &b});
  a.setChecked(true);
  bool checkedInCommand = false;
  int commands = 0;
  b.onClick = [&] {
    checkedInCommand = b.checked() && !a.checked();
    ++commands;
  };
  b.setEnabled(false);
  b.userClick();
  EXPECT_EQ(commands, 0);
  EXPECT_TRUE(a.checked());
  b.click();
  EXPECT_EQ(commands, 1);
  EXPECT_TRUE(checkedInCommand);
  b.setChecked(true);
  EXPECT_EQ(commands, 1) << "checking by code runs no command";
}

// Range 1 to 36000: a number above it reads as 36000, zero and negatives read as 1, any text that
// is no plain integer (letters, empty, a trailing blank, beyond 32 bits) reads as 1, and a leading
// $ reads hexadecimal, so $10 gives 16.
TEST(SpinEditTest, ValueReadsTheTextWithinTheRange) {
  const struct {
    const char* why;
    std::string text;
    int value;
  } rows[] = {
      {.why = "a number in range", .text = "10", .value = 10},
      {.why = "the lower end", .text = "1", .value = 1},
      {.why = "the upper end", .text = "36000", .value = 36000},
      {.why = "above the range", .text = "40000", .value = 36000},
      {.why = "zero", .text = "0", .value = 1},
      {.why = "negative", .text = "-5", .value = 1},
      {.why = "letters count as 1", .text = "abc", .value = 1},
      {.why = "empty counts as 1", .text = "", .value = 1},
      {.why = "a trailing blank makes no integer", .text = "10 ", .value = 1},
      {.why = "beyond 32 bits counts as 1", .text = "99999999999", .value = 1},
      {.why = "hexadecimal", .text = "$10", .value = 16},
  };
  for (const auto& row : rows) {
    // A fresh field for each row, so no row's text carries into the next.
    toolkit::SpinEdit field(1, 36000, 1);
    field.setText(row.text);
    EXPECT_EQ(field.value(), row.value) << row.why;
  }
}

TEST(SpinEditTest, LosingTheFocusClampsANumberAndLeavesOtherText) {
  const struct {
    const char* why;
    std::string typed;
    std::string after;
  } rows[] = {
      {.why = "in range stays", .typed = "35", .after = "35"},
      {.why = "above goes to the top", .typed = "40000", .after = "36000"},
      {.why = "below goes to the bottom", .typed = "0", .after = "1"},
      {.why = "no integer is left as typed", .typed = "abc", .after = "abc"},
  };
  // onChange is attached after typing, so only what focusLost does is counted: one change when the
  // text is clamped, none when it stays or is no integer.
  for (const auto& row : rows) {
    toolkit::SpinEdit field(1, 36000, 1);
    field.typeText(row.typed);
    int changes = 0;
    field.onChange = [&] { ++changes; };
    field.focusLost();
    EXPECT_EQ(field.text(), row.after) << row.why;
    EXPECT_EQ(changes, row.after == row.typed ? 0 : 1) << row.why;
  }
}

// setValue(1) raises nothing, so the field already reads 1; 10000 and 36000 (clamped from 40000)
// each differ from the text before, giving two changes.
TEST(SpinEditTest, SettingAValueClampsAndRaisesOneChangeOnlyWhenTheTextDiffers) {
  toolkit::SpinEdit field(1, 36000, 1);
  int changes = 0;
  field.onChange = [&] { ++changes; };
  field.setValue(1);
  EXPECT_EQ(changes, 0);
  field.setValue(10 * 1000);
  EXPECT_EQ(field.text(), "10000");
  field.setValue(40 * 1000);
  EXPECT_EQ(field.text(), "36000");
  EXPECT_EQ(changes, 2);
}

// Two steps up stop at the top, 3; stepping down from a text that is no integer starts at 1 and
// stays clamped at 1; a disabled field ignores the arrow.
TEST(SpinEditTest, TheArrowsStepWithinTheRangeAndOnlyWhileEnabled) {
  toolkit::SpinEdit field(1, 3, 2);
  field.stepUp();
  field.stepUp();
  EXPECT_EQ(field.text(), "3");
  field.setText("abc");
  field.stepDown();
  EXPECT_EQ(field.text(), "1") << "a text that is no integer steps from 1";
  field.setEnabled(false);
  field.stepUp();
  EXPECT_EQ(field.text(), "1");
}

}  // namespace
