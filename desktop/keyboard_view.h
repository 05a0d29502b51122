#pragma once
// The Qt view of the virtual keyboard: its menu bar over a client area of 353 × 145, the two
// frames with their white captions and every key at its place, flat and never taking the focus;
// F5 as the window's own shortcut for the separator item N3.
#include <memory>
#include <vector>

#include "desktop/auxiliary_window_view.h"
#include "desktop/widget_sync.h"
#include "inputaids/tform4.h"

namespace desktop {

class KeyboardView final : public AuxiliaryWindowView {
 public:
  KeyboardView(inputaids::TForm4& form, ViewSync& views, QWidget* owner = nullptr);
  ~KeyboardView() override;

  /// The widget of a key of the model, for the tests.
  QToolButton* keyWidget(const toolkit::Button& key) const;

 private:
  inputaids::TForm4& form_;
  std::unique_ptr<MenuBarWidget> menus_;
  std::unique_ptr<GroupBoxWidget> groupBox1_, groupBox2_;
  std::vector<std::unique_ptr<ButtonWidget>> keys_;
};

}  // namespace desktop
