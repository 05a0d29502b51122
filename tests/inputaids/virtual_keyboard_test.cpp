// The virtual keyboard: every key at its place with its character in both Caps Lock states,
// Backspace, Enter, F5 with the carried completion, the timer's enabled states, and opening and
// closing with the main window disabled in between.
#include "inputaids/virtual_keyboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/cp1251_literals.h"
#include "tests/support/toolkit_fakes.h"
#include "toolkit/error_dispatch.h"

namespace {

using testing_support::cp;
using testing_support::utf8;

// T1 starts enabled and T11 starts disabled, as the checks on enabled() below expect. The form
// holds the keyboard's own window, keys and timer. VirtualKeyboard ties that form to the main
// window's controls and the screen.
class VirtualKeyboardTest : public ::testing::Test {
 protected:
  // Panel 0 of SB1 is the panel whose text the timer test sets. The two counters record Input
  // changes and Speak clicks.
  VirtualKeyboardTest() {
    SB1.addPanel(130);
    Input.setMaxLength(255);
    Input.onChange = [this] { ++changes; };
    Speak.onClick = [this] { ++turns; };
  }
  // Looks up a character key by name; on a miss it records a failure and returns SB23, so the
  // caller still has a button to work on.
  toolkit::Button& key(const std::string& name) {
    for (const auto& k : form.characterKeys())
      if (name == k.name) return *k.key;
    ADD_FAILURE() << "no key " << name;
    return form.SB23;
  }
  void press(const std::vector<std::string>& names) {
    for (const auto& name : names) key(name).userClick();
  }

  // The error box, the dispatcher and the clock are declared first because the timers and the form
  // take the clock when they are constructed.
  testing_support::RecordingErrorBox box;
  toolkit::ErrorDispatch errors{box, "Bot"};
  toolkit::FakeClock clock{errors};
  testing_support::FakeScreen screen;
  toolkit::Window mainWindow;
  toolkit::Edit Input;
  toolkit::Button Speak, Talk;
  toolkit::StatusBar SB1;
  toolkit::MenuItem N23{"N23"};
  toolkit::Timer T1{clock, "T1", 1, true};
  toolkit::Timer T11{clock, "T11", 1, false};
  inputaids::TForm4 form{clock};
  inputaids::VirtualKeyboard keyboard{
      form, {mainWindow, Input, Speak, Talk, SB1, N23, T1, T11}, screen};
  int changes = 0;
  int turns = 0;
};

// Group 0, used only by the space key, selects panelKeys() in the lookup below.
struct KeyCase {
  std::string name;
  int group;  // 1: "Знаки:", 2: "Буквы:"
  toolkit::Geometry place;
  std::string caption;  // UTF-8
  std::string lower;    // appended with Caps Lock off, UTF-8
  std::string upper;    // and on
};

// 26 punctuation keys, 33 letters and the space key give 60 expected keys.
std::vector<KeyCase> allCharacterKeys() {
  std::vector<KeyCase> keys;
  const struct {
    const char* name;
    int row, left;
    const char* character;
  } punctuation[] = {
      {"SB4", 1, 33, "#"},   {"SB5", 1, 49, "$"},   {"SB6", 1, 65, "%"},   {"SB7", 1, 81, "&"},
      {"Sd8", 1, 97, "*"},   {"SB13", 1, 113, "+"}, {"SB14", 1, 129, "="}, {"SB15", 1, 145, "\\"},
      {"SB17", 1, 161, "/"}, {"SB18", 1, 177, "["}, {"SB19", 1, 193, "]"}, {"SB20", 1, 209, "{"},
      {"SB21", 1, 225, "}"}, {"SB64", 1, 241, "~"}, {"SB65", 1, 257, "`"}, {"SB28", 2, 65, ","},
      {"SB27", 2, 81, "."},  {"SB2", 2, 97, "!"},   {"SB22", 2, 113, "?"}, {"SB9", 2, 129, "("},
      {"SB10", 2, 145, ")"}, {"SB11", 2, 161, "-"}, {"SB12", 2, 177, ":"}, {"SB24", 2, 193, "\""},
      {"SB25", 2, 209, "<"}, {"SB26", 2, 225, ">"},
  };
  for (const auto& p : punctuation) {
    // A lone '&' in a caption marks an accelerator, so the '&' key's caption doubles it to show
    // the character itself.
    const std::string caption = std::string(p.character) == "&" ? "&&" : p.character;
    // Punctuation keys are 16 wide: row 1 sits at top 16 and row 2 at top 33, and they give the
    // same character in both Caps Lock states.
    keys.push_back(
        {p.name, 1, {p.left, p.row == 1 ? 16 : 33, 16, 17}, caption, p.character, p.character});
  }
  const std::vector<std::string> capitals = {"А", "Б", "В", "Г", "Д", "Е", "Ё", "Ж", "З", "И", "Й",
                                             "К", "Л", "М", "Н", "О", "П", "Р", "С", "Т", "У", "Ф",
                                             "Х", "Ц", "Ч", "Ш", "Щ", "Ъ", "Ы", "Ь", "Э", "Ю", "Я"};
  const std::vector<std::string> smalls = {"а", "б", "в", "г", "д", "е", "ё", "ж", "з", "и", "й",
                                           "к", "л", "м", "н", "о", "п", "р", "с", "т", "у", "ф",
                                           "х", "ц", "ч", "ш", "щ", "ъ", "ы", "ь", "э", "ю", "я"};
  // Letters SB29 to SB61 are 17 wide. The first 17 fill the top row from left 8 (k=16, П, ends at
  // left 280), and the rest start again at left 16 (k=17, Р) on the row at top 33.
  for (int k = 0; k < 33; ++k) {
    const bool first = k < 17;
    const toolkit::Geometry place = first ? toolkit::Geometry{8 + 17 * k, 16, 17, 17}
                                          : toolkit::Geometry{16 + 17 * (k - 17), 33, 17, 17};
    keys.push_back({"SB" + std::to_string(29 + k), 2, place, capitals[static_cast<std::size_t>(k)],
                    smalls[static_cast<std::size_t>(k)], capitals[static_cast<std::size_t>(k)]});
  }
  keys.push_back({"SB23", 0, {26, 119, 134, 22}, "Пробел", " ", " "});
  return keys;
}

// For each key it checks position, caption, flat style and group, then the appended character in
// both Caps Lock states. Caps Lock is toggled only when it differs, and "x" is set first so the
// test checks an append, not a replacement, with exactly one change event.
TEST_F(VirtualKeyboardTest, EveryKeyLiesAtItsPlaceAndAppendsItsCharacterInBothCapsLockStates) {
  const std::vector<KeyCase> keys = allCharacterKeys();
  ASSERT_EQ(form.characterKeys().size(), keys.size());
  for (const KeyCase& c : keys) {
    SCOPED_TRACE(c.name);
    toolkit::Button& button = key(c.name);
    EXPECT_EQ(button.geometry(), c.place);
    EXPECT_EQ(utf8(button.caption()), c.caption);
    EXPECT_TRUE(button.flat());
    const auto& group = c.group == 1   ? form.groupBox1Keys()
                        : c.group == 2 ? form.groupBox2Keys()
                                       : form.panelKeys();
    EXPECT_NE(std::find(group.begin(), group.end(), &button), group.end());
    for (int caps : {0, 1}) {
      if (keyboard.CapsLockState() != caps) form.SB63.click();
      Input.setText(cp("x"));
      changes = 0;
      button.userClick();
      EXPECT_EQ(utf8(Input.text()), "x" + (caps == 0 ? c.lower : c.upper));
      EXPECT_EQ(changes, 1);
    }
  }
}

// In both Caps Lock states, a click on any key on an empty field must add exactly one byte, and
// none of the five listed characters.
TEST_F(VirtualKeyboardTest, NoKeyGivesACharacterThatInputMustNotHold) {
  for (int caps : {0, 1}) {
    if (keyboard.CapsLockState() != caps) form.SB63.click();
    for (const auto& k : form.characterKeys()) {
      Input.setText({});
      k.key->click();
      ASSERT_EQ(Input.text().size(), 1u) << k.name;
      EXPECT_EQ(Input.text().find_first_of("^_;@|"), std::string::npos) << k.name;
    }
  }
}

TEST_F(VirtualKeyboardTest, TheWindowAndItsOtherKeysAreAsDesigned) {
  EXPECT_EQ(utf8(form.Self.caption()), "Виртуальная клавиатура");
  EXPECT_EQ(form.Self.geometry().width, 353);
  EXPECT_EQ(form.Self.geometry().height, 145);
  EXPECT_FALSE(form.Self.visible());
  EXPECT_FALSE(form.Self.hasSystemMenu());
  EXPECT_EQ(form.GroupBox1.geometry(), (toolkit::Geometry{3, 3, 305, 57}));
  EXPECT_EQ(utf8(form.GroupBox1.caption()), "Знаки:");
  EXPECT_EQ(form.GroupBox1.captionColor(), 0xFFFFFF);
  EXPECT_EQ(form.GroupBox2.geometry(), (toolkit::Geometry{3, 60, 305, 57}));
  EXPECT_EQ(utf8(form.GroupBox2.caption()), "Буквы:");
  EXPECT_EQ(form.SB62.geometry(), (toolkit::Geometry{310, 9, 41, 50}));
  EXPECT_EQ(form.SB62.caption(), "Bcksp");
  EXPECT_EQ(form.SB66.geometry(), (toolkit::Geometry{310, 65, 41, 51}));
  EXPECT_EQ(form.SB66.caption(), "[Enter]");
  EXPECT_EQ(form.SB63.geometry(), (toolkit::Geometry{161, 119, 123, 22}));
  EXPECT_EQ(utf8(form.SB63.caption()), "Caps Lock [не нажат]");
  EXPECT_EQ(utf8(form.N2.caption()), "С&крыть виртуальную клавиатуру");
  EXPECT_TRUE(form.N3.isSeparator());
  EXPECT_EQ(form.N3.shortcut(), "F5");
  EXPECT_TRUE(form.T1.enabled()) << "the keyboard's timer runs from its creation";
}

// SB29 to SB31 give а б в with Caps Lock off and А Б В with it on; SB35 (k=6) gives ё once Caps
// Lock is off again.
TEST_F(VirtualKeyboardTest, CapsLockSwitchesCaseAndCaption) {
  press({"SB29", "SB30", "SB31"});
  form.SB63.userClick();
  EXPECT_EQ(utf8(form.SB63.caption()), "Caps Lock [нажат]");
  press({"SB29", "SB30", "SB31"});
  form.SB63.userClick();
  EXPECT_EQ(utf8(form.SB63.caption()), "Caps Lock [не нажат]");
  press({"SB35"});
  EXPECT_EQ(utf8(Input.text()), "абвАБВё");
}

// With the caret at 0 and the field at its 255 limit, the key still appends at the end, so the
// text grows to 256.
TEST_F(VirtualKeyboardTest, CharactersGoAtTheEndWhereverTheCaretAndWhateverTheLimit) {
  Input.setText(std::string(255, 'a'));
  Input.setCaret(0);
  press({"SB45"});
  EXPECT_EQ(Input.text().size(), 256u);
  EXPECT_EQ(utf8(Input.text().substr(255)), "п");
}

// Backspace ignores the caret, which is set to 0, and on an empty field it fires no change event.
TEST_F(VirtualKeyboardTest, BackspaceRemovesTheLastCharacter) {
  struct Case {
    const char* why;
    std::string before, after;
    int changes;
  };
  const Case cases[] = {
      {"a word loses its last letter", "привет", "приве", 1},
      {"one character leaves an empty field", "я", "", 1},
      {"an empty field stays empty", "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Input.setText(cp(c.before));
    Input.setCaret(0);
    changes = 0;
    form.SB62.click();
    EXPECT_EQ(utf8(Input.text()), c.after);
    EXPECT_EQ(changes, c.changes);
  }
}

// Running the keyboard timer's handler once lets it enable SB66 for the non-empty field. Speak's
// onClick then runs even though Speak is disabled.
TEST_F(VirtualKeyboardTest, EnterSaysThePhraseEvenWhenSpeakIsGreyedAndTheKeyboardStaysOpen) {
  keyboard.N22Click({});
  Speak.setEnabled(false);
  Input.setText(cp("пока"));
  form.T1.onTimer();
  form.SB66.userClick();
  EXPECT_EQ(turns, 1);
  EXPECT_TRUE(form.Self.visible());
}

// In these cases Backspace and Enter follow only whether the field has text. F5 (N23) is enabled
// only when panel 0 shows a suggestion, so it stays off for "[NONE]", the loading message and an
// empty panel.
TEST_F(VirtualKeyboardTest, TheTimerEnablesBackspaceEnterAndTheMainF5) {
  struct Case {
    const char* why;
    std::string input, panel;
    bool keys, f5;
  };
  const Case cases[] = {
      {"empty field, no suggestion", "", "[NONE]", false, false},
      {"text and a suggestion", "пр", "привет", true, true},
      {"text, switched off", "пр", "Загрузка окончена", true, false},
      {"empty panel", "пр", "", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Input.setText(cp(c.input));
    SB1.setPanelText(0, cp(c.panel));
    clock.advanceTicks();
    EXPECT_EQ(form.SB62.enabled(), c.keys);
    EXPECT_EQ(form.SB66.enabled(), c.keys);
    EXPECT_EQ(N23.enabled(), c.f5);
  }
}

// The text after opening plus SB29 is "пра". Each F5 appends the carried "ИВЕТ" lower-cased and
// enables T11.
TEST_F(VirtualKeyboardTest, F5AppendsTheCompletionCarriedFromTheOpeningEveryTime) {
  Input.setText(cp("пр"));
  keyboard.N22Click(cp("ИВЕТ"));
  EXPECT_EQ(utf8(Talk.caption()), "ИВЕТ");
  press({"SB29"});
  form.N3.click();
  EXPECT_TRUE(T11.enabled());
  EXPECT_EQ(utf8(Input.text()), "праивет") << "lower-cased";
  form.N3.click();
  EXPECT_EQ(utf8(Input.text()), "праиветивет") << "the same completion again";
}

// An empty completion leaves the field alone, but F5 still enables T11.
TEST_F(VirtualKeyboardTest, AnEmptyCarrierChangesNothingButStillStartsTheSearch) {
  Input.setText(cp("пр"));
  keyboard.N22Click({});
  changes = 0;
  form.N3.click();
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(T11.enabled());
}

// Opening disables the main window and its timer and starts the keyboard's timer. The first show
// centres the 353 x 145 window on the 1024 x 768 screen at 335, 311. Closing with N2 reverses each
// step, while position and Caps Lock are kept for the next opening.
TEST_F(VirtualKeyboardTest, OpeningAndClosingMakeTheKeyboardModalByHand) {
  keyboard.N22Click({});
  EXPECT_FALSE(T1.enabled());
  EXPECT_FALSE(mainWindow.enabled());
  EXPECT_TRUE(form.Self.visible());
  EXPECT_TRUE(form.Self.enabled());
  EXPECT_TRUE(form.T1.enabled());
  EXPECT_EQ(form.Self.left(), (1024 - 353) / 2) << "centred when first shown";
  EXPECT_EQ(form.Self.top(), (768 - 145) / 2);
  form.SB63.click();
  form.N2.click();
  EXPECT_FALSE(form.T1.enabled());
  EXPECT_TRUE(T1.enabled());
  EXPECT_TRUE(mainWindow.enabled());
  EXPECT_FALSE(form.Self.visible());
  form.Self.setLeft(10);
  form.Self.setTop(20);
  keyboard.N22Click({});
  EXPECT_EQ(form.Self.left(), 10) << "reopened where it was";
  EXPECT_EQ(form.Self.top(), 20);
  EXPECT_EQ(keyboard.CapsLockState(), 1) << "Caps Lock survives closing";
}

// The close handler set by opening must undo the modal state just as N2 does.
TEST_F(VirtualKeyboardTest, ClosedByTheWindowSystemItLeavesTheMainWindowEnabled) {
  keyboard.N22Click({});
  ASSERT_TRUE(form.Self.onCloseRequest);
  form.Self.onCloseRequest();
  EXPECT_TRUE(mainWindow.enabled());
  EXPECT_TRUE(T1.enabled());
  EXPECT_FALSE(form.Self.visible());
}

}  // namespace
