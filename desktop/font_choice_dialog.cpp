/*
 * Builds a font dialog of three combo boxes (face, style and size) above a sample label, preset
 * from the current font. Whenever any box changes its index, showSample builds a toolkit::Font
 * through chosen() and draws the sample in it. chosen() is the one place that turns the boxes back
 * into a font, and every field the dialog does not show is taken unchanged from current_. kStyles
 * maps the style box's rows to toolkit::FontStyle values.
 */
#include "desktop/font_choice_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QVBoxLayout>

#include "desktop/qt_text.h"

namespace desktop {

namespace {

struct StyleName {
  toolkit::FontStyle style;
  const char* name;
};

// Row order of the style box: chosen() indexes this array by the box's current index, so the rows
// must be added in this order.
constexpr StyleName kStyles[] = {
    {toolkit::FontStyle::Regular, "Обычный"},
    {toolkit::FontStyle::Italic, "Курсив"},
    {toolkit::FontStyle::Bold, "Полужирный"},
    {toolkit::FontStyle::BoldItalic, "Полужирный курсив"},
};

/// Selects `text` in the box, adding it first when the box lacks it.
void selectOrAdd(QComboBox& box, const QString& text) {
  // A missing text is appended and then selected, and a repeated call finds that item instead of
  // adding it twice.
  int index = box.findText(text);
  if (index < 0) {
    box.addItem(text);
    index = box.count() - 1;
  }
  box.setCurrentIndex(index);
}

}  // namespace

FontChoiceDialog::FontChoiceDialog(const toolkit::Font& current, int onlySize, QWidget* parent)
    : QDialog(parent),
      current_(current),
      names_(new QComboBox(this)),
      styles_(new QComboBox(this)),
      sizes_(new QComboBox(this)),
      sample_(new QLabel(QString::fromUtf8("АаБбВвЁё AaBbYyZz 123"), this)) {
  setWindowTitle(QString::fromUtf8("Шрифт"));
  // The faces that can draw the dialogue's Russian; a designed name (say "MS Sans Serif", which
  // stands for an installed face) stays offered as it is, so the dialog opens on it.
  names_->addItems(QFontDatabase::families(QFontDatabase::Cyrillic));
  selectOrAdd(*names_, toQt(current.name));
  for (const StyleName& style : kStyles) {
    styles_->addItem(QString::fromUtf8(style.name));
    // If current.style matches no entry, the box keeps its first row, Regular.
    if (style.style == current.style) styles_->setCurrentIndex(styles_->count() - 1);
  }
  // A positive onlySize gives a one-entry list, so chosen() returns onlySize whatever current.size
  // is; zero or a negative value lists the standard sizes, adding the current size if it is
  // missing.
  if (onlySize > 0) {
    sizes_->addItem(QString::number(onlySize));
  } else {
    for (int size : QFontDatabase::standardSizes()) sizes_->addItem(QString::number(size));
    selectOrAdd(*sizes_, QString::number(current.size));
  }
  sample_->setAlignment(Qt::AlignCenter);
  sample_->setMinimumHeight(48);
  sample_->setFrameShape(QFrame::StyledPanel);

  auto* fields = new QFormLayout;
  fields->addRow(QString::fromUtf8("&Шрифт:"), names_);
  fields->addRow(QString::fromUtf8("&Начертание:"), styles_);
  fields->addRow(QString::fromUtf8("&Размер:"), sizes_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addWidget(sample_);
  layout->addWidget(buttons);

  // Connected only after the boxes are preset, so presetting draws no samples; the call below
  // draws the first one.
  for (QComboBox* box : {names_, styles_, sizes_})
    connect(box, &QComboBox::currentIndexChanged, this, [this] { showSample(); });
  showSample();
}

toolkit::Font FontChoiceDialog::chosen() const {
  toolkit::Font font = current_;
  font.name = fromQt(names_->currentText());
  // std::max turns the -1 of an empty selection into row 0; toInt yields 0 for size text that is
  // not a number.
  font.style = kStyles[std::max(0, styles_->currentIndex())].style;
  font.size = sizes_->currentText().toInt();
  return font;
}

void FontChoiceDialog::showSample() {
  const toolkit::Font font = chosen();
  sample_->setFont(toQFont(font.name, font.size, font.style));
}

}  // namespace desktop
