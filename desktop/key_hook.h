#pragma once
// The application-wide key hook: every plain key-down of every window of the program reaches the
// model's message hook (toolkit::Application) before the key is dispatched, menu shortcuts
// included, and the key then goes on as if nothing had seen it. The Alt key, a key-down with Alt
// held and F10 reach it marked as the window system's own (not plain). Key releases are not
// passed on.
//
// Qt offers a key to the focused widget as a shortcut-override event before it matches menu
// shortcuts and before the key press itself; that event is where the hook looks, once per key
// (the event climbs to the parent widgets, which are not counted again).
#include <QObject>

#include "desktop/view_sync.h"
#include "toolkit/application.h"

namespace desktop {

class ApplicationKeyHook final : public QObject {
 public:
  /// Installs itself on the application; it sees keys before any filter installed earlier.
  ApplicationKeyHook(toolkit::Application& application, ViewSync& views);
  ~ApplicationKeyHook() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  toolkit::Application& application_;
  ViewSync& views_;
  // The last receiver of a shortcut-override event and that event's key, to tell the same event
  // climbing to a parent from a new key.
  const QObject* lastReceiver_ = nullptr;
  int lastKey_ = 0;
  int lastModifiers_ = 0;
  unsigned long long lastTimestamp_ = 0;
};

}  // namespace desktop
