/*
 * Wraps toolkit models in Qt widgets for the settings editor. Each wrapper's constructor turns
 * widget signals into model calls run through ViewSync::userAction. Each sync copies the model
 * back into the widgets only when the model's revision differs from seen_. SpinEditWidget places a
 * line edit and two arrow buttons in a frame, and SpinKeys filters that edit's focus loss and its
 * Up and Down keys. EditorView creates every wrapper on the window's client area, registers one
 * callback that syncs them all, and then syncs once.
 */
#include "desktop/editor_view.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>

#include "desktop/qt_text.h"

namespace desktop {

namespace {

// Width in pixels of the arrow column at the field's right; the line edit takes the rest of the
// frame.
constexpr int kArrowWidth = 16;
// Hints of the editor's controls stay until the mouse moves on, like the main window's.
constexpr int kHintDuration = -1;

// Passes the line edit's loss of focus and its Up and Down keys to the model.
class SpinKeys final : public QObject {
 public:
  SpinKeys(QObject* parent, toolkit::SpinEdit& model, ViewSync& views)
      : QObject(parent), model_(model), views_(views) {}

 protected:
  // Focus loss is passed on and still reaches the line edit; Up and Down are consumed (true is
  // returned), so the line edit does not act on them as well.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) {
      views_.userAction([this] { model_.focusLost(); });
    } else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Up || key == Qt::Key_Down) {
        views_.userAction([this, key] { key == Qt::Key_Up ? model_.stepUp() : model_.stepDown(); });
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  toolkit::SpinEdit& model_;
  ViewSync& views_;
};

}  // namespace

// ---- radio button

RadioButtonWidget::RadioButtonWidget(QWidget* parent, toolkit::RadioButton& model, ViewSync& views)
    : model_(model), button_(new QRadioButton(parent)) {
  // The model keeps its group exclusive; Qt only draws the marks it is given.
  button_->setAutoExclusive(false);
  QObject::connect(button_, &QRadioButton::clicked, button_, [this, &views] {
    views.userAction([this] { model_.userClick(); });
    // Resetting seen_ forces the sync below to reapply the model's checked state, even when the
    // click left the revision unchanged.
    seen_ = ~0ull;  // a click on a checked button must not uncheck it on screen
    sync(button_->toolTipDuration());
  });
}

void RadioButtonWidget::sync(int hintDurationMs) {
  // Skips every widget update while the model's revision equals the one last copied; seen_ starts
  // at ~0ull, so the first sync always runs.
  if (seen_ == model_.revision()) return;
  seen_ = model_.revision();
  syncControl(*button_, model_, hintDurationMs);
  button_->setText(toQt(model_.caption()));
  button_->setChecked(model_.checked());
}

// ---- integer field

SpinEditWidget::SpinEditWidget(QWidget* parent, toolkit::SpinEdit& model, ViewSync& views)
    : model_(model),
      frame_(new QWidget(parent)),
      edit_(new QLineEdit(frame_)),
      up_(new QToolButton(frame_)),
      down_(new QToolButton(frame_)) {
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* arrow : {up_, down_}) arrow->setFocusPolicy(Qt::NoFocus);
  // The filter is parented to the line edit, so Qt deletes it with the field.
  edit_->installEventFilter(new SpinKeys(edit_, model_, views));
  QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this, &views](const QString& text) {
    views.userAction([this, text] { model_.typeText(fromQt(text)); });
    // Forces the sync below to run, so text that the model rewrote or rejected replaces what was
    // typed.
    seen_ = ~0ull;
    sync(edit_->toolTipDuration());
  });
  QObject::connect(up_, &QToolButton::clicked, up_,
                   [this, &views] { views.userAction([this] { model_.stepUp(); }); });
  QObject::connect(down_, &QToolButton::clicked, down_,
                   [this, &views] { views.userAction([this] { model_.stepDown(); }); });
}

void SpinEditWidget::sync(int hintDurationMs) {
  if (seen_ == model_.revision()) return;
  seen_ = model_.revision();
  syncControl(*frame_, model_, hintDurationMs);
  const int width = frame_->width();
  const int height = frame_->height();
  // Layout follows the frame's size at each sync. For a 60 × 21 frame the edit is 44 wide, the up
  // arrow is 10 high (21 / 2) and the down arrow gets the remaining 11. std::max keeps the edit at
  // least 1 pixel wide when the frame is narrower than the arrows.
  edit_->setGeometry(0, 0, std::max(1, width - kArrowWidth), height);
  up_->setGeometry(width - kArrowWidth, 0, kArrowWidth, height / 2);
  down_->setGeometry(width - kArrowWidth, height / 2, kArrowWidth, height - height / 2);
  const QString text = toQt(model_.text());
  // Text is written only when it differs, so a sync does not rewrite an edit the model has
  // accepted.
  if (edit_->text() != text) edit_->setText(text);
  edit_->setReadOnly(model_.readOnly());
}

// ---- the editor

EditorView::EditorView(modes::TForm2& form, ViewSync& views, QWidget* owner)
    : AuxiliaryWindowView(form.Self, views, owner) {
  // Each frame is created before the controls placed on its widget, which they take as their
  // parent.
  pathFrame_ = std::make_unique<GroupBoxWidget>(client(), form.GroupBox1);
  path_ = std::make_unique<EditWidget>(pathFrame_->widget(), form.Edit1, views);
  path_->widget()->setAccessibleName(QString::fromUtf8("Путь файла"));
  triggerFrame_ = std::make_unique<GroupBoxWidget>(client(), form.GroupBox2);
  rb1_ = std::make_unique<RadioButtonWidget>(triggerFrame_->widget(), form.RB1, views);
  rb2_ = std::make_unique<RadioButtonWidget>(triggerFrame_->widget(), form.RB2, views);
  period_ = std::make_unique<SpinEditWidget>(triggerFrame_->widget(), form.SpinEdit1, views);
  period_->edit()->setAccessibleName(QString::fromUtf8("Период таймера"));
  period_->upArrow()->setAccessibleName(QString::fromUtf8("Больше"));
  period_->downArrow()->setAccessibleName(QString::fromUtf8("Меньше"));
  unit_ = std::make_unique<LabelWidget>(triggerFrame_->widget(), form.Label1);
  ok_ = std::make_unique<ButtonWidget>(client(), form.Button1, views);
  cancel_ = std::make_unique<ButtonWidget>(client(), form.Button2, views);
  // The buttons take the focus (ordinary buttons do): the period field then loses it, and clamps a
  // typed number, before a click on "Хорошо" converts it.
  addSync([this] {
    // Frames are synced before the controls inside them, in the order they were created.
    pathFrame_->sync(kHintDuration);
    path_->sync(kHintDuration);
    triggerFrame_->sync(kHintDuration);
    rb1_->sync(kHintDuration);
    rb2_->sync(kHintDuration);
    period_->sync(kHintDuration);
    unit_->sync(kHintDuration);
    ok_->sync(kHintDuration);
    cancel_->sync(kHintDuration);
  });
  // Fills every widget from the model once, during construction.
  sync();
}

EditorView::~EditorView() = default;

}  // namespace desktop
