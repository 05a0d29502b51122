/*
 * Reads the text again on every value() call, so with a range of 5..9 a text that is not an
 * integer reads as 5.
 */
#include "toolkit/spin_edit.h"

#include "base/integer.h"

namespace toolkit {

namespace {

constexpr std::int32_t kNotAnInteger = 1;

}  // namespace

std::int32_t SpinEdit::value() const {
  const auto number = base::tryParseInteger(text());
  return clamp(number ? *number : kNotAnInteger);
}

void SpinEdit::focusLost() {
  const auto number = base::tryParseInteger(text());
  if (number && clamp(*number) != *number) setValue(*number);
}

}  // namespace toolkit
