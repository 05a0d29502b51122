#pragma once
// The Qt view of a small window (the editor, About, the virtual keyboard, the name window): a
// top-level window with a title bar and no window buttons, a fixed client size, and its caption,
// place, colour, enabled and visible flags kept in step with the model. A window's own view
// builds its controls' widgets as children of client() and adds their sync with addSync().
// When the window system closes the window by other means, the model's onCloseRequest runs
// (the window's own closing command), so the main window never stays disabled.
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
  AuxiliaryWindowView(toolkit::Window& model, ViewSync& views);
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
  void moveEvent(QMoveEvent* event) override;
  toolkit::Window& model() { return model_; }
  ViewSync& views() { return views_; }

 private:
  void syncWindow();
  /// Tells the model how far the window system's frame reaches beyond the client area.
  void reportFrame();

  toolkit::Window& model_;
  ViewSync& views_;
  std::vector<std::function<void()>> syncs_;
  QWidget* client_ = this;
  QMenuBar* menuBar_ = nullptr;
  std::uint64_t seen_ = ~0ull;
  bool syncing_ = false;
};

}  // namespace desktop
