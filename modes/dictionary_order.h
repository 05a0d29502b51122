#pragma once
// The order of the Speed Word dictionary: entries compared character by character as the search
// compares them (upper-cased by the cp1251 Russian rules), in the Russian alphabet's order, so
// "Ё" stands between "Е" and "Ж"; any other character keeps its code's place. Entries that share
// a beginning, in any letter case, stand together in this order, which lets the search find the
// matches by halving over its index instead of reading every entry. Header only: the dictionary
// builder orders the words neither text weighs by the same rule.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/text_case.h"

namespace modes {

/// The place of a character in the dictionary order, 0 to 255; characters equal after
/// upper-casing share it, and different upper-case characters never do.
inline std::uint8_t dictionaryRank(char c) {
  static const std::array<std::uint8_t, 256> ranks = [] {
    constexpr unsigned char kCapitalYo = 0xA8, kCapitalIe = 0xC5;
    // Doubled codes leave a place for "Ё" right after "Е"; the places are then numbered densely.
    std::array<int, 256> spread{};
    std::array<bool, 512> used{};
    for (int byte = 0; byte < 256; ++byte) {
      const auto upper = static_cast<unsigned char>(base::toUpper(static_cast<char>(byte)));
      spread[byte] = upper == kCapitalYo ? kCapitalIe * 2 + 1 : upper * 2;
      used[static_cast<std::size_t>(spread[byte])] = true;
    }
    std::array<int, 512> dense{};
    for (int place = 0, next = 0; place < 512; ++place)
      if (used[static_cast<std::size_t>(place)]) dense[static_cast<std::size_t>(place)] = next++;
    std::array<std::uint8_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
      table[byte] = static_cast<std::uint8_t>(dense[static_cast<std::size_t>(spread[byte])]);
    return table;
  }();
  return ranks[static_cast<unsigned char>(c)];
}

/// The text with every character replaced by its place: plain byte order of such keys is the
/// dictionary order of the texts.
inline std::string dictionaryKey(std::string_view text) {
  std::string key(text.size(), '\0');
  for (std::size_t i = 0; i < text.size(); ++i) key[i] = static_cast<char>(dictionaryRank(text[i]));
  return key;
}

/// <0, 0 or >0 as a comes before, with, or after b in the dictionary order.
inline int compareDictionaryOrder(std::string_view a, std::string_view b) {
  const std::size_t common = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < common; ++i) {
    const int difference = dictionaryRank(a[i]) - dictionaryRank(b[i]);
    if (difference != 0) return difference;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace modes
