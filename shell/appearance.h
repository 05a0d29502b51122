#pragma once
// The colour and font settings of the "&Настройки" menu. Each command opens its dialog preset
// with the dialog's current value; every command but the restore clears the check mark of
// "Вернуть первоначальные настройки" (N13), whether or not its dialog is then confirmed.
//
// The colours and fonts of the user's and the bot's lines are held by ColorDialog2/FontDialog1
// and ColorDialog3/FontDialog2; the dialogue takes them for every line shown later, and a choice
// is also applied at once to the dialogue view's current selection. Nothing here is written to
// the settings file, and a new dialogue leaves it all alone.
#include <functional>
#include <string>

#include "toolkit/button.h"
#include "toolkit/dialogs.h"
#include "toolkit/edit.h"
#include "toolkit/menu.h"
#include "toolkit/rich_view.h"
#include "toolkit/window.h"

namespace shell {

class Appearance {
 public:
  struct Controls {
    toolkit::Window& Self;
    toolkit::RichView& RE1;
    toolkit::Edit& Input;
    toolkit::Button& Speak;
    toolkit::Button& Cancel;
    toolkit::Button& EnRus;
    toolkit::ColorDialog& ColorDialog1;
    toolkit::ColorDialog& ColorDialog2;
    toolkit::ColorDialog& ColorDialog3;
    toolkit::FontDialog& FontDialog1;
    toolkit::FontDialog& FontDialog2;
    toolkit::FontDialog& FontDialog3;
    toolkit::MenuItem& N13;
  };
  /// The editor window's exchange-file path (Edit1) and period (SpinEdit1), which the restore
  /// sets; the main window wires them to the editor. Unset, the restore leaves them alone.
  struct EditorFields {
    std::function<void(const std::string&)> setEdit1;
    std::function<void(int)> setSpinEdit1;
  };

  Appearance(const Controls& controls, toolkit::DialogShower& dialogs)
      : c_(controls), dialogs_(dialogs) {}

  /// Main window background, by ColorDialog1.
  void N6Click();
  /// Dialogue view background, by ColorDialog1.
  void N21Click();
  /// Input field background, by ColorDialog1.
  void N16Click();
  /// The caption colours of "Сказать", "<" and "E/R": ColorDialog1 three times in a row, each
  /// confirmed or cancelled on its own.
  void N9Click();
  /// The colour of the user's lines (ColorDialog2), also given at once to the selection.
  void User1Click();
  /// The colour of the bot's lines (ColorDialog3), also given at once to the selection.
  void Cpu1Click();
  /// The input field's text colour, by ColorDialog1.
  void Mystring2Click();
  /// The user's font (FontDialog1): a confirmed name is given to the selection; confirmed or not,
  /// the dialog's size and style are given to it then.
  void User2Click();
  /// The bot's font (FontDialog2), as User2Click.
  void Cpu2Click();
  /// The input field's font (FontDialog3): a confirmed name becomes the field's; confirmed or
  /// not, the field takes the dialog's style, never its size.
  void Mystring1Click();
  /// Restores the built-in look: silver backgrounds, black captions and lines, "MS Sans Serif"
  /// 8 points, a bold black input text (its font name stays), and the editor's two fields.
  void N13Click();

  EditorFields editor;

 private:
  /// Shows ColorDialog1; on confirmation hands its colour to `apply`.
  void withSharedColour(const std::function<void(toolkit::Color)>& apply);
  void lineColour(toolkit::ColorDialog& dialog);
  void lineFont(toolkit::FontDialog& dialog);

  Controls c_;
  toolkit::DialogShower& dialogs_;
};

}  // namespace shell
