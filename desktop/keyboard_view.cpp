/*
 * Builds the Qt view of the on-screen keyboard form: a menu bar, and a panel placed at
 * TabControl1's geometry that holds two group boxes and a ButtonWidget for each model key. One
 * callback syncs all of them. Keys are appended to keys_ from groupBox1Keys, then groupBox2Keys,
 * then panelKeys, and keyWidget rebuilds that same order to find a key's widget by its position.
 */
#include "desktop/keyboard_view.h"

#include <QAction>
#include <QKeySequence>

namespace desktop {

KeyboardView::KeyboardView(inputaids::TForm4& form, ViewSync& views, QWidget* owner)
    : AuxiliaryWindowView(form.Self, views, owner), form_(form) {
  menus_ = std::make_unique<MenuBarWidget>(addMenuBar(), form.MainMenu1, views);
  // Its menu opens in the window's face, as the main window's does.
  menus_->takeBarLook();
  auto* panel = new QWidget(client());
  const toolkit::Geometry& g = form.TabControl1.geometry();
  // The panel takes the tab control's left, top, width and height from the model.
  panel->setGeometry(g.left, g.top, g.width, g.height);
  groupBox1_ = std::make_unique<GroupBoxWidget>(panel, form.GroupBox1);
  groupBox2_ = std::make_unique<GroupBoxWidget>(panel, form.GroupBox2);
  // The order of these three loops fixes each key's index in keys_, and keyWidget relies on that
  // order.
  for (toolkit::Button* key : form.groupBox1Keys())
    keys_.push_back(std::make_unique<ButtonWidget>(groupBox1_->widget(), *key, views));
  for (toolkit::Button* key : form.groupBox2Keys())
    keys_.push_back(std::make_unique<ButtonWidget>(groupBox2_->widget(), *key, views));
  for (toolkit::Button* key : form.panelKeys())
    keys_.push_back(std::make_unique<ButtonWidget>(panel, *key, views));

  // The separator item's key: a window action, since Qt gives a separator no shortcut.
  auto* f5 = new QAction(this);
  // The same shortcut text is parsed for Qt here and handed back to the menu model's pressShortcut
  // when the action fires.
  f5->setShortcut(QKeySequence(QString::fromStdString(form.N3.shortcut())));
  f5->setShortcutContext(Qt::WindowShortcut);
  addAction(f5);
  const std::string shortcut = form.N3.shortcut();
  // The shortcut is captured by value, so the handler keeps its own copy of the text.
  connect(f5, &QAction::triggered, this, [this, &views, shortcut] {
    views.userAction([this, shortcut] { form_.MainMenu1.pressShortcut(shortcut); });
  });

  constexpr int kNoHints = -1;
  addSync([this] {
    menus_->sync();
    groupBox1_->sync(kNoHints);
    groupBox2_->sync(kNoHints);
    for (auto& key : keys_) key->sync(kNoHints);
  });
  sync();
}

KeyboardView::~KeyboardView() = default;

QToolButton* KeyboardView::keyWidget(const toolkit::Button& key) const {
  std::vector<const toolkit::Button*> order;
  for (auto* k : form_.groupBox1Keys()) order.push_back(k);
  for (auto* k : form_.groupBox2Keys()) order.push_back(k);
  for (auto* k : form_.panelKeys()) order.push_back(k);
  // Searches by address; a button that is not among the form's keys gives nullptr.
  for (std::size_t i = 0; i < order.size(); ++i)
    if (order[i] == &key) return keys_[i]->widget();
  return nullptr;
}

}  // namespace desktop
