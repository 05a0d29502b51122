#pragma once
// The application-wide key hook: every plain key-down of every window of the program reaches the
// model's message hook (toolkit::Application) before the key is dispatched, menu shortcuts
// included, and the key then goes on as if nothing had seen it. The Alt key, a key-down with Alt
// held and F10 reach it marked as the window system's own (not plain). Key releases are not
// passed on.
//
// Qt offers each key press as a shortcut-override event before it matches menu shortcuts and
// before the key press itself, along a route that depends on where the key came from: from the
// window system to the window object, which forwards the same event to the focused widget, which
// passes it on to its parents; from the program straight to a widget and its parents. Whatever
// the route, all of it runs inside the first delivery of that one event object. So the
// application tells the hook of a shortcut-override event where its delivery starts, and not
// again while that delivery runs: each key press is seen exactly once. Nothing is kept from one
// key to the next, so a window that is gone (a dialog closed by a key) leaves nothing behind.
#include <QApplication>
#include <QKeyEvent>

#include "desktop/view_sync.h"
#include "toolkit/application.h"

namespace desktop {

class ApplicationKeyHook;

/// The window program's QApplication: a QApplication that shows each key press to the key hook.
class KeyHookApplication final : public QApplication {
 public:
  KeyHookApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  /// From now on each key press goes to the hook first; nullptr stops that.
  void setKeyHook(ApplicationKeyHook* hook) { hook_ = hook; }

 protected:
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  ApplicationKeyHook* hook_ = nullptr;
  // The shortcut-override event whose delivery is running, held only while it runs; its climb to
  // the focused widget and the parents comes back here as the same event and is not a new key.
  const QEvent* keyInDelivery_ = nullptr;
};

class ApplicationKeyHook final {
 public:
  /// Sees every key press of the application from now until it is destroyed.
  ApplicationKeyHook(KeyHookApplication& qtApplication, toolkit::Application& application,
                     ViewSync& views);
  ~ApplicationKeyHook();
  ApplicationKeyHook(const ApplicationKeyHook&) = delete;
  ApplicationKeyHook& operator=(const ApplicationKeyHook&) = delete;

  /// One key press, before Qt delivers it anywhere; the key is never taken.
  void keyDown(const QKeyEvent& key);

 private:
  KeyHookApplication& qtApplication_;
  toolkit::Application& application_;
  ViewSync& views_;
};

}  // namespace desktop
