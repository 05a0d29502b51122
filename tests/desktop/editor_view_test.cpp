// The editor's Qt view on the offscreen platform: it shows the editor's model and passes the
// user's clicks, typing, arrows and the period field's loss of focus back, with the main window's
// handlers behind it.
#include "desktop/editor_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <string>
#include <vector>

#include "desktop/qt_text.h"
#include "inputaids/tform4.h"
#include "modes/tform3.h"
#include "modes/tform5.h"
#include "shell/tform1.h"
#include "tests/desktop/main_window_harness.h"
#include "tests/support/cp1251_literals.h"
#include "tests/support/toolkit_fakes.h"
#include "tests/support/working_folder.h"

namespace {

using testing_support::cp;
using testing_support::typeText;

// Each test starts with the editor's window already shown and synced, over the main window's model
// from the base fixture. Its members are built in declaration order before the constructor body
// runs, so all four forms and the view exist before they are attached.
class EditorViewTest : public testing_support::MainWindowModelTest {
 protected:
  EditorViewTest() {
    form.attachForms(form2, form3, form4, form5);
    // Registering the view's sync before `syncAll` means that first pass, and every later one,
    // copies form2's state into the widgets.
    views.addView([this] { view.sync(); });
    // form2 is shown before the first sync, so the view mirrors a visible editor.
    form2.Self.show();
    views.syncAll();
  }

  modes::TForm2 form2;
  modes::TForm3 form3{screen};
  inputaids::TForm4 form4{clock};
  modes::TForm5 form5{clock, screen};
  // The view is declared last because it reads form2 and `views` when it is built.
  desktop::EditorView view{form2, views};

  // Writes 30 filler rows and then the path as the 31st line of Config.ini, and reloads the
  // settings so the model sees that path.
  void writeSettingsRow31() {
    std::vector<std::string> rows(30, "Row=");
    rows.push_back("Adres=D:\\Txt.Dat");
    folder.writeLines("Data base/ini/Config.ini", rows);
    form.Config.Load();
  }
};

TEST_F(EditorViewTest, TheWindowShowsTheDesignedCaptionsInItsFixedSize) {
  EXPECT_EQ(view.size(), QSize(305, 185));
  EXPECT_EQ(view.windowTitle(), QString::fromUtf8("Редактор"));
  EXPECT_FALSE(view.windowFlags() & Qt::WindowCloseButtonHint);
  QStringList frames;
  for (auto* frame : view.findChildren<QGroupBox*>()) frames << frame->title();
  EXPECT_TRUE(frames.contains(QString::fromUtf8("Путь файла для внешнего ввода-вывода:")));
  EXPECT_TRUE(frames.contains(QString::fromUtf8("Считывание фразы из файла:")));
  EXPECT_EQ(view.pathField()->text(), "D:\\Txt.Dat");
  EXPECT_EQ(view.timerTrigger()->text(), QString::fromUtf8("По таймеру  каждые:"));
  EXPECT_TRUE(view.enterTrigger()->isChecked());
  EXPECT_FALSE(view.periodField().edit()->isEnabled());
  EXPECT_EQ(view.okButton()->text(), QString::fromUtf8("Хорошо"));
  EXPECT_EQ(view.cancelButton()->text(), QString::fromUtf8("Отмена"));
  bool unit = false;
  for (auto* label : view.findChildren<QLabel*>())
    unit |= label->text() == QString::fromUtf8("сек.");
  EXPECT_TRUE(unit);
}

TEST_F(EditorViewTest, TheTriggerButtonsExcludeEachOtherAndEnableThePeriodField) {
  // A click on the timer trigger must reach the model's RB2 and clear RB1, and only then is the
  // period field enabled.
  QTest::mouseClick(view.timerTrigger(), Qt::LeftButton);
  EXPECT_TRUE(form2.RB2.checked());
  EXPECT_FALSE(form2.RB1.checked());
  EXPECT_FALSE(view.enterTrigger()->isChecked());
  EXPECT_TRUE(view.periodField().edit()->isEnabled());
  QTest::mouseClick(view.timerTrigger(), Qt::LeftButton);
  EXPECT_TRUE(view.timerTrigger()->isChecked()) << "clicking the checked button keeps it";
  QTest::mouseClick(view.enterTrigger(), Qt::LeftButton);
  EXPECT_TRUE(form2.RB1.checked());
  EXPECT_FALSE(view.periodField().edit()->isEnabled());
}

// Typed text reaches SpinEdit1 unchanged, so 40000 stands until the focus leaves.
TEST_F(EditorViewTest, ThePeriodFieldTakesTypingArrowsAndClampsWhenLeft) {
  QTest::mouseClick(view.timerTrigger(), Qt::LeftButton);
  QLineEdit* edit = view.periodField().edit();
  view.activateWindow();
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, "40000");
  EXPECT_EQ(form2.SpinEdit1.text(), "40000");
  QTest::mouseClick(view.pathField(), Qt::LeftButton);
  view.pathField()->setFocus();
  // The focus-out is sent straight to the edit, and that loss of focus is what brings 40000 down
  // to 36000.
  QFocusEvent out(QEvent::FocusOut);
  QApplication::sendEvent(edit, &out);
  EXPECT_EQ(form2.SpinEdit1.text(), "36000");
  EXPECT_EQ(edit->text(), "36000");
  // One click of the down arrow gives 35999, one press of Up gives 36000 again, so the step is 1
  // and 36000 is the top.
  QTest::mouseClick(view.periodField().downArrow(), Qt::LeftButton);
  EXPECT_EQ(form2.SpinEdit1.text(), "35999");
  QTest::keyClick(edit, Qt::Key_Up);
  EXPECT_EQ(form2.SpinEdit1.text(), "36000");
  EXPECT_FALSE(form.N13.checked()) << "changing the period clears the restore-defaults mark";
}

TEST_F(EditorViewTest, ATypedPeriodIsClampedWhenTheFieldIsLeftForAButton) {
  writeSettingsRow31();
  // `runEvent` runs the menu click under the error dispatch, so any error goes into `box`; the
  // sync that follows shows the reopened editor.
  errors.runEvent([this] { form.N38.click(); });
  views.syncAll();
  QTest::mouseClick(view.timerTrigger(), Qt::LeftButton);
  QLineEdit* edit = view.periodField().edit();
  QApplication::setActiveWindow(&view);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, "99999");
  // Clicking Cancel takes the focus from the field first, so 99999 is clamped to 36000 before the
  // window closes.
  QTest::mouseClick(view.cancelButton(), Qt::LeftButton);
  EXPECT_EQ(form2.SpinEdit1.text(), "36000") << "clamped on leaving, kept by Отмена";
  EXPECT_FALSE(form2.Self.visible());

  errors.runEvent([this] { form.N38.click(); });
  views.syncAll();
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, "12");
  // The value stored for a typed 12 after OK is 12000; `box.shown` being empty shows neither run
  // raised an error box.
  QTest::mouseClick(view.okButton(), Qt::LeftButton);
  EXPECT_EQ(form2.SpinEdit1.text(), "12000");
  EXPECT_FALSE(form2.Self.visible());
  EXPECT_TRUE(box.shown.empty());
}

TEST_F(EditorViewTest, TypingAPathAndCancellingClosesTheWindowAndKeepsTheText) {
  view.pathField()->selectAll();
  // The field's Unicode text reaches Edit1 in the cp1251 bytes that `cp` gives, and Cancel leaves
  // that text in place.
  typeText(view.pathField(), QString::fromUtf8("D:\\Беседа.Dat"));
  EXPECT_EQ(form2.Edit1.text(), cp("D:\\Беседа.Dat"));
  QTest::mouseClick(view.cancelButton(), Qt::LeftButton);
  EXPECT_FALSE(form2.Self.visible());
  EXPECT_FALSE(view.isVisible());
  EXPECT_TRUE(form.T1.enabled());
  EXPECT_EQ(form2.Edit1.text(), cp("D:\\Беседа.Dat"));
}

TEST_F(EditorViewTest, AWindowSystemCloseCancelsAndGivesTheMainWindowBack) {
  // Both are disabled first so the test proves that the window system's close enables the main
  // window and T1 again.
  form.Self.setEnabled(false);
  form.T1.setEnabled(false);
  view.close();
  EXPECT_FALSE(form2.Self.visible());
  EXPECT_TRUE(form.Self.enabled());
  EXPECT_TRUE(form.T1.enabled());
}

}  // namespace
