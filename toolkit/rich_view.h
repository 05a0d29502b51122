#pragma once
// A read-only rich-text view of lines, each written in the style set at the insertion point when
// it was appended. The view tracks appends separately from other changes, so that a Qt view can
// add new lines without redrawing the old ones.
//
// The user may select a stretch of text with the mouse; the view knows that selection, and a
// colour or font chosen later can be applied to it at once. Each line is therefore held as
// stretches of text, each with its own style.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/control.h"
#include "toolkit/font.h"

namespace toolkit {

/// A place in the view's text: a line (from 0) and a character column in it (0 = before the
/// first character).
struct TextPosition {
  std::size_t line = 0;
  std::size_t column = 0;
  auto operator<=>(const TextPosition&) const = default;
};

class RichView : public Control {
 public:
  /// Characters [begin, end) of a line written in one style.
  struct Stretch {
    std::size_t begin = 0;
    std::size_t end = 0;
    TextStyle style;
    bool operator==(const Stretch&) const = default;
  };
  struct Line {
    std::string text;
    /// The style the line was written in.
    TextStyle style;
    /// The stretches that cover the text in order; one, in `style`, until a part is restyled.
    /// An empty line has none.
    std::vector<Stretch> stretches;
  };

  const TextStyle& insertionStyle() const { return insertionStyle_; }
  /// Sets the colour, font name, size and style that the next appended line is written in.
  void setInsertionStyle(const TextStyle& style) { insertionStyle_ = style; }

  /// Appends a line in the insertion style; the insertion point moves to the end, so any
  /// selection is given up.
  void appendLine(const std::string& text);
  /// Removes the last line; does nothing when the view is empty.
  void removeLastLine();
  void clear();
  std::size_t lineCount() const { return lines_.size(); }
  const std::vector<Line>& lines() const { return lines_; }

  Color color() const { return color_; }
  void setColor(Color color) { assign(color_, color); }

  /// The user's selection, from `start` to `end` (in either order, clamped to the text). Equal
  /// positions select nothing.
  void setSelection(TextPosition start, TextPosition end);
  void clearSelection() { setSelection({}, {}); }
  bool hasSelection() const { return selectionStart_ != selectionEnd_; }
  TextPosition selectionStart() const { return selectionStart_; }
  TextPosition selectionEnd() const { return selectionEnd_; }

  /// Changes the style of every selected character through `change`; with nothing selected
  /// (the insertion point at the end) nothing visible changes. Returns whether a character
  /// changed its style.
  bool restyleSelection(const std::function<void(TextStyle&)>& change);

  /// Bumped by every change other than an append (clear, removal, restyling), so a view knows
  /// when to draw everything again.
  std::uint64_t layoutEpoch() const { return layoutEpoch_; }

 private:
  void relayout() {
    ++layoutEpoch_;
    touch();
  }
  TextPosition clamped(TextPosition position) const;
  /// Restyles characters [begin, end) of one line; returns whether any changed.
  bool restyleLine(Line& line, std::size_t begin, std::size_t end,
                   const std::function<void(TextStyle&)>& change);

  std::vector<Line> lines_;
  TextStyle insertionStyle_;
  Color color_ = kSilver;
  std::uint64_t layoutEpoch_ = 0;
  TextPosition selectionStart_;
  TextPosition selectionEnd_;
};

}  // namespace toolkit
