#include "modes/dictionary_search.h"

#include <algorithm>
#include <utility>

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

void DictionarySearch::sortByHead(std::vector<HeadOfEntry>& heads) {
  // A radix sort, sixteen bits at a time from the lowest: each pass is stable, and a million
  // entries take four passes where comparing them would take twenty rounds.
  constexpr int kDigitBits = 16, kDigits = 64 / kDigitBits;
  constexpr std::size_t kValues = std::size_t{1} << kDigitBits;
  if (heads.size() < kValues) {
    // A short list costs less compared than counted in tables of this size.
    std::stable_sort(heads.begin(), heads.end(),
                     [](const HeadOfEntry& a, const HeadOfEntry& b) { return a.head < b.head; });
    return;
  }
  std::vector<HeadOfEntry> other(heads.size());
  std::vector<std::size_t> next(kValues);
  for (int digit = 0; digit < kDigits; ++digit) {
    const int shift = digit * kDigitBits;
    std::fill(next.begin(), next.end(), 0);
    for (const HeadOfEntry& h : heads) ++next[(h.head >> shift) & (kValues - 1)];
    if (next[heads.empty() ? 0 : (heads.front().head >> shift) & (kValues - 1)] == heads.size())
      continue;  // every head holds the same digit: the pass would change nothing
    std::size_t place = 0;
    for (std::size_t& start : next) place += std::exchange(start, place);
    for (const HeadOfEntry& h : heads) other[next[(h.head >> shift) & (kValues - 1)]++] = h;
    heads.swap(other);
  }
}

void DictionarySearch::indexBlocks() {
  byBlock_ = sorted_;
  for (std::size_t begin = 0; begin < byBlock_.size(); begin += block_) {
    const std::size_t end = std::min(byBlock_.size(), begin + block_);
    std::sort(byBlock_.begin() + static_cast<std::ptrdiff_t>(begin),
              byBlock_.begin() + static_cast<std::ptrdiff_t>(end));
  }
}

long long DictionarySearch::leastAtOrAfter(std::size_t low, std::size_t high,
                                           std::uint32_t from) const {
  std::uint64_t best = UINT64_MAX;
  std::size_t place = low;
  while (place < high) {
    const std::size_t blockEnd = std::min(sorted_.size(), (place / block_ + 1) * block_);
    if (place % block_ == 0 && blockEnd <= high) {
      // A whole block: the first of its indexes, in their own order, at or after the start.
      const auto begin = byBlock_.begin() + static_cast<std::ptrdiff_t>(place);
      const auto end = byBlock_.begin() + static_cast<std::ptrdiff_t>(blockEnd);
      const auto found = std::lower_bound(begin, end, from);
      if (found != end) best = std::min<std::uint64_t>(best, *found);
      place = blockEnd;
      continue;
    }
    for (const std::size_t end = std::min(high, blockEnd); place < end; ++place)
      if (sorted_[place] >= from) best = std::min<std::uint64_t>(best, sorted_[place]);
  }
  return best == UINT64_MAX ? -1 : static_cast<long long>(best);
}

}  // namespace modes
