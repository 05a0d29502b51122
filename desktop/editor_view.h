#pragma once
// The Qt view of the editor of the exchange settings (TForm2): the two frames, the path field,
// the two trigger buttons, the period field with its arrows and unit, "Хорошо" and "Отмена", on
// the small-window frame. It copies the model into the widgets and passes the user's clicks,
// typing, arrows and the period field's loss of focus back; it decides nothing.
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <cstdint>
#include <memory>

#include "desktop/auxiliary_window_view.h"
#include "desktop/view_sync.h"
#include "desktop/widget_sync.h"
#include "modes/tform2.h"
#include "toolkit/radio_button.h"
#include "toolkit/spin_edit.h"

namespace desktop {

class RadioButtonWidget {
 public:
  RadioButtonWidget(QWidget* parent, toolkit::RadioButton& model, ViewSync& views);
  void sync(int hintDurationMs);
  QRadioButton* widget() const { return button_; }

 private:
  toolkit::RadioButton& model_;
  QRadioButton* button_;
  std::uint64_t seen_ = ~0ull;
};

/// An integer field: a line edit with an up and a down arrow at its right. The arrows and the
/// Up and Down keys step the value; leaving the field clamps a typed number.
class SpinEditWidget {
 public:
  SpinEditWidget(QWidget* parent, toolkit::SpinEdit& model, ViewSync& views);
  void sync(int hintDurationMs);
  QWidget* widget() const { return frame_; }
  QLineEdit* edit() const { return edit_; }
  QToolButton* upArrow() const { return up_; }
  QToolButton* downArrow() const { return down_; }

 private:
  toolkit::SpinEdit& model_;
  QWidget* frame_;
  QLineEdit* edit_;
  QToolButton* up_;
  QToolButton* down_;
  std::uint64_t seen_ = ~0ull;
};

class EditorView : public AuxiliaryWindowView {
 public:
  EditorView(modes::TForm2& form, ViewSync& views, QWidget* owner = nullptr);
  ~EditorView() override;

  QLineEdit* pathField() const { return path_->widget(); }
  QRadioButton* enterTrigger() const { return rb1_->widget(); }
  QRadioButton* timerTrigger() const { return rb2_->widget(); }
  SpinEditWidget& periodField() const { return *period_; }
  QToolButton* okButton() const { return ok_->widget(); }
  QToolButton* cancelButton() const { return cancel_->widget(); }

 private:
  std::unique_ptr<GroupBoxWidget> pathFrame_;
  std::unique_ptr<EditWidget> path_;
  std::unique_ptr<GroupBoxWidget> triggerFrame_;
  std::unique_ptr<RadioButtonWidget> rb1_;
  std::unique_ptr<RadioButtonWidget> rb2_;
  std::unique_ptr<SpinEditWidget> period_;
  std::unique_ptr<LabelWidget> unit_;
  std::unique_ptr<ButtonWidget> ok_;
  std::unique_ptr<ButtonWidget> cancel_;
};

}  // namespace desktop
