#include "modes/dictionary_search.h"

#include <algorithm>

#include "base/text_case.h"
#include "modes/dictionary_order.h"

namespace modes {

bool beginsWithIgnoringCase(std::string_view entry, std::string_view prefix) {
  if (entry.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (base::toUpper(entry[i]) != base::toUpper(prefix[i])) return false;
  return true;
}

long long plainDictionarySearch(const std::vector<std::string>& entries, std::string_view prefix,
                                long long from) {
  const auto count = static_cast<long long>(entries.size());
  for (long long i = std::max(from, 0LL); i < count; ++i)
    if (beginsWithIgnoringCase(entries[static_cast<std::size_t>(i)], prefix)) return i;
  return -1;
}

void DictionarySearch::index(const std::vector<std::string>& entries) {
  ordered_ = true;
  for (std::size_t i = 1; i < entries.size() && ordered_; ++i)
    ordered_ = compareDictionaryOrder(entries[i - 1], entries[i]) <= 0;
  indexedData_ = entries.data();
  indexedCount_ = entries.size();
}

long long DictionarySearch::find(const std::vector<std::string>& entries, std::string_view prefix,
                                 long long from) const {
  const bool current = entries.data() == indexedData_ && entries.size() == indexedCount_;
  if (!ordered_ || !current || prefix.empty()) return plainDictionarySearch(entries, prefix, from);
  // In the dictionary order an entry beginning with the prefix is not less than the prefix, and
  // every entry after the first that does not begin with it is greater than all that do.
  const auto first = std::lower_bound(entries.begin(), entries.end(), prefix,
                                      [](const std::string& entry, std::string_view p) {
                                        return compareDictionaryOrder(entry, p) < 0;
                                      });
  const auto start = static_cast<long long>(first - entries.begin());
  const long long at = std::max(start, from);
  if (at >= static_cast<long long>(entries.size())) return -1;
  return beginsWithIgnoringCase(entries[static_cast<std::size_t>(at)], prefix) ? at : -1;
}

}  // namespace modes
