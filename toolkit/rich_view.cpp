/*
 * Keeps the view's lines, each as styled stretches, together with the user's selection. Appends
 * only touch the control, while removal, clearing and restyling also bump the layout epoch through
 * relayout(). Restyling walks the selected lines and cuts each overlapping stretch into up to
 * three pieces, joining neighbours that share a style.
 */
#include "toolkit/rich_view.h"

#include <algorithm>
#include <utility>

namespace toolkit {

void RichView::appendLine(const std::string& text) {
  Line line{text, insertionStyle_, {}};
  // An empty line gets no stretch, so restyleLine finds nothing to change in it.
  if (!text.empty()) line.stretches.push_back({0, text.size(), insertionStyle_});
  lines_.push_back(std::move(line));
  selectionStart_ = selectionEnd_ = {};
  touch();
}

void RichView::removeLastLine() {
  if (lines_.empty()) return;
  lines_.pop_back();
  selectionStart_ = selectionEnd_ = {};
  relayout();
}

void RichView::clear() {
  lines_.clear();
  selectionStart_ = selectionEnd_ = {};
  relayout();
}

TextPosition RichView::clamped(TextPosition position) const {
  if (lines_.empty()) return {};
  // A line past the end clamps to the end of the last line: {5, 0} in a view of 3 lines whose last
  // holds 4 characters gives {2, 4}.
  if (position.line >= lines_.size()) return {lines_.size() - 1, lines_.back().text.size()};
  position.column = std::min(position.column, lines_[position.line].text.size());
  return position;
}

void RichView::setSelection(TextPosition start, TextPosition end) {
  start = clamped(start);
  end = clamped(end);
  if (end < start) std::swap(start, end);
  // Every empty selection becomes {0, 0}, so it compares equal to the cleared state and the check
  // below treats all of them alike.
  if (start == end) start = end = {};
  if (start == selectionStart_ && end == selectionEnd_) return;
  selectionStart_ = start;
  selectionEnd_ = end;
  touch();
}

bool RichView::restyleSelection(const std::function<void(TextStyle&)>& change) {
  if (!hasSelection()) return false;
  bool changed = false;
  for (std::size_t i = selectionStart_.line; i <= selectionEnd_.line; ++i) {
    Line& line = lines_[i];
    // The first line is restyled from the start column and the last up to the end column; lines
    // between are restyled whole.
    const std::size_t begin = i == selectionStart_.line ? selectionStart_.column : 0;
    const std::size_t end = i == selectionEnd_.line ? selectionEnd_.column : line.text.size();
    // The call comes before `|| changed` so every line is still restyled once an earlier one has
    // changed.
    changed = restyleLine(line, begin, end, change) || changed;
  }
  if (changed) relayout();
  return changed;
}

bool RichView::restyleLine(Line& line, std::size_t begin, std::size_t end,
                           const std::function<void(TextStyle&)>& change) {
  if (begin >= end) return false;
  std::vector<Stretch> out;
  bool changed = false;
  auto push = [&out](Stretch s) {
    if (s.begin == s.end) return;
    // Neighbours in one style are one stretch, so restyling back and forth leaves no seams.
    if (!out.empty() && out.back().style == s.style && out.back().end == s.begin) {
      out.back().end = s.end;
      return;
    }
    out.push_back(std::move(s));
  };
  for (const Stretch& s : line.stretches) {
    const std::size_t from = std::max(s.begin, begin);
    const std::size_t to = std::min(s.end, end);
    if (from >= to) {
      push(s);
      continue;
    }
    TextStyle restyled = s.style;
    change(restyled);
    // A change that leaves the style equal does not count, so no relayout follows.
    changed = changed || !(restyled == s.style);
    // Stretch [0, 10) with a selection [3, 6) yields [0, 3) old, [3, 6) restyled and [6, 10) old;
    // push drops empty pieces.
    push({s.begin, from, s.style});
    push({from, to, restyled});
    push({to, s.end, s.style});
  }
  line.stretches = std::move(out);
  return changed;
}

}  // namespace toolkit
