/*
 * Implements the single-pass search once, as a template over the case mapping. FragmentSearch
 * upper-cases each phrase character as it goes. PreparedPhrase upper-cases the phrase once and
 * records which bytes and adjacent byte pairs occur, then searches with the identity mapping after
 * mayHold's bitset check.
 */
#include "engine/fragment_search.h"

#include "base/text_case.h"

namespace engine {

namespace {

template <typename UpperCase>
std::optional<std::size_t> singlePass(std::string_view key, std::string_view phrase,
                                      std::size_t from, UpperCase upperCase) {
  const std::size_t n = key.size();
  std::size_t count = 0;
  // n > 0 makes an empty key find nothing. For the key «АБ» in «ААБ»: the first А matches, the
  // second А mismatches and resets the count, and Б is then compared with А and fails.
  for (std::size_t i = from; n > 0 && i < phrase.size(); ++i) {
    if (upperCase(phrase[i]) == key[count]) {
      // i + 1 is the 1-based position of the character that completed the key.
      if (++count == n) return i + 1;
    } else {
      count = 0;
    }
  }
  return std::nullopt;
}

std::size_t index(char c) { return static_cast<unsigned char>(c); }

// first * 256 + second gives one bit of the 65,536-bit pair set for each ordered byte pair.
std::size_t pairIndex(char first, char second) { return index(first) * 256 + index(second); }

}  // namespace

std::optional<std::size_t> FragmentSearch(std::string_view key, std::string_view phrase,
                                          std::size_t from) {
  return singlePass(key, phrase, from, [](char c) { return base::toUpper(c); });
}

PreparedPhrase::PreparedPhrase(std::string_view phrase) : upper_(base::toUpper(phrase)) {
  for (std::size_t i = 0; i < upper_.size(); ++i) {
    characters_.set(index(upper_[i]));
    // The last character has no right neighbour, so n characters set at most n - 1 pairs.
    if (i + 1 < upper_.size()) pairs_.set(pairIndex(upper_[i], upper_[i + 1]));
  }
}

std::optional<std::size_t> PreparedPhrase::find(std::string_view key, std::size_t from) const {
  if (!mayHold(key)) return std::nullopt;
  return singlePass(key, upper_, from, [](char c) { return c; });
}

}  // namespace engine
