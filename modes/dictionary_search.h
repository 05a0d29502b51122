#pragma once
// The Speed Word search over the dictionary's entries: the first entry at or after a given index
// whose beginning equals the prefix ignoring letter case (cp1251 Russian rules, "ё" equal to "Ё").
//
// The plain search reads the entries forward one by one. The delivered dictionary stands in the
// order of suggestion (the words a user types most first), where the entries sharing a beginning
// lie scattered, so the fast search keeps beside them, from each load, their indexes sorted in the
// dictionary order (dictionary_order.h): there the entries that begin with the prefix form one
// run, found by halving, and the answer is the least index of that run at or after the start.
// The run is read a block of places at a time: beside the sorted indexes the search keeps them
// once more with each block sorted by index, so a block whole inside the run gives its least
// index at or after the start by halving, and only the two ends of the run are read one by one.
// The answer is the entry the plain search reaches, in any order of the entries.
//
// The entries are any list with size(), data() and operator[] giving each entry as text: the
// dictionary's view list (toolkit::TextList), or a vector of strings.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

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
  /// `block`: the places read as one block; the tests make it small, so that their short lists
  /// have several.
  explicit DictionarySearch(std::size_t block = 512) : block_(std::max<std::size_t>(block, 1)) {}

  /// Sorts the entries' indexes in the dictionary order. Call after each load; a search over
  /// entries that changed since (another count or another buffer) falls back to the plain way.
  template <typename Entries>
  void index(const Entries& entries);

  /// The same answer as plainDictionarySearch(entries, prefix, from).
  template <typename Entries>
  long long find(const Entries& entries, std::string_view prefix, long long from) const;

  /// The bytes the index takes on the heap beside the entries.
  std::size_t heapBytes() const {
    return (sorted_.capacity() + byBlock_.capacity()) * sizeof(std::uint32_t);
  }

 private:
  static constexpr std::size_t kHeadLength = 8;
  struct HeadOfEntry {
    std::uint64_t head;  // the places of the first kHeadLength characters, 0 past the end
    std::uint32_t entry;
  };

  /// Sorts by head, keeping the order of equal heads.
  static void sortByHead(std::vector<HeadOfEntry>& heads);
  void indexBlocks();
  /// The least index at `from` or later among sorted_[low, high), or -1.
  long long leastAtOrAfter(std::size_t low, std::size_t high, std::uint32_t from) const;

  std::size_t block_;
  std::vector<std::uint32_t> sorted_;   // the entries' indexes in the dictionary order
  std::vector<std::uint32_t> byBlock_;  // the same, each block of block_ places sorted by index
  const void* indexedData_ = nullptr;
  std::size_t indexedCount_ = 0;
};

template <typename Entries>
void DictionarySearch::index(const Entries& entries) {
  indexedData_ = static_cast<const void*>(entries.data());
  indexedCount_ = entries.size();
  // Sorted by the first eight places packed into a number, which orders most entries at once;
  // only entries that share eight characters are then compared whole. An entry never holds a
  // NUL byte (it ends the text), the only character of place 0, so the padding of a short entry
  // sorts it before the longer ones that begin with it. Equal entries keep their file order.
  std::vector<HeadOfEntry> heads(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string_view entry(entries[i]);
    std::uint64_t head = 0;
    for (std::size_t k = 0; k < kHeadLength; ++k)
      head = (head << 8) | (k < entry.size() ? dictionaryRank(entry[k]) : 0u);
    heads[i] = {head, static_cast<std::uint32_t>(i)};
  }
  sortByHead(heads);
  const auto tail = [&entries](std::uint32_t entry) {
    const std::string_view text(entries[entry]);
    return text.substr(std::min(kHeadLength, text.size()));
  };
  for (std::size_t begin = 0, end; begin < heads.size(); begin = end) {
    for (end = begin + 1; end < heads.size() && heads[end].head == heads[begin].head;) ++end;
    if (end - begin > 1 && (heads[begin].head & 0xFF) != 0)
      std::stable_sort(heads.begin() + static_cast<std::ptrdiff_t>(begin),
                       heads.begin() + static_cast<std::ptrdiff_t>(end),
                       [&tail](const HeadOfEntry& a, const HeadOfEntry& b) {
                         return compareDictionaryOrder(tail(a.entry), tail(b.entry)) < 0;
                       });
  }
  sorted_.assign(heads.size(), 0);
  for (std::size_t i = 0; i < heads.size(); ++i) sorted_[i] = heads[i].entry;
  sorted_.shrink_to_fit();
  indexBlocks();
}

template <typename Entries>
long long DictionarySearch::find(const Entries& entries, std::string_view prefix,
                                 long long from) const {
  const bool current =
      static_cast<const void*>(entries.data()) == indexedData_ && entries.size() == indexedCount_;
  if (!current || prefix.empty()) return plainDictionarySearch(entries, prefix, from);
  from = std::max(from, 0LL);
  if (from >= static_cast<long long>(entries.size())) return -1;
  // Compared on as many characters as the prefix has, the entries that begin with it are equal
  // to it, and in the dictionary order they stand between those less and those greater.
  const auto beginning = [&entries, &prefix](std::uint32_t entry) {
    const std::string_view text(entries[entry]);
    return compareDictionaryOrder(text.substr(0, std::min(text.size(), prefix.size())), prefix);
  };
  const auto first = std::partition_point(sorted_.begin(), sorted_.end(),
                                          [&](std::uint32_t e) { return beginning(e) < 0; });
  const auto last = std::partition_point(first, sorted_.end(),
                                         [&](std::uint32_t e) { return beginning(e) == 0; });
  return leastAtOrAfter(static_cast<std::size_t>(first - sorted_.begin()),
                        static_cast<std::size_t>(last - sorted_.begin()),
                        static_cast<std::uint32_t>(from));
}

}  // namespace modes
