// Everything the main window writes is readable: measured with the metrics of the fonts the
// program really gets, every status-bar text fits its panel and every caption its button; the
// designed font names come out as installed outline fonts of close widths that draw bold and
// italic for real and grow with the screen's scale.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <filesystem>

#include "base/random_source.h"
#include "desktop/about_window_view.h"
#include "desktop/keyboard_view.h"
#include "desktop/main_window_view.h"
#include "desktop/name_window_view.h"
#include "desktop/qt_text.h"
#include "inputaids/tform4.h"
#include "shell/transcript.h"
#include "tests/desktop/ink.h"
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
  /// The same for a status panel, whose text starts after its indent.
  static int overflow(const QLabel& panel, const QString& text) {
    return overflow(static_cast<const QWidget&>(panel), text) + std::max(0, panel.indent());
  }
};

TEST_F(FitTest, TheDesignedFontNamesComeOutAsInstalledFontsOfCloseWidths) {
  const struct {
    const char* designed;
    const char* installed;
  } cases[] = {
      {"MS Sans Serif", "Liberation Sans"}, {"Arial", "Liberation Sans"},
      {"Courier New", "Liberation Mono"},   {"Times New Roman", "Liberation Serif"},
      {"Comic Sans MS", "Comfortaa"},
  };
  for (const auto& c : cases) {
    const QFontInfo info{QFont(c.designed)};
    EXPECT_EQ(info.family(), c.installed) << c.designed;
    EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(info.family())) << c.designed << ": outlines";
    EXPECT_TRUE(QFontDatabase::writingSystems(info.family()).contains(QFontDatabase::Cyrillic))
        << c.designed;
  }
  EXPECT_EQ(QFontInfo(view.font()).family(), "Liberation Sans") << "the window's own font";
}

// The dialogue view draws a user line in bold and a bot line in italic when rows 20 and 24 say
// so: the bold line's ink is wider than the same text's in the regular face, the italic line's
// upright strokes lean to the right.
TEST_F(FitTest, BoldAndItalicLinesAreDrawnBoldAndSlanted) {
  const std::string text = cp("НННН ПППП");
  const auto withStyle = [this](toolkit::FontDialog& dialog, toolkit::FontStyle style) {
    toolkit::Font font = dialog.font();
    font.style = style;
    dialog.setFont(font);
  };
  form.transcript().ShowUserLine(text);  // regular
  withStyle(form.FontDialog1, toolkit::FontStyle::Bold);
  form.transcript().ShowUserLine(text);
  withStyle(form.FontDialog2, toolkit::FontStyle::Italic);
  form.transcript().ShowCpuLine(text);
  views.syncAll();

  QWidget& page = *view.dialogueView()->viewport();
  const QImage image = testing_support::rendered(page);
  QRect lines[3];
  QTextBlock block = view.dialogueView()->document()->begin();
  for (QRect& line : lines) {
    const QRectF box = view.dialogueView()->document()->documentLayout()->blockBoundingRect(block);
    line = testing_support::inkBounds(image, box.toRect().intersected(image.rect()));
    block = block.next();
  }
  const QRect &regular = lines[0], &bold = lines[1], &italic = lines[2];
  ASSERT_FALSE(regular.isEmpty());
  const auto inkArea = [&image](const QRect& line) {
    const QColor behind = testing_support::background(image, line);
    int area = 0;
    for (int y = line.top(); y <= line.bottom(); ++y)
      for (int x = line.left(); x <= line.right(); ++x)
        if (desktop::contrastRatio(QColor(image.pixel(x, y)), behind) >= 2.0) ++area;
    return area;
  };
  EXPECT_GT(inkArea(bold), inkArea(regular) * 5 / 4) << "bold strokes are drawn thicker";
  // The first upright stroke of "Н": where its ink starts in the top and in the bottom row.
  const auto firstInk = [&image](const QRect& line, int y) {
    const QColor behind = testing_support::background(image, line);
    for (int x = line.left(); x <= line.right(); ++x)
      if (desktop::contrastRatio(QColor(image.pixel(x, y)), behind) >= 2.0) return x;
    return -1;
  };
  EXPECT_EQ(firstInk(regular, regular.top() + 1), firstInk(regular, regular.bottom() - 1))
      << "the regular face stands upright";
  EXPECT_GT(firstInk(italic, italic.top() + 1), firstInk(italic, italic.bottom() - 1))
      << "the italic face leans right";
}

// On a screen of scale 1.25, 1.5 or 2 every text grows with the window: the status text is drawn
// that many times higher, rather than in the same small glyphs spread apart.
TEST_F(FitTest, TextGrowsWithTheScreensScale) {
  form.SB1.setPanelText(0, cp("Загрузка окончена"));
  views.syncAll();
  QLabel* panel = panels().at(0);
  const auto inkHeight = [&](qreal scale) {
    const QImage image = testing_support::rendered(view, scale);
    // Inside the panel's sunken frame, which is drawn thicker at a larger scale too.
    const int frame = static_cast<int>(3 * scale);
    return testing_support::inkBounds(image, testing_support::deviceRect(*panel, view, scale)
                                                 .adjusted(frame, frame, -frame, -frame))
        .height();
  };
  const int plain = inkHeight(1.0);
  ASSERT_GT(plain, 5);
  for (const qreal scale : {1.25, 1.5, 2.0})
    EXPECT_NEAR(inkHeight(scale), plain * scale, 1.5 + scale) << "at scale " << scale;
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

// A Speed Word suggestion longer than panel 0 ends in "…", its beginning shown.
TEST_F(FitTest, ALongStatusTextEndsInAnEllipsis) {
  form.SB1.setPanelText(0, cp("человеконенавистническая-человеконенавистническая"));
  views.syncAll();
  QLabel* panel = panels().at(0);
  EXPECT_TRUE(panel->text().startsWith(QString::fromUtf8("человеконенавистни"))) << "its start";
  EXPECT_TRUE(panel->text().endsWith(QString::fromUtf8("…")));
  EXPECT_LE(overflow(*panel, panel->text()), 0);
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
  // Every character of the credits, letters and digits alike, comes from the one informal face.
  QTextLayout layout(credits->text(), credits->font());
  layout.beginLayout();
  while (layout.createLine().isValid()) {
  }
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  ASSERT_FALSE(runs.isEmpty());
  for (const QGlyphRun& run : runs)
    EXPECT_EQ(run.rawFont().familyName().toLower(), "comfortaa") << "a stretch of the credits";
  for (QLabel* label : about.findChildren<QLabel*>()) {
    if (label->wordWrap() || label->text().isEmpty()) continue;
    EXPECT_LE(overflow(*label, label->text()), 0) << label->text().toStdString();
  }
}

// The history text delivered with the program fits its box line by line, measured in the box's
// own font: no line runs under the box's right edge.
TEST_F(FitTest, TheDeliveredHistoryFitsItsBox) {
  std::filesystem::copy_file(BOLTOMIR_BINARY_DIR "/Data base/ReadMe.Txt",
                             folder.path() / "Data base" / "ReadMe.Txt");
  modes::TForm3 aboutForm{screen};
  desktop::AboutWindowView about{aboutForm, views};
  errors.runEvent([&] { aboutForm.Button1Click(); });
  ASSERT_TRUE(box.shown.empty());
  about.sync();
  QPlainTextEdit* history = about.history();
  const int margins = 2 * static_cast<int>(history->document()->documentMargin());
  const int room = history->width() - 2 * history->frameWidth() -
                   history->verticalScrollBar()->sizeHint().width() - margins;
  int lines = 0;
  for (QTextBlock line = history->document()->begin(); line.isValid(); line = line.next()) {
    ++lines;
    EXPECT_LE(history->fontMetrics().horizontalAdvance(line.text()), room)
        << "line " << lines << ": " << line.text().toStdString();
  }
  EXPECT_GT(lines, 10) << "the whole delivered history";
}

// The keyboard's own menu opens in the same face and size as the main window's menus.
TEST_F(FitTest, TheKeyboardsMenuOpensInTheMainWindowsMenuFace) {
  inputaids::TForm4 keyboardForm{clock};
  desktop::KeyboardView keyboard{keyboardForm, views};
  const QFontInfo mainMenu(view.menuBar()->findChildren<QMenu*>().first()->font());
  const QList<QMenu*> menus = keyboard.findChildren<QMenu*>();
  ASSERT_FALSE(menus.isEmpty());
  for (QMenu* menu : menus) {
    EXPECT_EQ(QFontInfo(menu->font()).family(), mainMenu.family());
    EXPECT_EQ(QFontInfo(menu->font()).pixelSize(), mainMenu.pixelSize());
  }
}

}  // namespace
