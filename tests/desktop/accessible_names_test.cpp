// A screen reader finds a Russian name for every control of every window: the dialogue view and
// the input field by what they are for, buttons by their captions, the keyboard's keys by the
// character each one types. Read through QAccessible, as an assistive tool reads them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolButton>

#include "desktop/about_window_view.h"
#include "desktop/editor_view.h"
#include "desktop/keyboard_view.h"
#include "desktop/name_window_view.h"
#include "inputaids/tform4.h"
#include "modes/tform2.h"
#include "modes/tform3.h"
#include "modes/tform5.h"
#include "tests/desktop/main_window_harness.h"

namespace {

QString accessibleName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible == nullptr ? QString() : accessible->text(QAccessible::Name);
}

/// A control the user works with or reads: buttons, fields, text views and the picture.
bool isControl(QWidget* widget) {
  // The menu bar's own overflow arrow is Qt's, shown only when the captions do not fit.
  if (qobject_cast<QMenuBar*>(widget->parentWidget()) != nullptr) return false;
  if (auto* label = qobject_cast<QLabel*>(widget)) return !label->pixmap().isNull();
  return qobject_cast<QAbstractButton*>(widget) != nullptr ||
         qobject_cast<QLineEdit*>(widget) != nullptr ||
         qobject_cast<QTextEdit*>(widget) != nullptr ||
         qobject_cast<QPlainTextEdit*>(widget) != nullptr;
}

class AccessibleNamesTest : public testing_support::MainWindowViewHarness {
 protected:
  AccessibleNamesTest() { showWindow(); }

  modes::TForm2 editorForm;
  modes::TForm3 aboutForm{screen};
  inputaids::TForm4 keyboardForm{clock};
  modes::TForm5 nameForm{clock, screen};
  desktop::EditorView editor{editorForm, views};
  desktop::AboutWindowView about{aboutForm, views};
  desktop::KeyboardView keyboard{keyboardForm, views};
  desktop::NameWindowView name{nameForm, views};
};

TEST_F(AccessibleNamesTest, EveryControlOfEveryWindowHasAName) {
  const struct {
    const char* window;
    QWidget* widget;
  } windows[] = {
      {"main", &view},         {"editor", &editor}, {"about", &about},
      {"keyboard", &keyboard}, {"name", &name},
  };
  for (const auto& w : windows) {
    int controls = 0;
    for (QWidget* widget : w.widget->findChildren<QWidget*>()) {
      if (!isControl(widget)) continue;
      ++controls;
      EXPECT_FALSE(accessibleName(widget).isEmpty())
          << w.window << ": a " << widget->metaObject()->className() << " without a name";
    }
    EXPECT_GT(controls, 0) << w.window;
  }
}

TEST_F(AccessibleNamesTest, TheNamesSayWhatEachControlIs) {
  const auto button = [this](const char* caption) -> QWidget* {
    for (QToolButton* b : view.findChildren<QToolButton*>())
      if (b->text() == QString::fromUtf8(caption)) return b;
    return nullptr;
  };
  const struct {
    const char* why;
    QWidget* widget;
    const char* name;
  } cases[] = {
      {"the dialogue view", view.dialogueView(), "Диалог"},
      {"the input field", view.inputField(), "Ваша фраза"},
      {"a button by its caption", button("Сказать"), "Сказать"},
      {"the undo button by its caption", button("<"), "<"},
      {"a letter key by its letter", keyboard.keyWidget(keyboardForm.SB29), "А"},
      {"the ampersand key by one ampersand", keyboard.keyWidget(keyboardForm.SB7), "&"},
      {"the space bar by its caption", keyboard.keyWidget(keyboardForm.SB23), "Пробел"},
      {"the name field", name.nameField(), "Ваше имя"},
      {"the history box", about.history(), "История"},
      {"the period field's arrow", editor.periodField().upArrow(), "Больше"},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.widget, nullptr) << c.why;
    EXPECT_EQ(accessibleName(c.widget), QString::fromUtf8(c.name)) << c.why;
  }
}

}  // namespace
