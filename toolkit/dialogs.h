#pragma once
// The colour and font dialogs keep their last choice: the choice is the model, and the windows
// read it as the current setting. Showing them is the front end's, through the DialogShower port.
#include "toolkit/control.h"
#include "toolkit/font.h"

namespace toolkit {

class ColorDialog : public Control {
 public:
  Color color() const { return color_; }
  void setColor(Color color) { assign(color_, color); }

 private:
  Color color_ = kBlack;
};

/// Offers a font's name, style and size, without colour or effects.
class FontDialog : public Control {
 public:
  const Font& font() const { return font_; }
  void setFont(const Font& font) { assign(font_, font); }
  /// The one size the dialog offers, or 0 when it offers any.
  int onlySize() const { return onlySize_; }
  void setOnlySize(int points) { assign(onlySize_, points); }

 private:
  Font font_;
  int onlySize_ = 0;
};

/// Shows a dialog modally, preset with the choice it holds. On confirmation the dialog holds the
/// new choice and execute returns true; on cancellation it is unchanged and execute returns false.
class DialogShower {
 public:
  virtual ~DialogShower() = default;
  virtual bool execute(ColorDialog& dialog) = 0;
  /// The chosen font's colour is not offered; the dialog's font keeps its colour.
  virtual bool execute(FontDialog& dialog) = 0;
};

}  // namespace toolkit
