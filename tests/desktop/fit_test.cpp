// Everything the main window writes is readable: measured with the metrics of the fonts the
// program really gets, every status-bar text fits its panel and every caption its button, and the
// designed font names come out as installed fonts of close widths.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>
#include <QStatusBar>
#include <QToolButton>
#include <filesystem>

#include "base/random_source.h"
#include "desktop/about_window_view.h"
#include "desktop/main_window_view.h"
#include "desktop/name_window_view.h"
#include "desktop/qt_text.h"
#include "tests/desktop/main_window_harness.h"
#include "tests/support/cp1251_literals.h"
#include "tests/support/toolkit_fakes.h"
#include "tests/support/working_folder.h"

namespace {

using testing_support::cp;

class FitTest : public testing_support::MainWindowViewHarness {
 protected:
  FitTest() {
    // The knowledge base delivered with the program, for the size it reports.
    std::filesystem::create_directories(folder.path() / "Data base" / "AI");
    std::filesystem::copy_file(BOLTOMIR_BINARY_DIR "/Data base/AI/Words.Dat",
                               folder.path() / "Data base" / "AI" / "Words.Dat");
    showWindow();
  }

  QList<QLabel*> panels() const { return view.statusBar()->findChildren<QLabel*>(); }

  /// How much wider than its room the text is; 0 or less when it fits.
  static int overflow(const QWidget& widget, const QString& text) {
    return widget.fontMetrics().horizontalAdvance(text) - widget.contentsRect().width();
  }
};

TEST_F(FitTest, TheDesignedFontNamesComeOutAsInstalledFontsOfCloseWidths) {
  const struct {
    const char* designed;
    const char* installed;
  } cases[] = {
      {"MS Sans Serif", "MS Sans Serif"}, {"Arial", "Liberation Sans"},
      {"Courier New", "Liberation Mono"}, {"Times New Roman", "Liberation Serif"},
      {"Comic Sans MS", "Comic Neue"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(QFontInfo(QFont(c.designed)).family(), c.installed) << c.designed;
  EXPECT_EQ(QFontInfo(view.font()).family(), "MS Sans Serif") << "the window's own font";
  EXPECT_EQ(QFontInfo(view.font()).pixelSize(), 13) << "8 points: the 13-pixel bitmap";
}

TEST_F(FitTest, EveryStatusTextFitsItsPanel) {
  errors.runEvent([this] { form.T3.onTimer(); });  // the size of the delivered knowledge base
  ASSERT_TRUE(box.shown.empty());
  const std::string size = form.SB1.panelText(1);
  ASSERT_FALSE(size.empty());
  const struct {
    std::size_t panel;
    std::string text;
  } cases[] = {
      {0, cp("Идёт загрузка подождите...")},
      {0, cp("Загрузка окончена")},
      {0, "[NONE]"},
      {1, size},
      {2, cp("Режим Cpu\\User")},
      {2, cp("Режим Cpu\\Cpu")},
  };
  for (const auto& c : cases) {
    form.SB1.setPanelText(c.panel, c.text);
    views.syncAll();
    QLabel* panel = panels().at(static_cast<qsizetype>(c.panel));
    EXPECT_EQ(panel->text(), desktop::toQt(c.text));
    EXPECT_LE(overflow(*panel, panel->text()), 0)
        << panel->text().toStdString() << " in panel " << c.panel;
  }
}

TEST_F(FitTest, EveryCaptionFitsItsButton) {
  int seen = 0;
  for (QToolButton* button : view.findChildren<QToolButton*>()) {
    if (button->text().isEmpty()) continue;  // the menu bar's overflow arrow
    ++seen;
    EXPECT_LE(overflow(*button, button->text()), 0) << button->text().toStdString();
  }
  EXPECT_EQ(seen, 3) << "Сказать, <, E/R";
}

TEST_F(FitTest, TheSmallWindowsCaptionsAndCreditsFit) {
  modes::TForm3 aboutForm{screen};
  modes::TForm5 nameForm{clock, screen};
  desktop::AboutWindowView about{aboutForm, views};
  desktop::NameWindowView name{nameForm, views};
  int seen = 0;
  for (QWidget* window : {static_cast<QWidget*>(&about), static_cast<QWidget*>(&name)}) {
    for (QToolButton* button : window->findChildren<QToolButton*>()) {
      ++seen;
      EXPECT_LE(overflow(*button, button->text()), 0) << button->text().toStdString();
    }
  }
  EXPECT_EQ(seen, 3) << "История, Закрыть, Принять";
  QLabel* credits = about.credits();
  EXPECT_LE(credits->heightForWidth(credits->width()), credits->height())
      << "the credits, word-wrapped, fit their label";
  EXPECT_EQ(QFontInfo(credits->font()).family(), "Comic Neue");
  for (QLabel* label : about.findChildren<QLabel*>()) {
    if (label->wordWrap() || label->text().isEmpty()) continue;
    EXPECT_LE(overflow(*label, label->text()), 0) << label->text().toStdString();
  }
}

}  // namespace
