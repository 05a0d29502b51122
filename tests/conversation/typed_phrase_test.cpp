// A phrase typed outside the window's input field, taken as the field would hold it: cut to 255
// characters first, then refused for a line break, another control character or a marker, each
// with its own reason.
#include "conversation/typed_phrase.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/cp1251_literals.h"

namespace {

using testing_support::cp;

struct PhraseCase {
  const char* why;
  std::string typed;    // cp1251
  std::string text;     // what is kept (cp1251)
  std::string refusal;  // a part of the reason, UTF-8; empty when taken
};

TEST(TypedPhraseTest, CutsToTheFieldsLimitThenRefusesWhatTheFieldNeverHolds) {
  const PhraseCase cases[] = {
      {.why = "a plain phrase is taken as it is",
       .typed = cp("привет"),
       .text = cp("привет"),
       .refusal = ""},
      {.why = "a long phrase is cut to 255 characters",
       .typed = std::string(300, 'a'),
       .text = std::string(255, 'a'),
       .refusal = ""},
      {.why = "a marker beyond the cut is cut away with it",
       .typed = std::string(255, 'a') + ";",
       .text = std::string(255, 'a'),
       .refusal = ""},
      {.why = "a marker", .typed = cp("при;вет"), .text = {}, .refusal = "служебными"},
      {.why = "each of the five markers",
       .typed = cp("^_;@|"),
       .text = {},
       .refusal = "служебными"},
      {.why = "a line feed", .typed = cp("при\nвет"), .text = {}, .refusal = "переводом строки"},
      {.why = "a CR", .typed = cp("при\rвет"), .text = {}, .refusal = "переводом строки"},
      {.why = "a NUL", .typed = std::string("a\0b", 3), .text = {}, .refusal = "управляющим"},
      {.why = "an escape", .typed = cp("при\x1b[2Jвет"), .text = {}, .refusal = "управляющим"},
      {.why = "a DEL", .typed = cp("при\x7fвет"), .text = {}, .refusal = "управляющим"},
      {.why = "cp1251's C1 control 0x98",
       .typed = "a\x98"
                "b",
       .text = {},
       .refusal = "управляющим"},
      {.why = "a control and a marker: the control is named",
       .typed = cp("при\a;вет"),
       .text = {},
       .refusal = "управляющим"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.why);
    const conversation::TypedPhrase phrase = conversation::takeTypedPhrase(row.typed);
    if (row.refusal.empty()) {
      EXPECT_EQ(phrase.text, row.text);
      EXPECT_EQ(phrase.refusal, "");
    } else {
      EXPECT_NE(testing_support::utf8(phrase.refusal).find(row.refusal), std::string::npos)
          << testing_support::utf8(phrase.refusal);
    }
  }
}

}  // namespace
