#pragma once
// A label: a caption drawn in a font and colour, optionally centred and word-wrapped, on its
// parent's background unless it has a colour of its own.
#include <optional>
#include <string>

#include "toolkit/control.h"
#include "toolkit/font.h"

namespace toolkit {

class Label : public Control {
 public:
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& caption) { assign(caption_, caption); }
  /// The font; its colour is the text colour.
  const Font& font() const { return font_; }
  void setFont(const Font& font) { assign(font_, font); }
  /// The background; nothing means the parent's shows through.
  const std::optional<Color>& color() const { return color_; }
  void setColor(std::optional<Color> color) { assign(color_, color); }
  bool centred() const { return centred_; }
  void setCentred(bool centred) { assign(centred_, centred); }
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool wordWrap) { assign(wordWrap_, wordWrap); }

 private:
  std::string caption_;
  Font font_;
  std::optional<Color> color_;
  bool centred_ = false;
  bool wordWrap_ = false;
};

}  // namespace toolkit
