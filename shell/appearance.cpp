/*
 * Colour and font commands of the settings menu, each acting on the window's controls through c_
 * and running its dialog through dialogs_. withSharedColour serves the targets of ColorDialog1;
 * lineColour and lineFont also restyle the dialogue view's current selection. N13Click restores
 * the built-in look, including the editor's two fields when they are wired.
 */
#include "shell/appearance.h"

namespace shell {

using toolkit::Color;
using toolkit::TextStyle;

namespace {

// The font name and size that N13Click gives the line font dialogs and FontDialog3.
constexpr const char* kDefaultFontName = "MS Sans Serif";
constexpr int kDefaultFontSize = 8;

}  // namespace

// The mark is cleared before the dialog, so it stays cleared when the dialog is cancelled.
void Appearance::withSharedColour(const std::function<void(Color)>& apply) {
  c_.N13.setChecked(false);
  if (dialogs_.execute(c_.ColorDialog1)) apply(c_.ColorDialog1.color());
}

void Appearance::N6Click() {
  withSharedColour([this](Color color) { c_.Self.setColor(color); });
}

void Appearance::N21Click() {
  withSharedColour([this](Color color) { c_.RE1.setColor(color); });
}

void Appearance::N16Click() {
  withSharedColour([this](Color color) { c_.Input.setColor(color); });
}

// The dialog runs once per button; cancelling one leaves only that button unchanged.
void Appearance::N9Click() {
  c_.N13.setChecked(false);
  for (toolkit::Button* button : {&c_.Speak, &c_.Cancel, &c_.EnRus})
    if (dialogs_.execute(c_.ColorDialog1)) button->setFontColor(c_.ColorDialog1.color());
}

void Appearance::Mystring2Click() {
  withSharedColour([this](Color color) {
    toolkit::Font font = c_.Input.font();
    font.color = color;
    c_.Input.setFont(font);
  });
}

void Appearance::lineColour(toolkit::ColorDialog& dialog) {
  c_.N13.setChecked(false);
  if (!dialogs_.execute(dialog)) return;
  const Color color = dialog.color();
  c_.RE1.restyleSelection([color](TextStyle& style) { style.color = color; });
}

void Appearance::User1Click() { lineColour(c_.ColorDialog2); }

void Appearance::Cpu1Click() { lineColour(c_.ColorDialog3); }

void Appearance::lineFont(toolkit::FontDialog& dialog) {
  c_.N13.setChecked(false);
  if (dialogs_.execute(dialog)) {
    const std::string name = dialog.font().name;
    c_.RE1.restyleSelection([&name](TextStyle& style) { style.fontName = name; });
  }
  // Applied whether or not the dialog above was confirmed.
  const toolkit::Font& font = dialog.font();
  c_.RE1.restyleSelection([&font](TextStyle& style) {
    style.fontSize = font.size;
    style.fontStyle = font.style;
  });
}

void Appearance::User2Click() { lineFont(c_.FontDialog1); }

void Appearance::Cpu2Click() { lineFont(c_.FontDialog2); }

void Appearance::Mystring1Click() {
  c_.N13.setChecked(false);
  toolkit::Font font = c_.Input.font();
  if (dialogs_.execute(c_.FontDialog3)) font.name = c_.FontDialog3.font().name;
  // The style is taken even when cancelled, and the size is never taken, so the field keeps its
  // own size.
  font.style = c_.FontDialog3.font().style;
  c_.Input.setFont(font);
}

void Appearance::N13Click() {
  c_.N13.setChecked(true);
  c_.Self.setColor(toolkit::kSilver);
  c_.RE1.setColor(toolkit::kSilver);
  c_.Input.setColor(toolkit::kSilver);

  toolkit::Font input = c_.Input.font();
  input.color = toolkit::kBlack;
  input.style = toolkit::FontStyle::Bold;
  c_.Input.setFont(input);

  for (toolkit::Button* button : {&c_.Speak, &c_.Cancel, &c_.EnRus})
    button->setFontColor(toolkit::kBlack);
  for (toolkit::ColorDialog* dialog : {&c_.ColorDialog1, &c_.ColorDialog2, &c_.ColorDialog3})
    dialog->setColor(toolkit::kBlack);

  for (toolkit::FontDialog* dialog : {&c_.FontDialog1, &c_.FontDialog2}) {
    toolkit::Font font = dialog->font();
    font.name = kDefaultFontName;
    font.size = kDefaultFontSize;
    font.style = toolkit::FontStyle::Regular;
    dialog->setFont(font);
  }
  // FontDialog3 gets name and size only; its style is left as it was.
  toolkit::Font third = c_.FontDialog3.font();
  third.name = kDefaultFontName;
  third.size = kDefaultFontSize;
  c_.FontDialog3.setFont(third);

  // An unwired editor field is skipped, leaving the editor as it is.
  if (editor.setEdit1) editor.setEdit1("D:\\Data base\\Txt.Dat");
  if (editor.setSpinEdit1) editor.setSpinEdit1(1000);
  // The editor's fields clear the mark when they change; the restore's own changes do not count.
  c_.N13.setChecked(true);
}

}  // namespace shell
