#pragma once
// The Qt view of a small window (the editor, About, the virtual keyboard, the name window): a
// top-level window with a title bar and no window buttons, a fixed client size, and its caption,
// place, colour, enabled and visible flags kept in step with the model. A window's own view
// builds its controls' widgets as children of client() and adds their sync with addSync().
// When the window system closes the window by other means, the model's onCloseRequest runs
// (the window's own closing command), so the main window never stays disabled.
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
  QWidget* client() { return this; }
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

  toolkit::Window& model_;
  ViewSync& views_;
  std::vector<std::function<void()>> syncs_;
  std::uint64_t seen_ = ~0ull;
  bool syncing_ = false;
};

}  // namespace desktop
