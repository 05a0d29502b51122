// The main window's view on the offscreen platform for the look: a colour chosen for a stretch
// the user selected with the mouse is drawn at once, and full screen fills the window the
// platform gives and comes back to the designed size.
#include <gtest/gtest.h>

#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include "base/random_source.h"
#include "desktop/main_window_view.h"
#include "shell/transcript.h"
#include "tests/desktop/main_window_harness.h"
#include "tests/support/cp1251_literals.h"
#include "tests/support/toolkit_fakes.h"
#include "tests/support/working_folder.h"

namespace {

using testing_support::cp;

class LookViewTest : public testing_support::MainWindowViewHarness {
 protected:
  LookViewTest() { showWindow(); }

  /// The colour of the character at `position` of the dialogue view.
  QColor colourAt(int position) const {
    QTextCursor cursor(view.dialogueView()->document());
    cursor.setPosition(position + 1);
    return cursor.charFormat().foreground().color();
  }
};

TEST_F(LookViewTest, AColourForTheMouseSelectionIsDrawnAtOnceAndTheSelectionStays) {
  form.transcript().ShowUserLine(cp("Привет"));
  form.transcript().ShowCpuLine(cp("Здравствуй"));
  views.syncAll();
  // The user drags over "ет" and "Зд": positions 4..9 of "Привет\nЗдравствуй".
  QTextCursor selection(view.dialogueView()->document());
  selection.setPosition(4);
  selection.setPosition(9, QTextCursor::KeepAnchor);
  view.dialogueView()->setTextCursor(selection);
  EXPECT_EQ(form.RE1.selectionStart(), (toolkit::TextPosition{0, 4}));
  EXPECT_EQ(form.RE1.selectionEnd(), (toolkit::TextPosition{1, 2}));

  dialogs.confirm(toolkit::Color{0x0000FF});
  views.userAction([this] { form.Cpu1.userClick(); });
  EXPECT_EQ(colourAt(3), QColor(0, 0, 0)) << "before the selection";
  EXPECT_EQ(colourAt(4), QColor(255, 0, 0));
  EXPECT_EQ(colourAt(8), QColor(255, 0, 0));
  EXPECT_EQ(colourAt(9), QColor(0, 0, 0)) << "after the selection";
  EXPECT_EQ(view.dialogueView()->textCursor().selectedText(), QString::fromUtf8("ет\u2029Зд"))
      << "still selected after the redraw";
}

TEST_F(LookViewTest, FullScreenFillsTheWindowAndComesBack) {
  views.userAction([this] { form.N40.userClick(); });
  ASSERT_EQ(form.Self.state(), toolkit::WindowState::Maximised);
  EXPECT_EQ(form.Self.clientWidth(), view.width());
  QToolButton* say = nullptr;
  for (QToolButton* b : view.findChildren<QToolButton*>())
    if (b->text() == QString::fromUtf8("Сказать")) say = b;
  ASSERT_NE(say, nullptr);
  const QRect sayOnWindow(say->mapTo(&view, QPoint(0, 0)), say->size());
  EXPECT_LE(sayOnWindow.right(), view.width()) << "not cut at the right";
  EXPECT_LE(sayOnWindow.bottom(), view.statusBar()->geometry().top()) << "not under the status bar";
  EXPECT_GT(view.width(), 587) << "the offscreen screen is larger than the design";

  views.userAction([this] { form.N40.userClick(); });
  EXPECT_EQ(form.Self.state(), toolkit::WindowState::Normal);
  EXPECT_EQ(view.width(), 587);
  EXPECT_EQ(form.Self.clientHeight(), 361);
  EXPECT_EQ(view.dialogueView()->height(), 305);
}

}  // namespace
