#include "modes/dictionary_search.h"

#include "base/text_case.h"

namespace modes {

bool beginsWithIgnoringCase(std::string_view entry, std::string_view prefix) {
  if (entry.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (base::toUpper(entry[i]) != base::toUpper(prefix[i])) return false;
  return true;
}

}  // namespace modes
