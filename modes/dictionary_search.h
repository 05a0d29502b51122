#pragma once
// The Speed Word search over the dictionary's entries: the first entry at or after a given index
// whose beginning equals the prefix ignoring letter case (cp1251 Russian rules, "ё" equal to "Ё").
//
// The plain search reads the entries forward one by one. When the entries stand in the dictionary
// order (dictionary_order.h), as the delivered dictionary does, the entries that begin with the
// prefix form one run, found by halving; the first of them at or after the start is the entry the
// plain search would reach. Any other dictionary is searched the plain way. Either way the answer
// is the same entry.
//
// The entries are any list with size(), data() and operator[] giving each entry as text: the
// dictionary's view list (toolkit::TextList), or a vector of strings.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "modes/dictionary_order.h"

namespace modes {

/// Whether a prefix matches the beginning of an entry ignoring case.
bool beginsWithIgnoringCase(std::string_view entry, std::string_view prefix);

/// The characters equal to one character ignoring case.
class FirstCharacters {
 public:
  explicit FirstCharacters(char c);
  bool matches(char c) const { return equal_[static_cast<unsigned char>(c)]; }

 private:
  std::array<bool, 256> equal_{};
};

/// The index of the first entry at index `from` or later that begins with `prefix` ignoring case,
/// reading forward; -1 when none does. An entry shorter than the prefix never matches.
template <typename Entries>
long long plainDictionarySearch(const Entries& entries, std::string_view prefix, long long from) {
  const auto count = static_cast<long long>(entries.size());
  from = std::max(from, 0LL);
  if (prefix.empty()) return from < count ? from : -1;
  // Most entries differ from the prefix at once: their first character is told apart by a
  // table, and only the others are compared whole.
  const FirstCharacters first(prefix.front());
  for (long long i = from; i < count; ++i) {
    const std::string_view entry(entries[static_cast<std::size_t>(i)]);
    if (!entry.empty() && first.matches(entry.front()) && beginsWithIgnoringCase(entry, prefix))
      return i;
  }
  return -1;
}

class DictionarySearch {
 public:
  /// Learns whether the entries stand in the dictionary order. Call after each load; a search
  /// over entries that changed since (another count or another buffer) falls back to the plain way.
  template <typename Entries>
  void index(const Entries& entries) {
    ordered_ = true;
    for (std::size_t i = 1; i < entries.size() && ordered_; ++i)
      ordered_ = compareDictionaryOrder(std::string_view(entries[i - 1]),
                                        std::string_view(entries[i])) <= 0;
    indexedData_ = static_cast<const void*>(entries.data());
    indexedCount_ = entries.size();
  }
  bool ordered() const { return ordered_; }

  /// The same answer as plainDictionarySearch(entries, prefix, from).
  template <typename Entries>
  long long find(const Entries& entries, std::string_view prefix, long long from) const {
    const bool current =
        static_cast<const void*>(entries.data()) == indexedData_ && entries.size() == indexedCount_;
    if (!ordered_ || !current || prefix.empty())
      return plainDictionarySearch(entries, prefix, from);
    // In the dictionary order an entry beginning with the prefix is not less than the prefix, and
    // every entry after the first that does not begin with it is greater than all that do.
    std::size_t low = 0, high = entries.size();
    while (low < high) {
      const std::size_t middle = low + (high - low) / 2;
      if (compareDictionaryOrder(std::string_view(entries[middle]), prefix) < 0)
        low = middle + 1;
      else
        high = middle;
    }
    const long long at = std::max(static_cast<long long>(low), from);
    if (at >= static_cast<long long>(entries.size())) return -1;
    return beginsWithIgnoringCase(std::string_view(entries[static_cast<std::size_t>(at)]), prefix)
               ? at
               : -1;
  }

 private:
  bool ordered_ = false;
  const void* indexedData_ = nullptr;
  std::size_t indexedCount_ = 0;
};

}  // namespace modes
