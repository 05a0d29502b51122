#include "desktop/key_hook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "desktop/main_window_view.h"

namespace desktop {

ApplicationKeyHook::ApplicationKeyHook(toolkit::Application& application, ViewSync& views)
    : application_(application), views_(views) {
  qApp->installEventFilter(this);
}

ApplicationKeyHook::~ApplicationKeyHook() { qApp->removeEventFilter(this); }

bool ApplicationKeyHook::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return false;
  const auto& key = *static_cast<QKeyEvent*>(event);
  const int modifiers = static_cast<int>(key.modifiers());
  const auto* widget = watched->isWidgetType() ? static_cast<const QWidget*>(watched) : nullptr;
  const auto* last = lastReceiver_ != nullptr && lastReceiver_->isWidgetType()
                         ? static_cast<const QWidget*>(lastReceiver_)
                         : nullptr;
  const bool climbing = widget != nullptr && last != nullptr && last->parentWidget() == widget &&
                        key.key() == lastKey_ && modifiers == lastModifiers_ &&
                        key.timestamp() == lastTimestamp_;
  lastReceiver_ = watched;
  lastKey_ = key.key();
  lastModifiers_ = modifiers;
  lastTimestamp_ = key.timestamp();
  if (climbing || !application_.hasMessageHook()) return false;
  toolkit::KeyMessage message;
  message.key = keyName(key);
  message.keyDown = true;
  message.system = (key.modifiers() & Qt::AltModifier) != 0 || key.key() == Qt::Key_Alt ||
                   key.key() == Qt::Key_F10;
  views_.userAction([this, message] { application_.hookMessage(message); });
  // Never taken: the key goes on to its window, its menu shortcuts and its widget.
  return false;
}

}  // namespace desktop
