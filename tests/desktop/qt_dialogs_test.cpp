// The dialogs the program shows besides its own windows: Qt's own ones speak Russian once Qt's
// translation is installed, and the font dialog offers a font's name, style and size only,
// opening on the current choice.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>

#include "desktop/font_choice_dialog.h"
#include "desktop/program_identity.h"
#include "desktop/qt_text.h"

namespace {

TEST(QtTranslationTest, QtsOwnDialogsSpeakRussian) {
  QTranslator translation;
  // Fails with the package named when Qt's Russian catalogue cannot be found and loaded.
  ASSERT_TRUE(desktop::installQtTranslation(translation))
      << "qtbase_ru of qt6-translations-l10n is installed";
  // The dialogs take their texts when they are constructed, so they stay Russian after the
  // translator is removed. The translator is removed before any assertion can return, so later
  // tests see untranslated Qt texts.
  QColorDialog colours;
  QDialogButtonBox buttons(QDialogButtonBox::Cancel);
  QString cancel = buttons.button(QDialogButtonBox::Cancel)->text();
  QCoreApplication::removeTranslator(&translation);

  EXPECT_NE(colours.windowTitle(), "Select Color");
  EXPECT_TRUE(colours.windowTitle().contains(QString::fromUtf8("цвет"))) << "the colour dialog";
  // remove('&') drops the accelerator mark, so the check does not depend on where the translation
  // puts it.
  EXPECT_EQ(cancel.remove('&'), QString::fromUtf8("Отмена"));
}

TEST(FontChoiceDialogTest, OpensOnTheCurrentNameStyleAndSize) {
  const struct {
    const char* why;
    toolkit::Font font;
    const char* style;
  } cases[] = {
      {"the designed font, a name that stands for an installed face",
       {"MS Sans Serif", 8, toolkit::FontStyle::Regular, toolkit::kBlack},
       "Обычный"},
      {"an installed face, bold italic, a size off the list",
       {"DejaVu Sans", 13, toolkit::FontStyle::BoldItalic, toolkit::kBlack},
       "Полужирный курсив"},
  };
  for (const auto& c : cases) {
    // A second argument of 0 offers the full size list; a nonzero size, as in the last test,
    // offers only that size.
    desktop::FontChoiceDialog dialog(c.font, 0, nullptr);
    EXPECT_EQ(dialog.names()->currentText(), desktop::toQt(c.font.name)) << c.why;
    EXPECT_EQ(dialog.styles()->currentText(), QString::fromUtf8(c.style)) << c.why;
    EXPECT_EQ(dialog.sizes()->currentText(), QString::number(c.font.size)) << c.why;
    // Confirming without a change returns the very font passed in, colour included.
    EXPECT_EQ(dialog.chosen(), c.font) << c.why << ": confirmed unchanged, it changes nothing";
  }
}

TEST(FontChoiceDialogTest, OffersNameStyleAndSizeOnly) {
  desktop::FontChoiceDialog dialog({"MS Sans Serif", 8, toolkit::FontStyle::Bold, 0x0000FF}, 0,
                                   nullptr);
  EXPECT_TRUE(dialog.findChildren<QCheckBox*>().isEmpty()) << "no effects";
  EXPECT_EQ(dialog.findChildren<QComboBox*>().size(), 3) << "no writing system";
  // Four styles are offered, in an order where index 1 is italic, as the choice below shows.
  EXPECT_EQ(dialog.styles()->count(), 4);
  EXPECT_GT(dialog.sizes()->count(), 10);

  dialog.names()->setCurrentText("DejaVu Serif");
  dialog.styles()->setCurrentIndex(1);
  dialog.sizes()->setCurrentText("12");
  const toolkit::Font chosen = dialog.chosen();
  EXPECT_EQ(chosen.name, "DejaVu Serif");
  EXPECT_EQ(chosen.style, toolkit::FontStyle::Italic);
  EXPECT_EQ(chosen.size, 12);
  // The colour 0x0000FF goes through the dialog untouched, since no control edits it.
  EXPECT_EQ(chosen.color, 0x0000FF) << "the colour is not the dialog's to change";
}

TEST(FontChoiceDialogTest, TheInputFieldsDialogOffersTheSingleSize) {
  desktop::FontChoiceDialog dialog({"MS Sans Serif", 8, toolkit::FontStyle::Bold, 0}, 8, nullptr);
  // With 8 as the single size, the size list holds just "8" and the chosen size cannot be anything
  // else.
  ASSERT_EQ(dialog.sizes()->count(), 1);
  EXPECT_EQ(dialog.sizes()->currentText(), "8");
  EXPECT_EQ(dialog.chosen().size, 8);
}

}  // namespace
