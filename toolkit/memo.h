#pragma once
// A multi-line text box: its lines, the read-only flag, the font and background colour.
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/font.h"
#include "toolkit/line_list.h"

namespace toolkit {

class Memo : public Control {
 public:
  const std::vector<std::string>& lines() const { return lines_.lines(); }
  void setLines(std::vector<std::string> lines) {
    lines_.assignLines(std::move(lines));
    touch();
  }
  /// Replaces the text by the file's lines, unchanged; on failure ("Cannot open file %s") the
  /// text stays as it was.
  void loadFromFile(std::string_view programPath) {
    lines_.loadFromFile(programPath);
    touch();
  }
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool readOnly) { assign(readOnly_, readOnly); }
  const Font& font() const { return font_; }
  void setFont(const Font& font) { assign(font_, font); }
  Color color() const { return color_; }
  void setColor(Color color) { assign(color_, color); }

 private:
  LineList lines_;
  bool readOnly_ = false;
  Font font_;
  Color color_ = 0xFFFFFF;
};

}  // namespace toolkit
