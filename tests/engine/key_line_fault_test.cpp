// The first rule of the Words.Dat syntax a line breaks: what the knowledge-base check reports,
// and what makes every scan pass the line over.
#include <gtest/gtest.h>

#include <string>

#include "engine/key_line.h"
#include "tests/support/cp1251_literals.h"

namespace {

using engine::KeyLineFault;
using testing_support::cp;

// One table row: a line in UTF-8, converted with cp() to CP1251 before it is parsed, and the first
// fault expected for it.
struct FaultCase {
  const char* why;
  std::string line;  // UTF-8
  KeyLineFault fault;
};

// The rows pin the order of the rules. "^Да;" has its only caret first and so has NoCaret, while
// "^А^Да;" has a later caret and so breaks MarkInKey. Leading underscores are depth marks, so
// "__^Да;" has an empty key. One @ after the final semicolon is allowed, but a second counts as
// text after it. A key with a bare caret and no replies is well-formed.
TEST(KeyLineFaultTest, NamesTheFirstRuleALineBreaks) {
  const FaultCase cases[] = {
      {.why = "a main line", .line = "ПРИВЕТ^Здравствуй!;", .fault = KeyLineFault::None},
      {.why = "a branch line with the exit marker",
       .line = "__ПОКА^Пока!;@",
       .fault = KeyLineFault::None},
      {.why = "a learned key without replies", .line = "НОВОЕ^", .fault = KeyLineFault::None},
      {.why = "a reply with a follow-up", .line = "А^Б|В;", .fault = KeyLineFault::None},
      {.why = "empty", .line = "", .fault = KeyLineFault::EmptyLine},
      {.why = "no caret", .line = "ПРИВЕТ Здравствуй;", .fault = KeyLineFault::NoCaret},
      {.why = "a caret only as the first character",
       .line = "^Да;",
       .fault = KeyLineFault::NoCaret},
      {.why = "depth marks and no key", .line = "__^Да;", .fault = KeyLineFault::EmptyKey},
      {.why = "a semicolon in the key", .line = "А;Б^Да;", .fault = KeyLineFault::MarkInKey},
      {.why = "a caret at the start of the key",
       .line = "^А^Да;",
       .fault = KeyLineFault::MarkInKey},
      {.why = "replies without a final semicolon",
       .line = "А^Да",
       .fault = KeyLineFault::NoFinalSemicolon},
      {.why = "text after the last semicolon",
       .line = "А^Да;Нет",
       .fault = KeyLineFault::TextAfterLastSemicolon},
      {.why = "two exit markers", .line = "А^Да;@@", .fault = KeyLineFault::TextAfterLastSemicolon},
      {.why = "an empty reply between two",
       .line = "А^Да;;Нет;",
       .fault = KeyLineFault::EmptyReply},
      {.why = "a follow-up without its reply",
       .line = "А^|Потом;",
       .fault = KeyLineFault::EmptyReply},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.why);
    // The CP1251 text is kept in a local that lives as long as the line parsed from it.
    const std::string text = cp(row.line);
    const engine::KeyLine line(text);
    EXPECT_EQ(line.fault(), row.fault);
    // wellFormed() must agree with fault() on every row: true exactly when there is no fault.
    EXPECT_EQ(line.wellFormed(), row.fault == KeyLineFault::None);
  }
}

}  // namespace
