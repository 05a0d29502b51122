#include "desktop/widget_sync.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

#include "desktop/qt_text.h"

namespace desktop {

QString spokenCaption(const QString& caption) {
  QString spoken;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;  // the character it marks, or "&&"'s one
    spoken += caption[i];
  }
  return spoken;
}

void syncControl(QWidget& widget, const toolkit::Control& control, int hintDurationMs) {
  const toolkit::Geometry& g = control.geometry();
  const QRect rect(g.left, g.top, g.width, g.height);
  if (widget.geometry() != rect) widget.setGeometry(rect);
  if (widget.isVisibleTo(widget.parentWidget()) != control.visible())
    widget.setVisible(control.visible());
  widget.setEnabled(control.enabled());
  widget.setToolTip(toQt(control.hint()));
  widget.setToolTipDuration(hintDurationMs);
  widget.setCursor(QCursor(toQtCursor(control.cursor())));
}

// ---- dialogue view

QString shownDialogueLine(const std::string& cp1251) {
  if (cp1251.size() <= kLongestShownLine) return toQt(cp1251);
  // cp1251 has one byte a character, so the cut falls between characters.
  return toQt(cp1251.substr(0, kLongestShownLine)) +
         QString::fromUtf8("… (показаны первые %1 знаков из %2)")
             .arg(kLongestShownLine)
             .arg(cp1251.size());
}

RichViewWidget::RichViewWidget(QWidget* parent, toolkit::RichView& model)
    : model_(model), edit_(new QTextEdit(parent)) {
  edit_->setReadOnly(true);
  edit_->setUndoRedoEnabled(false);
  edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Lines are centred across the view, so they wrap at its width.
  edit_->setLineWrapMode(QTextEdit::WidgetWidth);
  edit_->setFocusPolicy(Qt::ClickFocus);
  QObject::connect(edit_, &QTextEdit::selectionChanged, edit_, [this] { reportSelection(); });
}

void RichViewWidget::reportSelection() {
  if (drawing_) return;
  const QTextCursor cursor = edit_->textCursor();
  const QTextDocument* document = edit_->document();
  auto position = [document](int at) {
    const QTextBlock block = document->findBlock(at);
    return toolkit::TextPosition{static_cast<std::size_t>(std::max(0, block.blockNumber())),
                                 static_cast<std::size_t>(at - block.position())};
  };
  model_.setSelection(position(cursor.selectionStart()), position(cursor.selectionEnd()));
  seen_ = model_.revision();
}

void RichViewWidget::showSelection() {
  if (!model_.hasSelection()) return;
  QTextDocument* document = edit_->document();
  auto position = [document](toolkit::TextPosition at) {
    return document->findBlockByNumber(static_cast<int>(at.line)).position() +
           static_cast<int>(at.column);
  };
  QTextCursor cursor(document);
  cursor.setPosition(position(model_.selectionStart()));
  cursor.setPosition(position(model_.selectionEnd()), QTextCursor::KeepAnchor);
  edit_->setTextCursor(cursor);
}

void RichViewWidget::appendFrom(std::size_t first) {
  QTextCursor cursor(edit_->document());
  cursor.movePosition(QTextCursor::End);
  const auto& lines = model_.lines();
  for (std::size_t i = first; i < lines.size(); ++i) {
    QTextBlockFormat block;
    block.setAlignment(Qt::AlignHCenter);
    if (i == 0) {
      cursor.setBlockFormat(block);
    } else {
      cursor.insertBlock(block);
    }
    // Each stretch in its own style: a part the user restyled keeps its look. A line too long to
    // draw is cut with a note (see shownDialogueLine), in the style of its last stretch drawn.
    const std::string& text = lines[i].text;
    QTextCharFormat chars;
    for (const toolkit::RichView::Stretch& stretch : lines[i].stretches) {
      if (stretch.begin >= kLongestShownLine) break;
      const toolkit::TextStyle& style = stretch.style;
      chars.setForeground(toQColor(style.color));
      chars.setFont(toQFont(style.fontName, style.fontSize, style.fontStyle));
      const std::size_t end = std::min(stretch.end, kLongestShownLine);
      cursor.insertText(toQt(text.substr(stretch.begin, end - stretch.begin)), chars);
    }
    if (text.size() > kLongestShownLine)
      cursor.insertText(shownDialogueLine(text).mid(static_cast<int>(kLongestShownLine)), chars);
  }
  shown_ = lines.size();
  edit_->moveCursor(QTextCursor::End);
  edit_->ensureCursorVisible();
}

void RichViewWidget::sync(int hintDurationMs) {
  if (seen_ == model_.revision()) return;
  seen_ = model_.revision();
  syncControl(*edit_, model_, hintDurationMs);
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Base, toQColor(model_.color()));
  edit_->setPalette(palette);
  drawing_ = true;
  if (epoch_ != model_.layoutEpoch()) {
    epoch_ = model_.layoutEpoch();
    const int scrolled = edit_->verticalScrollBar()->value();
    edit_->clear();
    shown_ = 0;
    appendFrom(0);
    // A restyled selection stays selected where the user was reading.
    showSelection();
    if (model_.hasSelection()) edit_->verticalScrollBar()->setValue(scrolled);
  }
  if (shown_ < model_.lineCount()) appendFrom(shown_);
  drawing_ = false;
}

// ---- edit field

EditWidget::EditWidget(QWidget* parent, toolkit::Edit& model, ViewSync& views)
    : model_(model), edit_(new QLineEdit(parent)) {
  QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this, &views](const QString& text) {
    views.userAction([this, text] {
      model_.typeText(fromQt(text));
      model_.setCaret(static_cast<std::size_t>(edit_->cursorPosition()));
    });
    // A refused edit, or a character cp1251 lacks, puts the model's text back.
    seen_ = ~0ull;
    sync(edit_->toolTipDuration());
  });
  QObject::connect(edit_, &QLineEdit::cursorPositionChanged, edit_, [this](int, int position) {
    model_.setCaret(static_cast<std::size_t>(position));
  });
}

void EditWidget::sync(int hintDurationMs) {
  if (focusRequests_ != model_.focusRequests()) {
    focusRequests_ = model_.focusRequests();
    if (!edit_->hasFocus() && edit_->window()->isActiveWindow()) edit_->setFocus();
  }
  if (seen_ == model_.revision()) return;
  seen_ = model_.revision();
  syncControl(*edit_, model_, hintDurationMs);
  const QString text = toQt(model_.text());
  if (edit_->text() != text) {
    edit_->setText(text);
    edit_->setCursorPosition(static_cast<int>(model_.caret()));
  }
  edit_->setReadOnly(model_.readOnly());
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Base, toQColor(model_.color()));
  palette.setColor(QPalette::Text, toQColor(model_.font().color));
  edit_->setPalette(palette);
  const toolkit::Font& font = model_.font();
  edit_->setFont(toQFont(font.name, font.size, font.style));
}

// ---- button

ButtonWidget::ButtonWidget(QWidget* parent, toolkit::Button& model, ViewSync& views)
    : model_(model), button_(new QToolButton(parent)) {
  QObject::connect(button_, &QToolButton::clicked, button_,
                   [this, &views] { views.userAction([this] { model_.userClick(); }); });
}

void ButtonWidget::sync(int hintDurationMs) {
  if (seen_ == model_.revision()) return;
  seen_ = model_.revision();
  syncControl(*button_, model_, hintDurationMs);
  button_->setText(toQt(model_.caption()));
  button_->setAccessibleName(spokenCaption(button_->text()));
  button_->setAutoRaise(model_.flat());
  // Flat buttons (the main window's, the keyboard's keys) never take the focus, so typing stays
  // in the input field; ordinary ones take it by Tab and by a click, and Space presses them.
  button_->setFocusPolicy(model_.flat() ? Qt::NoFocus : Qt::StrongFocus);
  // The caption colour holds while the button is enabled; a disabled button takes the window's
  // legible grey (designed_palette.h).
  QPalette palette = button_->palette();
  palette.setColor(QPalette::Active, QPalette::ButtonText, toQColor(model_.fontColor()));
  palette.setColor(QPalette::Inactive, QPalette::ButtonText, toQColor(model_.fontColor()));
  button_->setPalette(palette);
}

// ---- menu bar

MenuBarWidget::MenuBarWidget(QMenuBar* bar, toolkit::MenuBar& model, ViewSync& views) : bar_(bar) {
  for (toolkit::MenuItem* menu : model.menus()) {
    QMenu* qmenu = bar->addMenu(toQt(menu->caption()));
    entries_.push_back({menu, qmenu->menuAction(), ~0ull});
    for (toolkit::MenuItem* item : menu->items()) build(qmenu, *item, views);
  }
}

void MenuBarWidget::build(QMenu* menu, toolkit::MenuItem& item, ViewSync& views) {
  if (item.isSeparator()) {
    entries_.push_back({&item, menu->addSeparator(), ~0ull});
    return;
  }
  if (!item.items().empty()) {
    QMenu* sub = menu->addMenu(toQt(item.caption()));
    entries_.push_back({&item, sub->menuAction(), ~0ull});
    for (toolkit::MenuItem* child : item.items()) build(sub, *child, views);
    return;
  }
  QAction* action = menu->addAction(toQt(item.caption()));
  QObject::connect(action, &QAction::triggered, action,
                   [&item, &views] { views.userAction([&item] { item.userClick(); }); });
  entries_.push_back({&item, action, ~0ull});
}

void MenuBarWidget::takeBarLook() {
  // Every role as the bar has it, not only those set on the bar itself: a pop-up is a window and
  // would take the rest from the desktop.
  QPalette look = bar_->palette();
  look.setResolveMask(~QPalette::ResolveMask(0));
  for (QMenu* menu : bar_->findChildren<QMenu*>()) {
    menu->setFont(bar_->font());
    menu->setPalette(look);
  }
}

void MenuBarWidget::sync() {
  for (Entry& entry : entries_) {
    // Qt toggles a checkable action by itself when it is chosen; the model's mark decides.
    if (entry.action->isChecked() != entry.item->checked())
      entry.action->setChecked(entry.item->checked());
    if (entry.seen == entry.item->revision()) continue;
    entry.seen = entry.item->revision();
    const toolkit::MenuItem& item = *entry.item;
    entry.action->setVisible(item.visible());
    entry.action->setEnabled(item.enabled());
    if (item.isSeparator()) continue;
    entry.action->setText(toQt(item.caption()));
    entry.action->setCheckable(item.checked());
    entry.action->setChecked(item.checked());
  }
}

// ---- status bar

namespace {
constexpr int kPanelIndent = 1;
}  // namespace

StatusBarWidget::StatusBarWidget(QStatusBar* bar, toolkit::StatusBar& model)
    : model_(model), bar_(bar) {
  bar_->setSizeGripEnabled(false);
  for (std::size_t i = 0; i < model_.panelCount(); ++i) {
    auto* label = new QLabel(bar_);
    // Black, whatever the desktop's palette, and also while a small window holds the main window
    // disabled: the status stays readable.
    QPalette palette = label->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      palette.setColor(group, QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    // One pixel between the sunken edge and the text: the designed panels are narrow.
    label->setIndent(kPanelIndent);
    // The last panel runs to the right edge of the bar, however wide the window is.
    const bool last = i + 1 == model_.panelCount();
    if (last) {
      label->setMinimumWidth(model_.panelWidth(i));
    } else {
      label->setFixedWidth(model_.panelWidth(i));
    }
    bar_->addWidget(label, last ? 1 : 0);
    panels_.push_back(label);
  }
}

void StatusBarWidget::sync(int hintDurationMs) {
  if (seen_ == model_.revision()) return;
  seen_ = model_.revision();
  bar_->setToolTip(toQt(model_.hint()));
  bar_->setToolTipDuration(hintDurationMs);
  bar_->setCursor(QCursor(toQtCursor(model_.cursor())));
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    QLabel* panel = panels_[i];
    const QString text = toQt(model_.panelText(i));
    // A text too long for its panel (a long Speed Word suggestion) ends in "…" rather than being
    // cut; the last panel grows with the window.
    const bool last = i + 1 == panels_.size();
    const int room = panel->contentsRect().width() - panel->indent();
    panel->setText(last ? text : panel->fontMetrics().elidedText(text, Qt::ElideRight, room));
  }
}

// ---- label

LabelWidget::LabelWidget(QWidget* parent, toolkit::Label& model)
    : model_(model), label_(new QLabel(parent)) {}

void LabelWidget::sync(int hintDurationMs) {
  if (seen_ == model_.revision()) return;
  seen_ = model_.revision();
  syncControl(*label_, model_, hintDurationMs);
  label_->setText(toQt(model_.caption()));
  label_->setTextFormat(Qt::PlainText);
  const toolkit::Font& font = model_.font();
  label_->setFont(toQFont(font.name, font.size, font.style));
  label_->setWordWrap(model_.wordWrap());
  label_->setAlignment(model_.centred() ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
  QPalette palette = label_->palette();
  palette.setColor(QPalette::WindowText, toQColor(font.color));
  if (model_.color()) palette.setColor(QPalette::Window, toQColor(*model_.color()));
  label_->setPalette(palette);
  label_->setAutoFillBackground(model_.color().has_value());
}

// ---- group box

GroupBoxWidget::GroupBoxWidget(QWidget* parent, toolkit::GroupBox& model)
    : model_(model), box_(new QGroupBox(parent)) {}

void GroupBoxWidget::sync(int hintDurationMs) {
  if (seen_ == model_.revision()) return;
  seen_ = model_.revision();
  syncControl(*box_, model_, hintDurationMs);
  box_->setTitle(toQt(model_.caption()));
  // Only the enabled caption colour: the frame's disabled controls keep the window's grey.
  QPalette palette = box_->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    palette.setColor(group, QPalette::WindowText, toQColor(model_.captionColor()));
  box_->setPalette(palette);
}

}  // namespace desktop
