#pragma once
// The Qt view of a small window (the editor, About, the virtual keyboard, the name window): a
// dialog window owned by the main window, with a title bar and no window buttons, a fixed client
// size, and its caption, place, colour, enabled and visible flags kept in step with the model.
// Owned, the window manager keeps it above the main window (which stays disabled while it is
// open), so a click on the main window cannot bury it, and offers no minimising.
// A window's own view builds its controls' widgets as children of client() and adds their sync
// with addSync().
//
// Keys: Enter clicks the focused ordinary button, or else the window's default button; Esc, like
// every other way the window system closes the window, runs the model's onCloseRequest (the
// window's own closing command), so the main window never stays disabled. Space on a focused
// button and Tab between the controls are Qt's own.
#include <QMenuBar>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "desktop/view_sync.h"
#include "toolkit/window.h"

namespace desktop {

class AuxiliaryWindowView : public QWidget {
 public:
  /// The owner is the main window's view; a window without one (a test's) stands alone.
  AuxiliaryWindowView(toolkit::Window& model, ViewSync& views, QWidget* owner = nullptr);
  ~AuxiliaryWindowView() override;

  /// The client area, parent of the window's controls.
  QWidget* client() { return client_; }
  /// Gives the window a menu bar above its client area, whose size stays the model's client size.
  QMenuBar* addMenuBar();
  /// Adds one control's sync, run by sync() after the window's own state.
  void addSync(std::function<void()> sync) { syncs_.push_back(std::move(sync)); }
  /// Brings the window and every control added up to date with the model.
  void sync();

 protected:
  void closeEvent(QCloseEvent* event) override;
  /// Enter and Esc, when no control of the window took them.
  void keyPressEvent(QKeyEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  toolkit::Window& model() { return model_; }
  ViewSync& views() { return views_; }

 private:
  void syncWindow();
  /// On X: tells the window manager that the window has a border and a title bar, nothing more.
  void askForTitleBarOnly();
  /// Tells the model how far the window system's frame reaches beyond the client area.
  void reportFrame();

  toolkit::Window& model_;
  ViewSync& views_;
  std::vector<std::function<void()>> syncs_;
  QWidget* client_ = this;
  QMenuBar* menuBar_ = nullptr;
  std::uint64_t seen_ = ~0ull;
  bool syncing_ = false;
  bool titleBarAsked_ = false;
};

}  // namespace desktop
