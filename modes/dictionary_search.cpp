#include "modes/dictionary_search.h"

#include "base/text_case.h"

namespace modes {

bool beginsWithIgnoringCase(std::string_view entry, std::string_view prefix) {
  if (entry.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (base::toUpper(entry[i]) != base::toUpper(prefix[i])) return false;
  return true;
}

FirstCharacters::FirstCharacters(char c) {
  const char upper = base::toUpper(c);
  for (int byte = 0; byte < 256; ++byte)
    equal_[static_cast<std::size_t>(byte)] = base::toUpper(static_cast<char>(byte)) == upper;
}

}  // namespace modes
