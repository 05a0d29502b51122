#include "desktop/key_hook.h"

#include <utility>

#include "desktop/main_window_view.h"

namespace desktop {

bool KeyHookApplication::notify(QObject* receiver, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride || event == keyInDelivery_)
    return QApplication::notify(receiver, event);
  // A new key press. A key pressed in an error box that the hook's own action shows is another
  // event and is seen as its own press; when it is over, the outer delivery goes on.
  const QEvent* outer = std::exchange(keyInDelivery_, event);
  if (hook_ != nullptr) hook_->keyDown(*static_cast<const QKeyEvent*>(event));
  const bool taken = QApplication::notify(receiver, event);
  keyInDelivery_ = outer;
  return taken;
}

ApplicationKeyHook::ApplicationKeyHook(KeyHookApplication& qtApplication,
                                       toolkit::Application& application, ViewSync& views)
    : qtApplication_(qtApplication), application_(application), views_(views) {
  qtApplication_.setKeyHook(this);
}

ApplicationKeyHook::~ApplicationKeyHook() { qtApplication_.setKeyHook(nullptr); }

void ApplicationKeyHook::keyDown(const QKeyEvent& key) {
  if (!application_.hasMessageHook()) return;
  toolkit::KeyMessage message;
  message.key = keyName(key);
  message.keyDown = true;
  message.system = (key.modifiers() & Qt::AltModifier) != 0 || key.key() == Qt::Key_Alt ||
                   key.key() == Qt::Key_F10;
  views_.userAction([this, message] { application_.hookMessage(message); });
}

}  // namespace desktop
