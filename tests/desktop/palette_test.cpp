// The program's colours stay its own on any desktop: disabled captions stay legible against the
// bar they are on, and with a dark desktop palette every text of the main window still stands
// out from the background the program forces.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolButton>

#include "desktop/designed_palette.h"
#include "desktop/editor_view.h"
#include "modes/tform2.h"
#include "shell/transcript.h"
#include "tests/desktop/ink.h"
#include "tests/desktop/main_window_harness.h"
#include "tests/support/cp1251_literals.h"

namespace {

using testing_support::cp;
using testing_support::inkContrast;
using testing_support::rendered;

// What text needs against its background to be read with ease, and disabled text at least.
constexpr double kReadable = 4.5;
constexpr double kLegible = 3.0;

TEST(DesignedPaletteTest, DisabledTextKeepsItsContrastOnAnyBackground) {
  const struct {
    const char* name;
    QColor background;
  } cases[] = {
      {"silver, the designed background", QColor(192, 192, 192)},
      {"white", QColor(255, 255, 255)},
      {"a middle grey, where black and white are both weakest", QColor(118, 118, 118)},
      {"navy, dark", QColor(0, 0, 128)},
      {"black", QColor(0, 0, 0)},
  };
  for (const auto& c : cases) {
    const QColor disabled = desktop::legibleDisabledText(c.background);
    EXPECT_GE(desktop::contrastRatio(disabled, c.background), desktop::kDisabledContrast) << c.name;
    EXPECT_LT(desktop::contrastRatio(disabled, c.background), 7.0)
        << c.name << ": still greyer than text";
  }
  EXPECT_NEAR(desktop::contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
  EXPECT_NEAR(desktop::contrastRatio(Qt::gray, Qt::gray), 1.0, 0.01);
}

class PaletteTest : public testing_support::MainWindowViewHarness {
 protected:
  PaletteTest() { showWindow(); }
};

// While a small window holds the main window disabled, its menu captions are grey but legible
// on the silver bar.
TEST_F(PaletteTest, DisabledMenuCaptionsStayLegibleOnTheBar) {
  form.Self.setEnabled(false);
  views.syncAll();
  const QImage bar = rendered(*view.menuBar());
  EXPECT_GE(inkContrast(bar), kLegible);
  EXPECT_LT(inkContrast(bar), kReadable + 3) << "still drawn as disabled, not as black";
}

// The period field of the editor is disabled until the timer trigger is chosen: its arrows are
// then drawn grey, as the field is, and in the enabled colour once it is enabled.
TEST_F(PaletteTest, ThePeriodFieldsArrowsLookDisabledWithTheField) {
  modes::TForm2 editorForm;
  desktop::EditorView editor{editorForm, views};
  ASSERT_FALSE(editorForm.SpinEdit1.enabled());
  const double disabled = inkContrast(rendered(*editor.periodField().upArrow()));
  editorForm.SpinEdit1.setEnabled(true);
  editor.sync();
  const double enabled = inkContrast(rendered(*editor.periodField().upArrow()));
  EXPECT_GT(enabled, disabled + 0.5) << "the disabled arrows are drawn paler";
}

/// The desktop's palette turned dark for the life of the fixture, before the windows are made.
class DarkDesktop {
 protected:
  DarkDesktop() : saved_(QApplication::palette()) {
    QPalette dark(QColor(60, 60, 60), QColor(45, 45, 45));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::BrightText, QPalette::ToolTipText})
      dark.setColor(role, QColor(235, 235, 235));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(150, 150, 150));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(150, 150, 150));
    QApplication::setPalette(dark);
  }
  ~DarkDesktop() { QApplication::setPalette(saved_); }

 private:
  QPalette saved_;
};

class DarkDesktopTest : public DarkDesktop, public PaletteTest {};

TEST_F(DarkDesktopTest, EveryTextStandsOutFromTheForcedBackgrounds) {
  form.transcript().ShowUserLine(cp("Привет"));
  form.SB1.setPanelText(0, cp("Загрузка окончена"));
  form.Input.setText(cp("Как дела"));
  form.Speak.setEnabled(true);
  views.syncAll();
  QMenu* firstMenu = view.menuBar()->findChildren<QMenu*>().first();
  firstMenu->resize(firstMenu->sizeHint());
  QToolButton* say = nullptr;
  for (QToolButton* button : view.findChildren<QToolButton*>())
    if (button->text() == QString::fromUtf8("Сказать")) say = button;
  ASSERT_NE(say, nullptr);

  const struct {
    const char* what;
    QWidget* widget;
  } cases[] = {
      {"the menu bar's captions", view.menuBar()},
      {"a menu's pop-up", firstMenu},
      {"the status panel", view.statusBar()->findChildren<QLabel*>().first()},
      {"the mode panel", view.statusBar()->findChildren<QLabel*>().last()},
      {"the dialogue view", view.dialogueView()->viewport()},
      {"the input field", view.inputField()},
      {"the \"Сказать\" caption", say},
  };
  for (const auto& c : cases) EXPECT_GE(inkContrast(rendered(*c.widget)), kReadable) << c.what;

  form.Self.setEnabled(false);
  views.syncAll();
  EXPECT_GE(inkContrast(rendered(*view.menuBar())), kLegible) << "disabled menu captions";
  EXPECT_GE(inkContrast(rendered(*view.statusBar()->findChildren<QLabel*>().first())), kReadable)
      << "the status while a small window is open";
}

}  // namespace
