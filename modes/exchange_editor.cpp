/*
 * Wires TForm2's controls to the ExchangeEditor handlers and runs the editor as a modal window
 * made by hand through toolkit::AuxiliaryWindow. That window is given the main window's T1 and no
 * timer of its own. Each closing path goes through window_.close().
 */
#include "modes/exchange_editor.h"

#include <cstdint>

namespace modes {

namespace {

constexpr int kPathRow = 31;
constexpr std::int64_t kMillisecondsPerSecond = 1000;

}  // namespace

ExchangeEditor::ExchangeEditor(const Controls& controls, toolkit::ConfigRows& config)
    : c_(controls),
      config_(config),
      window_({c_.T1, c_.mainWindow, c_.editor.Self, /*ownTimer=*/nullptr}) {
  TForm2& f = c_.editor;
  f.Button1.onClick = [this] { Button1Click(); };
  f.Button2.onClick = [this] { Button2Click(); };
  f.RB1.onClick = [this] { RB1Click(); };
  f.RB2.onClick = [this] { RB2Click(); };
  f.Edit1.onChange = [this] { Edit1Change(); };
  f.SpinEdit1.onChange = [this] { SpinEdit1Change(); };
  // The editor has no close box; whatever else closes it cancels, so the main window comes back.
  f.Self.onCloseRequest = [this] { Button2Click(); };
}

void ExchangeEditor::N38Click() {
  c_.editor.Edit1.setText(config_.ConfigValue(kPathRow));
  c_.editor.SpinEdit1.setValue(1);
  window_.open();
}

void ExchangeEditor::Button1Click() {
  config_.SaveConfigValue("Adres", c_.editor.Edit1.text());
  toolkit::SpinEdit& period = c_.editor.SpinEdit1;
  // A field value of 5 becomes 5000, which T6Timer later sets as T6's interval in milliseconds.
  // This runs after the save, so a save that throws leaves the value in seconds.
  period.setValue(period.clamp(period.value() * kMillisecondsPerSecond));
  window_.close();
}

void ExchangeEditor::Button2Click() { window_.close(); }

// The radio buttons only toggle the field here; T6Timer reads their state afresh on each tick.
void ExchangeEditor::RB1Click() { c_.editor.SpinEdit1.setEnabled(false); }

void ExchangeEditor::RB2Click() { c_.editor.SpinEdit1.setEnabled(true); }

void ExchangeEditor::Edit1Change() { c_.N13.setChecked(false); }

void ExchangeEditor::SpinEdit1Change() { c_.N13.setChecked(false); }

}  // namespace modes
