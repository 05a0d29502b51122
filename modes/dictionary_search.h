#pragma once
// The Speed Word search over the dictionary's entries: the first entry at or after a given index
// whose beginning equals the prefix ignoring letter case (cp1251 Russian rules, "ё" equal to "Ё").
//
// The plain search reads the entries forward one by one. When the entries stand in the dictionary
// order (dictionary_order.h), as the delivered dictionary does, the entries that begin with the
// prefix form one run, found by halving; the first of them at or after the start is the entry the
// plain search would reach. Any other dictionary is searched the plain way. Either way the answer
// is the same entry.
#include <string>
#include <string_view>
#include <vector>

namespace modes {

/// The index of the first entry at index `from` or later that begins with `prefix` ignoring case,
/// reading forward; -1 when none does. An entry shorter than the prefix never matches.
long long plainDictionarySearch(const std::vector<std::string>& entries, std::string_view prefix,
                                long long from);

/// Whether a prefix matches the beginning of an entry ignoring case.
bool beginsWithIgnoringCase(std::string_view entry, std::string_view prefix);

class DictionarySearch {
 public:
  /// Learns whether the entries stand in the dictionary order. Call after each load; a search
  /// over entries that changed since (another count or another buffer) falls back to the plain way.
  void index(const std::vector<std::string>& entries);
  bool ordered() const { return ordered_; }

  /// The same answer as plainDictionarySearch(entries, prefix, from).
  long long find(const std::vector<std::string>& entries, std::string_view prefix,
                 long long from) const;

 private:
  bool ordered_ = false;
  const std::string* indexedData_ = nullptr;
  std::size_t indexedCount_ = 0;
};

}  // namespace modes
