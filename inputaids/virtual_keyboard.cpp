/*
 * Connects the virtual keyboard's controls to handlers that edit the main window's Input and drive
 * its Speak button and N23 item. The constructor installs every click, timer and close handler,
 * then resets Caps Lock. N22Click shows the keyboard through modal_, and N2Click hides it; a close
 * request also runs N2Click. capsLockState_ decides which byte a letter key appends.
 */
#include "inputaids/virtual_keyboard.h"

#include "base/cp1251.h"
#include "base/text_case.h"

namespace inputaids {
namespace {

/// The rule the main window's command state applies to N23 as well: a Speed Word suggestion is
/// on show.
bool showsSuggestion(const std::string& panelText) {
  static const std::string loaded = base::ru("Загрузка окончена");
  // An empty panel, "[NONE]" or the loaded message means no suggestion; any other text counts as
  // one.
  return !panelText.empty() && panelText != "[NONE]" && panelText != loaded;
}

}  // namespace

VirtualKeyboard::VirtualKeyboard(TForm4& keyboard, const MainWindow& main, toolkit::Screen& screen)
    : k_(keyboard),
      m_(main),
      screen_(screen),
      modal_({main.T1, main.Self, keyboard.Self, &keyboard.T1}) {
  for (const TForm4::CharacterKey& key : k_.characterKeys())
    key.key->onClick = [this, key] { CharacterKeyClick(key); };
  k_.SB62.onClick = [this] { SB62Click(); };
  k_.SB66.onClick = [this] { SB66Click(); };
  k_.SB63.onClick = [this] { SB63Click(); };
  k_.N2.onClick = [this] { N2Click(); };
  k_.N3.onClick = [this] { N3Click(); };
  k_.T1.onTimer = [this] { T1Timer(); };
  // Closed by the window system (a close shortcut, a window manager): closed as by its menu, so
  // the main window never stays disabled.
  k_.Self.onCloseRequest = [this] { N2Click(); };
  FormCreate();
}

void VirtualKeyboard::FormCreate() { capsLockState_ = 0; }

void VirtualKeyboard::N22Click(const std::string& SpeedWordCompletion) {
  m_.Talk.setCaption(SpeedWordCompletion);
  if (!shownBefore_) {
    k_.Self.centreOn(screen_.desktopWidth(), screen_.desktopHeight());
    shownBefore_ = true;
  }
  modal_.open();
}

void VirtualKeyboard::N2Click() { modal_.close(); }

void VirtualKeyboard::N3Click() {
  m_.Input.setText(m_.Input.text() + base::toLower(m_.Talk.caption()));
  m_.T11.setEnabled(true);
}

void VirtualKeyboard::CharacterKeyClick(const TForm4::CharacterKey& key) {
  m_.Input.setText(m_.Input.text() + (capsLockState_ == 0 ? key.lower : key.upper));
}

void VirtualKeyboard::SB62Click() {
  const std::string& text = m_.Input.text();
  if (text.empty()) return;
  // Drops the last byte; on empty text Input is not reassigned at all.
  m_.Input.setText(text.substr(0, text.size() - 1));
}

void VirtualKeyboard::SB66Click() { m_.Speak.click(); }

void VirtualKeyboard::SB63Click() {
  // Steps 0 → 1 → 0, so each click flips the state.
  capsLockState_ = capsLockState_ + 1 == 2 ? 0 : capsLockState_ + 1;
  k_.SB63.setCaption(capsLockState_ == 0 ? base::ru("Caps Lock [не нажат]")
                                         : base::ru("Caps Lock [нажат]"));
}

void VirtualKeyboard::T1Timer() {
  const bool hasText = !m_.Input.text().empty();
  k_.SB62.setEnabled(hasText);
  k_.SB66.setEnabled(hasText);
  m_.N23.setEnabled(showsSuggestion(m_.SB1.panelText(0)));
}

}  // namespace inputaids
