#include "modes/dictionary_search.h"

#include <algorithm>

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

void DictionarySearch::indexBlocks() {
  const std::size_t blocks = (sorted_.size() + kBlock - 1) / kBlock;
  least_.assign(blocks, 0);
  most_.assign(blocks, 0);
  for (std::size_t b = 0; b < blocks; ++b) {
    const auto begin = sorted_.begin() + static_cast<std::ptrdiff_t>(b * kBlock);
    const auto end =
        sorted_.begin() + static_cast<std::ptrdiff_t>(std::min(sorted_.size(), (b + 1) * kBlock));
    const auto [least, most] = std::minmax_element(begin, end);
    least_[b] = *least;
    most_[b] = *most;
  }
}

long long DictionarySearch::leastAtOrAfter(std::size_t low, std::size_t high,
                                           std::uint32_t from) const {
  std::uint64_t best = UINT64_MAX;
  const auto consider = [&](std::uint32_t entry) {
    if (entry >= from && entry < best) best = entry;
  };
  std::size_t place = low;
  while (place < high) {
    const std::size_t block = place / kBlock;
    if (place % kBlock == 0 && place + kBlock <= high) {
      // A whole block: its least index answers for it when that lies at or after the start,
      // and a block whose greatest lies before the start has nothing to give.
      if (least_[block] >= from) {
        consider(least_[block]);
        place += kBlock;
        continue;
      }
      if (most_[block] < from) {
        place += kBlock;
        continue;
      }
    }
    const std::size_t end = std::min(high, (block + 1) * kBlock);
    for (; place < end; ++place) consider(sorted_[place]);
  }
  return best == UINT64_MAX ? -1 : static_cast<long long>(best);
}

}  // namespace modes
