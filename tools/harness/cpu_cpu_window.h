#pragma once
// The program's main window and its four forms on quiet ports and a fake clock, in the Cpu\Cpu
// mode with the timer trigger, every other job of the main window disarmed: the exchange timer
// T6 is left to be ticked by hand.
#include <utility>

#include "inputaids/tform4.h"
#include "modes/tform2.h"
#include "modes/tform3.h"
#include "modes/tform5.h"
#include "shell/tform1.h"
#include "toolkit/application.h"
#include "toolkit/error_dispatch.h"
#include "toolkit/timer.h"
#include "tools/harness/fakes.h"

namespace harness {

struct CpuCpuStart {
  bool create = false;                 ///< run the main window's creation first
  const char* exchangeFile = nullptr;  ///< the exchange file to name in the editor, if any
};

template <typename Box, typename Draws>
struct CpuCpuWindow {
  Box box;
  toolkit::ErrorDispatch errors{box, "Boltomir"};
  toolkit::FakeClock clock{errors};
  NoScreen screen;
  NoPlayer MP, MP2;
  Draws random;
  toolkit::Application application;
  NoDialogs dialogs;
  shell::TForm1 form{
      shell::MainWindowServices{clock, screen, MP, MP2, random, application, dialogs}};
  modes::TForm2 editor;
  modes::TForm3 about{screen};
  inputaids::TForm4 keyboard{clock};
  modes::TForm5 name{clock, screen};

  explicit CpuCpuWindow(Draws draws, CpuCpuStart start = {}) : random(std::move(draws)) {
    if (start.create) form.FormCreate();
    for (toolkit::Timer* timer : {&form.T12, &form.T1, &form.T2, &form.T3, &form.T4, &form.T5,
                                  &form.T7, &form.T8, &form.T9, &form.T10, &form.T11, &form.T13})
      timer->setEnabled(false);
    form.attachForms(editor, about, keyboard, name);
    if (start.exchangeFile != nullptr) editor.Edit1.setText(start.exchangeFile);
    editor.RB2.click();
    form.Cpu31.click();
  }
};

}  // namespace harness
