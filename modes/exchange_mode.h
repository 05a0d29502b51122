#pragma once
// The two dialogue modes and the exchange file. In the Cpu\User mode the user talks to the bot;
// in the Cpu\Cpu mode the exchange timer T6 reads the file named by the editor's path field, and
// a turn answers its first line and writes the reply back as the file's only line, so that two
// running copies talk through one file. With the editor's Enter trigger (RB1) a tick only reads
// the file and lets Enter make the turn; with the timer trigger (RB2) every tick makes a turn.
#include <string>

#include "modes/tform2.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/line_list.h"
#include "toolkit/menu.h"
#include "toolkit/rich_view.h"
#include "toolkit/status_bar.h"
#include "toolkit/timer.h"

namespace modes {

/// The colour of the service lines: teal (red 0, green 128, blue 128).
inline constexpr toolkit::Color kServiceLineColor = 0x808000;

/// The phrase a Cpu\Cpu turn answers: the exchange list's first line, with the characters that
/// carry the knowledge base's line syntax ("^", ";", "|", "_", "@") dropped, so that another
/// copy's text can never be learned as a broken Words.Dat line. Throws "List index out of bounds
/// (0)" when the list holds no line. An empty result (an empty first line, or one of markers
/// only) is no turn.
std::string exchangePhraseOf(const toolkit::LineList& LoadtxtCpuCpu);

class ExchangeMode {
 public:
  struct Controls {
    toolkit::Edit& Input;
    toolkit::RichView& RE1;
    toolkit::StatusBar& SB1;
    toolkit::MenuItem& CpuUser1;
    toolkit::MenuItem& Cpu31;
    toolkit::Button& Talk;
    toolkit::Button& Speak;
    toolkit::LineList& LoadtxtCpuCpu;
    toolkit::Timer& T1;
    toolkit::Timer& T6;
    TForm2& editor;  // the live settings: Edit1, RB1, RB2, SpinEdit1
  };
  explicit ExchangeMode(const Controls& controls) : c_(controls) {}

  /// "&Cpu\User": empties Input, arms T1, teal for the next text, panel 2 "Режим Cpu\User", the
  /// service line and an empty line in the dialogue view (not in the log), the check marks,
  /// disarms T6. Choosing it again repeats every step.
  void CpuUser1Click();
  /// "C&pu\Cpu": disarms T1 (Input keeps its text), teal, panel 2 "Режим Cpu\Cpu", the service
  /// line without an empty line after it, the check marks, arms T6.
  void Cpu31Click();
  /// The exchange tick: reads the file named by Edit1 into LoadtxtCpuCpu ("Cannot open file %s",
  /// the path as typed, ends the tick with the list unchanged; of a run of failed reads only the
  /// first is reported, whatever paths they name, until a read succeeds or the mode is left). Enter
  /// trigger (or none chosen): enables Talk. Timer trigger: T6's interval := SpinEdit1's value in
  /// ms, disables Talk and runs a turn as a click on Speak does, whatever Speak's enabled state.
  void T6Timer();

 private:
  void tealForNextText();

  Controls c_;
  bool readFailing_ = false;
};

}  // namespace modes
