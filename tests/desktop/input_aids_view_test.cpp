// The input aids on the offscreen platform: the keyboard window's keys in their frames at their
// places, never taking the focus, its F5; the application-wide key hook, which sees each plain
// key-down of any window once and takes none; Ctrl+S in the main window's input field.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include "base/random_source.h"
#include "desktop/key_hook.h"
#include "desktop/keyboard_view.h"
#include "desktop/main_window_view.h"
#include "inputaids/tform4.h"
#include "tests/desktop/main_window_harness.h"
#include "tests/support/cp1251_literals.h"
#include "tests/support/toolkit_fakes.h"
#include "tests/support/working_folder.h"

namespace {

using testing_support::cp;

class KeyboardViewTest : public testing::Test {
 protected:
  KeyboardViewTest() {
    views.addView([this] { view.sync(); });
    form.Self.show();
    views.syncAll();
  }
  testing_support::RecordingErrorBox box;
  toolkit::ErrorDispatch errors{box, "Bot"};
  toolkit::FakeClock clock{errors};
  inputaids::TForm4 form{clock};
  desktop::ViewSync views{errors};
  desktop::KeyboardView view{form, views};
};

TEST_F(KeyboardViewTest, EveryKeySitsInItsFrameAtItsPlaceAndNeverTakesTheFocus) {
  struct Group {
    const char* why;
    const std::vector<toolkit::Button*>& keys;
    QString frame;  // the caption of the frame holding the keys; empty for the background
  };
  const Group groups[] = {{"punctuation", form.groupBox1Keys(), "Знаки:"},
                          {"letters", form.groupBox2Keys(), "Буквы:"},
                          {"background", form.panelKeys(), ""}};
  for (const Group& group : groups) {
    SCOPED_TRACE(group.why);
    for (toolkit::Button* key : group.keys) {
      QToolButton* widget = view.keyWidget(*key);
      ASSERT_NE(widget, nullptr);
      const toolkit::Geometry& g = key->geometry();
      EXPECT_EQ(widget->geometry(), QRect(g.left, g.top, g.width, g.height));
      EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus);
      EXPECT_TRUE(widget->autoRaise()) << "flat";
      auto* frame = qobject_cast<QGroupBox*>(widget->parentWidget());
      EXPECT_EQ(frame != nullptr ? frame->title() : QString(), group.frame);
    }
  }
  EXPECT_EQ(view.keyWidget(form.SB7)->text(), "&&") << "shown as one ampersand";
}

TEST_F(KeyboardViewTest, TheClientAreaLiesBelowItsMenu) {
  EXPECT_EQ(view.client()->size(), QSize(353, 145));
  const auto* bar = view.findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 1);
  EXPECT_EQ(bar->actions().front()->text(), "&Система");
  EXPECT_EQ(view.client()->y(), bar->height());
  EXPECT_EQ(view.windowTitle(), "Виртуальная клавиатура");
}

TEST_F(KeyboardViewTest, F5ReachesTheSeparatorItem) {
  int clicks = 0;
  form.N3.onClick = [&clicks] { ++clicks; };
  view.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  QTest::keyClick(&view, Qt::Key_F5);
  EXPECT_EQ(clicks, 1);
}

TEST(ApplicationKeyHookTest, SeesEachKeyDownOfAnyWindowOnceAndTakesNone) {
  testing_support::RecordingErrorBox box;
  toolkit::ErrorDispatch errors{box, "Bot"};
  desktop::ViewSync views{errors};
  toolkit::Application application;
  std::vector<toolkit::KeyMessage> seen;
  application.setMessageHook([&seen](const toolkit::KeyMessage& message) {
    seen.push_back(message);
    return true;  // the hook's answer is ignored: no key is ever taken
  });
  desktop::ApplicationKeyHook hook(application, views);

  QWidget window;
  auto* frame = new QWidget(&window);
  auto* field = new QLineEdit(frame);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  field->setFocus();

  struct Seen {
    std::string name;
    bool system;
    bool operator==(const Seen&) const = default;
  };
  struct Case {
    const char* why;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<Seen> seen;  // a modifier's own key-down comes first, as on a keyboard
  };
  const Case cases[] = {
      {"a letter", Qt::Key_A, Qt::NoModifier, {{"A", false}}},
      {"an arrow", Qt::Key_Down, Qt::NoModifier, {{"Down", false}}},
      {"Shift alone", Qt::Key_Shift, Qt::NoModifier, {{"Shift", false}}},
      {"a Shift combination", Qt::Key_Up, Qt::ShiftModifier, {{"Shift", false}, {"Up", false}}},
      {"an Alt combination", Qt::Key_Down, Qt::AltModifier, {{"Alt", true}, {"Down", true}}},
      {"F10", Qt::Key_F10, Qt::NoModifier, {{"F10", true}}},
      {"the same key again", Qt::Key_A, Qt::NoModifier, {{"A", false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    seen.clear();
    QTest::keyClick(field, c.key, c.modifiers);
    std::vector<Seen> got;
    for (const toolkit::KeyMessage& message : seen) {
      EXPECT_TRUE(message.keyDown);
      got.push_back({message.key, message.system});
    }
    EXPECT_EQ(got, c.seen) << "each key-down once, not again for each parent";
  }
  EXPECT_EQ(field->text(), "aa") << "the keys went on to the field";
}

class CtrlSTest : public testing_support::MainWindowViewHarness {
 protected:
  CtrlSTest() {
    folder.writeLines("Data base/AI/Words.Dat", {"ПРИВЕТ^Здравствуй!;"});
    showWindow();
    for (int i = 0; i < 3; ++i) tick();
  }
};

TEST_F(CtrlSTest, CtrlSInTheInputFieldConvertsTheLayout) {
  form.Input.setText("ghbdtn");
  views.syncAll();
  view.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  QTest::keyClick(view.inputField(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(form.Input.text(), cp("привет"));
  EXPECT_EQ(view.inputField()->text(), "привет");
}

}  // namespace
