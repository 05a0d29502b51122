#pragma once
// The Qt view of the name window: the frame, the name field and "Принять".
#include <memory>

#include "desktop/auxiliary_window_view.h"
#include "desktop/widget_sync.h"
#include "modes/tform5.h"

namespace desktop {

class NameWindowView final : public AuxiliaryWindowView {
 public:
  NameWindowView(modes::TForm5& form, ViewSync& views, QWidget* owner = nullptr);
  QLineEdit* nameField() const { return name_->widget(); }
  QToolButton* enterButton() const { return enter_->widget(); }

 private:
  std::unique_ptr<EditWidget> name_;
  std::unique_ptr<ButtonWidget> enter_;
};

}  // namespace desktop
