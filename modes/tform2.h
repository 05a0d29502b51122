#pragma once
// The editor of the exchange settings ("Редактор"), created hidden at start-up: the exchange
// file's path, the trigger of a Cpu\Cpu turn (Enter or a timer) and the timer's period. Its
// controls are the live settings: the main window's exchange timer reads them at every tick.
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/group_box.h"
#include "toolkit/label.h"
#include "toolkit/radio_button.h"
#include "toolkit/spin_edit.h"
#include "toolkit/window.h"

namespace modes {

class TForm2 {
 public:
  /// The period's range, in the unit the field holds at the time (seconds while typed,
  /// milliseconds once confirmed).
  static constexpr int kPeriodMin = 1;
  static constexpr int kPeriodMax = 36000;

  TForm2();
  TForm2(const TForm2&) = delete;
  TForm2& operator=(const TForm2&) = delete;

  toolkit::Window Self;

  // Places inside a frame are relative to the frame.
  toolkit::GroupBox GroupBox1;
  toolkit::Edit Edit1;  // in GroupBox1: the exchange file's path
  toolkit::GroupBox GroupBox2;
  toolkit::RadioButton RB1;  // in GroupBox2: a turn on Enter
  toolkit::RadioButton RB2;  // in GroupBox2: a turn on every period of the exchange timer
  toolkit::SpinEdit SpinEdit1{kPeriodMin, kPeriodMax, 1};  // in GroupBox2
  toolkit::Label Label1;                                   // in GroupBox2: the period's unit
  toolkit::Button Button1;                                 // "Хорошо"
  toolkit::Button Button2;                                 // "Отмена"
};

}  // namespace modes
