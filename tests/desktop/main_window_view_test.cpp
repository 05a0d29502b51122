// The main window's Qt view on the offscreen platform: it shows what the model holds and passes
// what the user does back, and it is drawn before an error box covers it.
#include "desktop/main_window_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <filesystem>
#include <functional>

#include "base/random_source.h"
#include "desktop/qt_text.h"
#include "inputaids/tform4.h"
#include "modes/tform2.h"
#include "modes/tform3.h"
#include "modes/tform5.h"
#include "shell/transcript.h"
#include "tests/desktop/main_window_harness.h"
#include "tests/support/cp1251_literals.h"
#include "tests/support/toolkit_fakes.h"
#include "tests/support/working_folder.h"

namespace {

using testing_support::cp;
using testing_support::typeText;

// Each test starts from a window that is shown and past its start-up, with an empty dialogue view
// and with command states that have caught up with it.
class MainWindowViewTest : public testing_support::MainWindowViewHarness {
 protected:
  MainWindowViewTest() {
    // The knowledge base and greeting files are written before the window is shown, because the
    // start-up jobs that read them run on the first ticks.
    folder.writeLines("Data base/AI/Words.Dat", {"ПРИВЕТ^Здравствуй!;"});
    folder.writeLines("Data base/AI/Begin.dat", {"Добрый день!"});
    showWindow();
    // The start-up jobs (header, loading, shake, greeting) run on the first ticks.
    tick();
    tick();
    // T10 is disabled and RE1 is emptied only after the start-up ticks, so that nothing the
    // start-up put there reaches a test.
    form.T10.setEnabled(false);
    form.RE1.clear();
    tick();  // the commands follow the empty view
  }

  // Finds a tool button by comparing its caption with the UTF-8 text given. If no caption matches,
  // it returns null, which the callers check with ASSERT_NE before use. If two captions match, the
  // first one found wins.
  QToolButton* button(const char* utf8Caption) {
    for (auto* b : view.findChildren<QToolButton*>())
      if (b->text() == QString::fromUtf8(utf8Caption)) return b;
    return nullptr;
  }
};

// Qt keeps the ampersand accelerator marks in an action's text, so the captions are compared with
// their marks; "Сервис" has none.
TEST_F(MainWindowViewTest, MenuBarShowsEveryMenuInCyrillic) {
  QStringList captions;
  for (QAction* action : view.menuBar()->actions()) captions << action->text();
  EXPECT_EQ(captions, (QStringList{"&Система", "&Настройки", "Сервис", "С&правка"}));
}

TEST_F(MainWindowViewTest, EveryMenuItemCaptionComesFromTheModelInCyrillic) {
  QStringList captions;
  // Recurses depth-first, so each submenu's items come right after the caption of the item that
  // opens it. Separators have no caption and are skipped.
  std::function<void(QMenu*)> collect = [&](QMenu* menu) {
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      captions << action->text();
      if (action->menu()) collect(action->menu());
    }
  };
  for (QAction* action : view.menuBar()->actions()) collect(action->menu());
  // The "&User", "&Cpu", "&My string" trio appears twice because of the depth-first order: once
  // after "Цвет &реплик" and once after "&Параметры шрифта". The trailing blank of "&Цвет
  // основного фона " is kept exactly as the model holds it.
  const QStringList expected{"&Новый диалог",
                             "&Подробнее о базе:",
                             "&Входящие выражения:",
                             "&Исходящие выражения:",
                             "&Итого:",
                             "В&ыход",
                             "&Цвет основного фона ",
                             "Ц&вет фона поля вывода реплик",
                             "Цв&ет фона поля ввода реплик",
                             "Цве&т шрифтов кнопок на панели",
                             "Цвет &реплик",
                             "&User",
                             "&Cpu",
                             "&My string",
                             "&Параметры шрифта",
                             "&User",
                             "&Cpu",
                             "&My string",
                             "Вернуть первоначальные настройки",
                             "Имя",
                             "&Вызвать виртуальную клавиатуру",
                             "Speed Word",
                             "&Full Screen",
                             "&Режим",
                             "&Cpu\\User",
                             "C&pu\\Cpu",
                             "Ре&дактор",
                             "&О программе..."};
  EXPECT_EQ(captions, expected);
}

TEST_F(MainWindowViewTest, WindowHasItsCaptionAndDesignedClientArea) {
  EXPECT_EQ(view.windowTitle(), QString::fromUtf8("-=БОЛТОМИР=-   [v2.56]"));
  EXPECT_EQ(view.width(), 587);
  // 361 is the client height: the window height minus the menu bar's size hint, so a different
  // menu bar height does not change the check.
  EXPECT_EQ(view.height() - view.menuBar()->sizeHint().height(), 361);
  // The window can be minimised but not maximised.
  EXPECT_FALSE(view.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(view.windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(MainWindowViewTest, StatusBarHasThreePanelsAndTheModeInTheLast) {
  const auto labels = view.statusBar()->findChildren<QLabel*>();
  ASSERT_EQ(labels.size(), 3);
  // The first two panels have fixed widths of 142 and 322. The last panel only has a lower bound,
  // because it stretches to the bar's edge, with a 4-pixel allowance for the bar's frame.
  EXPECT_EQ(labels[0]->width(), 142);
  EXPECT_EQ(labels[1]->width(), 322);
  EXPECT_GE(labels[2]->width(), 50);
  EXPECT_GE(labels[2]->geometry().right(), view.statusBar()->width() - 4)
      << "the last panel runs to the right edge of the bar";
  // The doubled backslash is C++ escaping, so the panel reads Режим Cpu\User.
  EXPECT_EQ(labels[2]->text(), QString::fromUtf8("Режим Cpu\\User"));
}

TEST_F(MainWindowViewTest, TypingEnablesSayAtTheNextTickAndDeletingDisablesIt) {
  QToolButton* say = button("Сказать");
  ASSERT_NE(say, nullptr);
  EXPECT_FALSE(say->isEnabled());
  // typeText sends events with key code 0 and a character, so the field's text handling, not a key
  // binding, puts the letter in the model.
  typeText(view.inputField(), QString::fromUtf8("д"));
  // The model holds CP1251 bytes, so it is compared with cp() of the UTF-8 literal.
  EXPECT_EQ(form.Input.text(), cp("д"));
  EXPECT_FALSE(say->isEnabled()) << "the command state follows at the next tick, not at once";
  tick();
  EXPECT_TRUE(say->isEnabled());
  // A real key code this time: Backspace removes the only character, and the next tick disables
  // the command again.
  QTest::keyClick(view.inputField(), Qt::Key_Backspace);
  tick();
  EXPECT_FALSE(say->isEnabled());
}

TEST_F(MainWindowViewTest, TypingStopsAtTheLimitButCodeMayAssignMore) {
  form.Input.setText(std::string(255, 'a'));
  views.syncAll();
  // end(false) puts the cursor after the 255th character with no selection, so the typed "b" could
  // only append, and the 255-character limit blocks it.
  view.inputField()->end(false);
  typeText(view.inputField(), "b");
  EXPECT_EQ(form.Input.text().size(), 255u);
  // An assignment from code bypasses the typing limit: the view is synced to all 300 characters.
  form.Input.setText(std::string(300, 'c'));
  views.syncAll();
  EXPECT_EQ(view.inputField()->text().size(), 300);
}

TEST_F(MainWindowViewTest, CharacterThatCp1251LacksBecomesAQuestionMark) {
  // ♥ has no CP1251 code, so the conversion writes '?'. The field then shows the model's text, not
  // what was typed.
  typeText(view.inputField(), QString::fromUtf8("я♥"));
  EXPECT_EQ(form.Input.text(), cp("я?"));
  EXPECT_EQ(view.inputField()->text(), QString::fromUtf8("я?"));
}

TEST_F(MainWindowViewTest, DialogueLinesAppearInTheirStyle) {
  // The model's colours keep red in the low byte: 0x0000FF set here shows as QColor(255, 0, 0).
  form.FontDialog1.setFont({"MS Sans Serif", 12, toolkit::FontStyle::Bold, 0});
  form.ColorDialog2.setColor(0x0000FF);
  form.transcript().ShowUserLine(cp("Привет."));
  form.transcript().ShowCpuLine(cp("Здравствуй!"));
  views.syncAll();
  EXPECT_EQ(view.dialogueView()->toPlainText(), QString::fromUtf8("Привет.\nЗдравствуй!"));
  // charFormat() gives the format of the character before the cursor, so the cursor is moved past
  // the first character to read that character's format.
  QTextCursor first(view.dialogueView()->document()->firstBlock());
  first.movePosition(QTextCursor::NextCharacter);
  EXPECT_EQ(first.charFormat().foreground().color(), QColor(255, 0, 0));
  EXPECT_TRUE(first.charFormat().font().bold());
  QTextCursor second(view.dialogueView()->document()->lastBlock());
  second.movePosition(QTextCursor::NextCharacter);
  // The bot line stays black and regular, so FontDialog1 and ColorDialog2 reach only the user
  // line.
  EXPECT_EQ(second.charFormat().foreground().color(), QColor(0, 0, 0));
  EXPECT_FALSE(second.charFormat().font().bold());
}

TEST_F(MainWindowViewTest, TypedPhraseAndEnterShowTheNormalisedLineAndTheReplyInTheirStyles) {
  form.ColorDialog2.setColor(0xFF0000);  // blue user lines
  form.ColorDialog3.setColor(0x008000);  // green bot lines
  typeText(view.inputField(), QString::fromUtf8("привет"));
  // The tick enables the say command, without which Enter would do nothing.
  tick();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(view.inputField(), &enter);
  // The streamed message is evaluated only when the assertion fails, that is, when shown is not
  // empty, so front() is then valid.
  ASSERT_TRUE(box.shown.empty()) << testing_support::utf8(box.shown.front().message);
  // The typed "привет" is shown normalised, with a capital and a final period. The reply comes
  // from the fixture's Words.Dat line.
  EXPECT_EQ(view.dialogueView()->toPlainText(), QString::fromUtf8("Привет.\nЗдравствуй!"));
  QTextCursor user(view.dialogueView()->document()->firstBlock());
  user.movePosition(QTextCursor::NextCharacter);
  // 0xFF0000 set above reads back as pure blue.
  EXPECT_EQ(user.charFormat().foreground().color(), QColor(0, 0, 255));
  QTextCursor bot(view.dialogueView()->document()->lastBlock());
  bot.movePosition(QTextCursor::NextCharacter);
  EXPECT_EQ(bot.charFormat().foreground().color(), QColor(0, 128, 0));
  EXPECT_EQ(view.inputField()->text(), QString()) << "the turn empties the input field";
}

TEST_F(MainWindowViewTest, CtrlZInTheInputFieldUndoesTheLastLineOnlyWhileItIsEnabled) {
  form.transcript().ShowUserLine(cp("Раз."));
  form.transcript().ShowCpuLine(cp("Два."));
  form.Input.setText(cp("текст"));
  views.syncAll();
  // The wait makes sure the window is active before the shortcut keys are sent, since Qt delivers
  // window shortcuts to the active window.
  view.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  // The model's undo state was computed before the text was set, so this first Ctrl+Z changes
  // nothing.
  QTest::keyClick(view.inputField(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(form.RE1.lineCount(), 2u) << "the undo command is enabled only at the next tick";
  tick();
  QTest::keyClick(view.inputField(), Qt::Key_Z, Qt::ControlModifier);
  // After the tick, Ctrl+Z removes the last line, "Два.", and leaves "Раз.".
  EXPECT_EQ(form.RE1.lineCount(), 1u);
  EXPECT_EQ(form.Input.text(), cp("текст")) << "the input field keeps its text";
}

// ---- an error box covers a window that is already drawn

class FailingTurnTest : public MainWindowViewTest {
 protected:
  FailingTurnTest() {
    // The four mode forms are attached so that the exchange-timer row below can take a turn
    // through form2's settings.
    form.attachForms(form2, form3, form4, form5);
    // The knowledge base goes away after the start: a turn shows the user's line, then fails.
    std::filesystem::remove(folder.path() / "Data base/AI/Words.Dat");
    // Records the dialogue text at the moment the error box is shown, that is, what the window had
    // drawn before the box covered it.
    box.onShow = [this] { dialogueAtTheBox = view.dialogueView()->toPlainText(); };
  }
  modes::TForm2 form2;
  modes::TForm3 form3{screen};
  inputaids::TForm4 form4{clock};
  modes::TForm5 form5{clock, screen};
  QString dialogueAtTheBox;
};

TEST_F(FailingTurnTest, TheWindowShowsTheTurnsLinesBeforeItsErrorBoxCoversIt) {
  const struct {
    const char* why;
    std::function<void()> turn;
  } rows[] = {
      {"a turn said with Enter, a user action",
       [this] {
         typeText(view.inputField(), QString::fromUtf8("привет"));
         tick();
         QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
         QApplication::sendEvent(view.inputField(), &enter);
       }},
      {"a turn of the exchange timer, a timer job",
       [this] {
         // This row writes a one-line Talk.Dat, names it in form2, clicks RB2 and Cpu31, and lets
         // one tick run the timer job that takes the failing turn.
         folder.writeLines("Talk.Dat", {"Привет"});
         form2.Edit1.setText("Talk.Dat");
         form2.RB2.click();
         form.Cpu31.click();
         tick();
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    // Both recorders are reset per row. The dialogue view is not reset, so it keeps the lines of
    // the earlier row.
    box.shown.clear();
    dialogueAtTheBox.clear();
    row.turn();
    // Each turn must raise exactly one error box.
    ASSERT_EQ(box.shown.size(), 1u) << "the turn was to fail";
    // The check uses endsWith because earlier lines stay in the view. The user's normalised line
    // must already be there when the box appears.
    EXPECT_TRUE(dialogueAtTheBox.endsWith(QString::fromUtf8("Привет.")))
        << dialogueAtTheBox.toStdString();
  }
}

}  // namespace
