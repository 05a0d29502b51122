// The dialogue view's selection and the stretches a restyle leaves; a window centred as a whole,
// frame included.
#include <gtest/gtest.h>

#include "toolkit/rich_view.h"
#include "toolkit/window.h"

namespace {

using toolkit::RichView;
using toolkit::TextPosition;
using toolkit::TextStyle;
using Stretch = RichView::Stretch;

// kPlain is a default TextStyle. For the expected stretches to match, kRed must equal kPlain with
// only its colour changed by makeRed.
const TextStyle kPlain{};
const TextStyle kRed{0x0000FF, "MS Sans Serif", 8, toolkit::FontStyle::Regular};

// The restyle callback gets each selected stretch's style to change in place; this one only sets
// the colour.
void makeRed(TextStyle& style) { style.color = 0x0000FF; }

TEST(RichViewSelectionTest, RestylingTouchesExactlyTheSelectedCharacters) {
  // A TextPosition is {line, column}, and a Stretch is {begin, end, style} over the half-open
  // columns of one line. Example: {0,4} to {1,2} turns columns 4..6 of "abcdef" and 0..2 of "ghij"
  // red.
  const struct {
    const char* why;
    TextPosition start, end;
    std::vector<Stretch> first, second;  // "abcdef", "ghij" afterwards
    bool changed;
  } cases[] = {
      {.why = "inside one line",
       .start = {0, 1},
       .end = {0, 3},
       .first = {{0, 1, kPlain}, {1, 3, kRed}, {3, 6, kPlain}},
       .second = {{0, 4, kPlain}},
       .changed = true},
      {.why = "across two lines",
       .start = {0, 4},
       .end = {1, 2},
       .first = {{0, 4, kPlain}, {4, 6, kRed}},
       .second = {{0, 2, kRed}, {2, 4, kPlain}},
       .changed = true},
      {.why = "given end first",
       .start = {1, 2},
       .end = {0, 4},
       .first = {{0, 4, kPlain}, {4, 6, kRed}},
       .second = {{0, 2, kRed}, {2, 4, kPlain}},
       .changed = true},
      {.why = "past the end is clamped to the text",
       .start = {1, 1},
       .end = {9, 9},
       .first = {{0, 6, kPlain}},
       .second = {{0, 1, kPlain}, {1, 4, kRed}},
       .changed = true},
      {.why = "nothing selected: nothing changes",
       .start = {0, 3},
       .end = {0, 3},
       .first = {{0, 6, kPlain}},
       .second = {{0, 4, kPlain}},
       .changed = false},
  };
  // Each case builds a fresh two-line view, so no stretch or selection carries over from an
  // earlier case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    RichView view;
    view.appendLine("abcdef");
    view.appendLine("ghij");
    // The epoch is taken after the appends, so only the restyle can move it.
    const auto epoch = view.layoutEpoch();
    view.setSelection(c.start, c.end);
    // restyleSelection reports whether any character changed. An empty selection ({0,3} to {0,3})
    // changes none.
    EXPECT_EQ(view.restyleSelection(makeRed), c.changed);
    EXPECT_EQ(view.lines()[0].stretches, c.first);
    EXPECT_EQ(view.lines()[1].stretches, c.second);
    // The epoch moves exactly when the restyle changed something, so an empty restyle causes no
    // redraw.
    EXPECT_EQ(view.layoutEpoch() != epoch, c.changed) << "a restyle redraws the view";
    EXPECT_EQ(view.lines()[0].style, kPlain) << "the style the line was written in stays";
  }
}

// Restyling the red part back merges the stretches {0,2} and {2,6} into one. A selection ending at
// {1,0} covers nothing on the empty second line, which keeps no stretch at all.
TEST(RichViewSelectionTest, RestylingBackLeavesOneStretchAndAnEmptyLineHasNone) {
  RichView view;
  view.appendLine("abcdef");
  view.appendLine("");
  view.setSelection({0, 2}, {1, 0});
  view.restyleSelection(makeRed);
  view.setSelection({0, 0}, {1, 0});
  // The lambda replaces the whole style, not just its colour.
  view.restyleSelection([](TextStyle& s) { s = kPlain; });
  EXPECT_EQ(view.lines()[0].stretches, (std::vector<Stretch>{{0, 6, kPlain}}));
  EXPECT_TRUE(view.lines()[1].stretches.empty());
}

TEST(RichViewSelectionTest, AppendingRemovingAndClearingGiveUpTheSelection) {
  // The unary plus turns each captureless lambda into a plain function pointer, so all three share
  // one element type in the braced list.
  for (auto change : {+[](RichView& v) { v.appendLine("new"); },
                      +[](RichView& v) { v.removeLastLine(); }, +[](RichView& v) { v.clear(); }}) {
    RichView view;
    view.appendLine("abcdef");
    view.appendLine("ghij");
    view.setSelection({0, 1}, {1, 3});
    ASSERT_TRUE(view.hasSelection());
    change(view);
    EXPECT_FALSE(view.hasSelection());
    // With the selection given up, a restyle has nothing to change and reports false.
    EXPECT_FALSE(view.restyleSelection(makeRed));
  }
}

// The frame's first and third values add to the width (587+4+4=595), and its second and fourth to
// the height (361+42+4=407).
TEST(WindowFrameTest, CentringPlacesTheWholeFrameAndFollowsAFrameLearnedLater) {
  toolkit::Window window;
  window.setGeometry({0, 0, 587, 361});
  // With no frame yet, the window is centred on its bare size: (1024-587)/2 = 218.
  window.centreOn(1024, 768);
  EXPECT_EQ(window.left(), (1024 - 587) / 2) << "no frame known yet";
  // Learning the frame re-centres a centred window on its outer size: left (1024-595)/2 = 214, top
  // (768-407)/2 = 180.
  window.setFrame({4, 42, 4, 4});
  EXPECT_EQ(window.outerWidth(), 595);
  EXPECT_EQ(window.outerHeight(), 407);
  EXPECT_EQ(window.left(), (1024 - 595) / 2) << "re-centred with its frame";
  EXPECT_EQ(window.top(), (768 - 407) / 2);

  // Once the window has been moved, a new frame changes its outer size but not its place.
  window.setLeft(10);
  window.setFrame({1, 20, 1, 1});
  EXPECT_EQ(window.left(), 10) << "a window placed elsewhere since stays where it is";
  // An explicit centring uses the new frame: outer 589×382 gives left 105 and top 109 on 800×600.
  window.centreOn(800, 600);
  EXPECT_EQ(window.left(), (800 - 589) / 2);
  EXPECT_EQ(window.top(), (600 - 382) / 2);
}

}  // namespace
