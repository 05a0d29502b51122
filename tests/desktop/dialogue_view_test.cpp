// The dialogue view's widget: a line of any length is drawn at once, the longest only in part,
// while the model keeps every line whole.
#include <gtest/gtest.h>

#include <QString>
#include <QTextDocument>
#include <string>

#include "desktop/widget_sync.h"
#include "tests/support/cp1251_literals.h"
#include "toolkit/rich_view.h"

namespace {

using testing_support::cp;

TEST(DialogueViewWidget, ALineIsDrawnWholeUpToTheLongestShownAndCutWithANoteBeyond) {
  const std::string word = cp("слово ");
  // cp1251 spends one byte per character, so cutting the repeated six-character word by size gives
  // exactly `length` characters.
  const auto lineOf = [&](std::size_t length) {
    std::string line;
    while (line.size() < length) line += word;
    line.resize(length);
    return line;
  };
  // The number in parentheses is the whole line's length: 10001 for one character over, and 10 ×
  // 1024 × 1024 = 10485760 for ten megabytes.
  const std::string note = "… (показаны первые 10000 знаков из ";
  const struct {
    const char* why;
    std::size_t length;
    QString shownTail;  // what follows the first kLongestShownLine characters
  } rows[] = {
      {.why = "a short line is drawn whole", .length = 12, .shownTail = ""},
      {.why = "a line of the longest shown length is drawn whole",
       .length = desktop::kLongestShownLine,
       .shownTail = ""},
      {.why = "one character more is cut, with the note",
       .length = desktop::kLongestShownLine + 1,
       .shownTail = QString::fromUtf8(note + "10001)")},
      {.why = "ten megabytes are cut the same way",
       .length = 10 * 1024 * 1024,
       .shownTail = QString::fromUtf8(note + "10485760)")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    toolkit::RichView model;
    desktop::RichViewWidget view(nullptr, model);
    model.appendLine(cp("Привет."));
    model.appendLine(lineOf(row.length));
    view.sync(0);
    const QString shown = view.widget()->toPlainText();
    // The line is turned into a QString so that left() counts characters rather than UTF-8 bytes.
    const QString whole = QString::fromUtf8(testing_support::utf8(lineOf(row.length)));
    const QString expected = QString::fromUtf8("Привет.\n") +
                             whole.left(static_cast<int>(desktop::kLongestShownLine)) +
                             row.shownTail;
    EXPECT_EQ(shown, expected);
    // The cut is made only in the widget; the model's last line keeps its full length.
    EXPECT_EQ(model.lines().back().text.size(), row.length) << "the model keeps the whole line";
    // The widget was made without a parent, so nothing else deletes it.
    delete view.widget();
  }
}

TEST(DialogueViewWidget, RemovingACutLineRedrawsTheLinesBefore) {
  toolkit::RichView model;
  desktop::RichViewWidget view(nullptr, model);
  model.appendLine(cp("Привет."));
  // A line three times the shown limit, so that the widget holds a cut line with its note.
  model.appendLine(std::string(desktop::kLongestShownLine * 3, 'a'));
  view.sync(0);
  model.removeLastLine();
  view.sync(0);
  // After removal only the first line is left, with no note behind it.
  EXPECT_EQ(view.widget()->toPlainText(), QString::fromUtf8("Привет."));
  delete view.widget();
}

}  // namespace
