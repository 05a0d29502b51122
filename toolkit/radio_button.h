#pragma once
// A radio button of a group: checking one unchecks the others of its group. A user's click (or
// click() by code) checks the button and then runs its command; setChecked() by code runs none.
#include <functional>
#include <string>
#include <vector>

#include "toolkit/control.h"

namespace toolkit {

class RadioButton : public Control {
 public:
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& caption) { assign(caption_, caption); }
  bool checked() const { return checked_; }
  /// Checks or unchecks the button; checking it unchecks every other button of its group.
  void setChecked(bool checked) {
    if (checked)
      for (RadioButton* other : group_)
        if (other != this) other->uncheck();
    assign(checked_, checked);
  }

  /// Makes the buttons one group; a button belongs to one group at a time.
  static void makeGroup(const std::vector<RadioButton*>& buttons) {
    for (RadioButton* button : buttons) button->group_ = buttons;
  }

  /// Checks the button and runs its command, whatever the enabled state.
  void click() {
    setChecked(true);
    if (onClick) onClick();
  }
  /// The user's click: only while the button is enabled.
  void userClick() {
    if (enabled()) click();
  }

  std::function<void()> onClick;

 private:
  void uncheck() { assign(checked_, false); }

  std::string caption_;
  bool checked_ = false;
  std::vector<RadioButton*> group_;
};

}  // namespace toolkit
