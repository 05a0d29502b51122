/*
 * Each T5 tick steps the position and tests that character; a marker character empties Input and
 * disables RE1.
 */
#include "modes/input_scan.h"

#include <string>

namespace modes {

bool InputScan::isForbidden(char c) {
  return c == '^' || c == '_' || c == ';' || c == '@' || c == '|';
}

void InputScan::T5Timer() {
  const std::string& text = c_.Input.text();
  if (text.empty()) return;
  ++position_;
  const auto length = static_cast<int>(text.size());
  // When the text is shorter than the position, no character is tested: position 5 on 3 characters
  // only wraps to 0.
  if (position_ <= length && isForbidden(text[static_cast<std::size_t>(position_ - 1)])) {
    c_.RE1.setEnabled(false);
    c_.Input.setText({});
    return;
  }
  if (position_ >= length) position_ = 0;
}

}  // namespace modes
