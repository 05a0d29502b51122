/*
 * Builds the About window's widgets over the model form and keeps them in step with it. Each
 * wrapper keeps the model revision it last drew and redraws only when that revision changes; one
 * function added with addSync syncs them all.
 */
#include "desktop/about_window_view.h"

#include <QFrame>
#include <QImage>
#include <QPixmap>

#include "desktop/qt_text.h"

namespace desktop {

namespace {

// The application's hints are never hidden by time.
constexpr int kHintDurationMs = 24 * 3600 * 1000;

// The panel takes the model control's geometry in its parent's coordinates, set once here and not
// synced afterwards.
QFrame* makePanel(QWidget* parent, const toolkit::Control& model) {
  auto* panel = new QFrame(parent);
  panel->setFrameShape(QFrame::StyledPanel);
  const toolkit::Geometry& g = model.geometry();
  panel->setGeometry(g.left, g.top, g.width, g.height);
  return panel;
}

}  // namespace

PictureWidget::PictureWidget(QWidget* parent, toolkit::Picture& model)
    : model_(model), label_(new QLabel(parent)) {
  // The label stretches its pixmap to its own size, so the bitmap fills the frame whatever its
  // pixel size.
  label_->setScaledContents(true);
}

void PictureWidget::sync(int hintDurationMs) {
  if (seen_ == model_.revision()) return;
  seen_ = model_.revision();
  syncControl(*label_, model_, hintDurationMs);
  const toolkit::Bitmap& bitmap = model_.bitmap();
  if (bitmap.empty()) {
    label_->clear();
    return;
  }
  // Copied pixel by pixel, row by row: pixel (x, y) is pixels[y * width + x], so with a width of
  // 4, pixel (1, 2) is index 9.
  QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
  for (int y = 0; y < bitmap.height; ++y)
    for (int x = 0; x < bitmap.width; ++x)
      image.setPixelColor(x, y,
                          toQColor(bitmap.pixels[static_cast<std::size_t>(y * bitmap.width + x)]));
  label_->setPixmap(QPixmap::fromImage(image));
}

MemoWidget::MemoWidget(QWidget* parent, toolkit::Memo& model)
    : model_(model), edit_(new QPlainTextEdit(parent)) {
  edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
}

void MemoWidget::sync(int hintDurationMs) {
  if (seen_ == model_.revision()) return;
  seen_ = model_.revision();
  syncControl(*edit_, model_, hintDurationMs);
  // The text box shows its cursor over the text itself, not only over the frame.
  edit_->viewport()->setCursor(edit_->cursor());
  edit_->setReadOnly(model_.readOnly());
  const toolkit::Font& font = model_.font();
  edit_->setFont(toQFont(font.name, font.size, font.style));
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Base, toQColor(model_.color()));
  palette.setColor(QPalette::Text, toQColor(font.color));
  edit_->setPalette(palette);
  QStringList lines;
  for (const std::string& line : model_.lines()) lines << toQt(line);
  const QString text = lines.join('\n');
  // Compared first, because setPlainText replaces the whole document even when the text is the
  // same.
  if (edit_->toPlainText() != text) edit_->setPlainText(text);
}

AboutWindowView::AboutWindowView(modes::TForm3& form, ViewSync& views, QWidget* owner)
    : AuxiliaryWindowView(form.Self, views, owner) {
  QFrame* upper = makePanel(client(), form.TC1);
  QFrame* lower = makePanel(client(), form.TC2);
  label2_ = std::make_unique<LabelWidget>(upper, form.Label2);
  inform_ = std::make_unique<PictureWidget>(upper, form.Inform);
  label1_ = std::make_unique<LabelWidget>(upper, form.Label1);
  label3_ = std::make_unique<LabelWidget>(upper, form.Label3);
  button1_ = std::make_unique<ButtonWidget>(upper, form.Button1, views);
  button2_ = std::make_unique<ButtonWidget>(upper, form.Button2, views);
  memo_ = std::make_unique<MemoWidget>(lower, form.Memo1);
  // The picture and the text box show no caption of their own, so assistive tools get their names
  // from here.
  inform_->widget()->setAccessibleName(QString::fromUtf8("Фотография автора"));
  memo_->widget()->setAccessibleName(QString::fromUtf8("История"));
  // "Закрыть" first: the window opens with the focus on it, so Enter closes it at once.
  QWidget::setTabOrder(button2_->widget(), button1_->widget());
  // Runs after the window's own state on every sync; each wrapper returns at once when its model's
  // revision is unchanged.
  addSync([this] {
    for (auto* label : {label2_.get(), label1_.get(), label3_.get()}) label->sync(kHintDurationMs);
    inform_->sync(kHintDurationMs);
    button1_->sync(kHintDurationMs);
    button2_->sync(kHintDurationMs);
    memo_->sync(kHintDurationMs);
  });
  // The base constructor's sync ran before any control was added; this one draws them before the
  // window first shows.
  sync();
}

}  // namespace desktop
