#include "modes/exchange_mode.h"

#include <algorithm>

#include "base/cp1251.h"
#include "base/errors.h"

namespace modes {

namespace {

bool carriesLineSyntax(char c) { return c == '^' || c == ';' || c == '|' || c == '_' || c == '@'; }

}  // namespace

std::string exchangePhraseOf(const toolkit::LineList& LoadtxtCpuCpu) {
  std::string phrase = LoadtxtCpuCpu.get(0);
  phrase.erase(std::remove_if(phrase.begin(), phrase.end(), carriesLineSyntax), phrase.end());
  return phrase;
}

void ExchangeMode::tealForNextText() {
  toolkit::TextStyle style = c_.RE1.insertionStyle();
  style.color = kServiceLineColor;
  c_.RE1.setInsertionStyle(style);
}

void ExchangeMode::CpuUser1Click() {
  c_.Input.setText({});
  c_.T1.setEnabled(true);
  tealForNextText();
  c_.SB1.setPanelText(2, base::ru("Режим Cpu\\User"));
  c_.RE1.appendLine(base::ru("Сервис:   // Режим диалога Cpu\\User."));
  c_.RE1.appendLine({});
  c_.CpuUser1.setChecked(true);
  c_.Cpu31.setChecked(false);
  c_.T6.setEnabled(false);
  readFailing_ = false;
}

void ExchangeMode::Cpu31Click() {
  c_.T1.setEnabled(false);
  tealForNextText();
  c_.SB1.setPanelText(2, base::ru("Режим Cpu\\Cpu"));
  c_.RE1.appendLine(base::ru("Сервис:   // Режим диалога Cpu\\Cpu."));
  c_.CpuUser1.setChecked(false);
  c_.Cpu31.setChecked(true);
  c_.T6.setEnabled(true);
}

void ExchangeMode::T6Timer() {
  try {
    c_.LoadtxtCpuCpu.loadFromFile(c_.editor.Edit1.text());
  } catch (const base::Error&) {
    // The path is read live, so while the user types it in the open editor every keystroke
    // names another missing file: one box for the whole run of failed reads is enough.
    if (readFailing_) return;
    readFailing_ = true;
    throw;
  }
  readFailing_ = false;
  if (!c_.editor.RB1.checked() && c_.editor.RB2.checked()) {
    c_.T6.setInterval(c_.editor.SpinEdit1.value());
    c_.Talk.setEnabled(false);
    c_.Speak.click();
    return;
  }
  c_.Talk.setEnabled(true);
}

}  // namespace modes
