// The input aids on the offscreen platform: the keyboard window's keys in their frames at their
// places, never taking the focus, its F5; the application-wide key hook, which sees each plain
// key-down of any window once, whatever route Qt gives it, even after a
// window closed by a key is gone, and takes none; Ctrl+S in the main window's input field.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>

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

class ApplicationKeyHookTest : public testing::Test {
 protected:
  ApplicationKeyHookTest() {
    application.setMessageHook([this](const toolkit::KeyMessage& message) {
      EXPECT_TRUE(message.keyDown);
      seen.push_back({message.key, message.system});
      return true;  // the hook's answer is ignored: no key is ever taken
    });
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
  }

  struct Seen {
    std::string name;
    bool system;
    bool operator==(const Seen&) const = default;
  };

  testing_support::RecordingErrorBox box;
  toolkit::ErrorDispatch errors{box, "Bot"};
  desktop::ViewSync views{errors};
  toolkit::Application application;
  desktop::ApplicationKeyHook hook{*static_cast<desktop::KeyHookApplication*>(qApp), application,
                                   views};
  std::vector<Seen> seen;
  QWidget window;
  QWidget* frame = new QWidget(&window);
  QLineEdit* field = new QLineEdit(frame);
};

TEST_F(ApplicationKeyHookTest, SeesEachKeyDownOfAnyRouteOnceAndTakesNone) {
  // The window system's keys come to the window object, which forwards them to the focused field;
  // the program's go straight to the field. Either way they climb to the parents.
  const struct Route {
    const char* why;
    std::function<void(Qt::Key, Qt::KeyboardModifiers)> press;
  } routes[] = {
      {"from the window system",
       [this](Qt::Key key, Qt::KeyboardModifiers modifiers) {
         QTest::keyClick(window.windowHandle(), key, modifiers);
       }},
      {"from the program",
       [this](Qt::Key key, Qt::KeyboardModifiers modifiers) {
         QTest::keyClick(field, key, modifiers);
       }},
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
  for (const Route& route : routes) {
    SCOPED_TRACE(route.why);
    field->clear();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.why);
      seen.clear();
      route.press(c.key, c.modifiers);
      EXPECT_EQ(seen, c.seen) << "each key-down once, not again at the field or its parents";
    }
    EXPECT_EQ(field->text(), "aa") << "the keys went on to the field";
  }
}

TEST_F(ApplicationKeyHookTest, AKeyAfterAWindowClosedByAKeyAndGoneIsSeen) {
  {
    // A dialog on the stack, as a colour dialog or an error box is, closed by a key.
    QDialog dialog(&window);
    auto* button = new QPushButton("OK", &dialog);
    QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    button->setFocus();
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
  }
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  field->setFocus();
  seen.clear();
  QTest::keyClick(window.windowHandle(), Qt::Key_B);
  QTest::keyClick(field, Qt::Key_C);
  EXPECT_EQ(seen, (std::vector<Seen>{{"B", false}, {"C", false}}));
  EXPECT_EQ(field->text(), "bc");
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
