/*
 * Builds the two fixed lines that frame each dialogue record, the separator and a dated line.
 */
#include "conversation/dialogue_log_layout.h"

#include "base/cp1251.h"
#include "base/date_time.h"

namespace conversation {

const std::string& logSeparator() {
  // Made on the first call and returned by reference, so every caller shares one string.
  static const std::string separator(53, '=');
  return separator;
}

std::string datedLogLine(std::string_view utf8Lead, std::time_t time) {
  return base::ru(utf8Lead) + base::ru("Дата - ") + base::formatShortDate(time) + "   |   " +
         base::ru("Время - ") + base::formatLongTime(time);
}

}  // namespace conversation
