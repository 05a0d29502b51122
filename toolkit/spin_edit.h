#pragma once
// An integer field with up and down arrows: an edit field whose text is read as an integer and
// kept within a range. A text that is not an integer counts as 1; a number outside the range
// counts as the nearer end of it. When the field loses the focus a number outside the range is
// replaced by that end; a text that is not an integer is left as typed.
#include <cstdint>

#include "toolkit/edit.h"

namespace toolkit {

class SpinEdit : public Edit {
 public:
  SpinEdit(std::int32_t minValue, std::int32_t maxValue, std::int32_t value)
      : minValue_(minValue), maxValue_(maxValue) {
    setValue(value);
  }

  std::int32_t minValue() const { return minValue_; }
  std::int32_t maxValue() const { return maxValue_; }

  /// The text as an integer within the range: 1 when it is no integer, else clamped.
  std::int32_t value() const;
  /// Sets the text to the number, clamped to the range (a change notification when it differs).
  void setValue(std::int32_t value) { setText(std::to_string(clamp(value))); }

  /// The user's arrows: one up or down from value(), staying within the range.
  void stepUp() { stepBy(1); }
  void stepDown() { stepBy(-1); }

  /// The focus left the field: a number outside the range becomes the nearer end.
  void focusLost();

  std::int32_t clamp(std::int64_t value) const {
    if (value < minValue_) return minValue_;
    if (value > maxValue_) return maxValue_;
    return static_cast<std::int32_t>(value);
  }

 private:
  void stepBy(int step) {
    if (!enabled() || readOnly()) return;
    setValue(clamp(static_cast<std::int64_t>(value()) + step));
  }

  std::int32_t minValue_;
  std::int32_t maxValue_;
};

}  // namespace toolkit
