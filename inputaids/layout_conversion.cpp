#include "inputaids/layout_conversion.h"

namespace inputaids {

// By keyboard key: the character without Shift, then with it.
const std::array<EnRusEntry, 71> EnRusTable = {{
    {'`', 0xB8},  {'~', 0xA8},  // ё Ё
    {'@', '"'},   {'#', 0xB9},  // " №
    {'$', ';'},   {'^', ':'},  {'&', '?'},  {'q', 0xE9}, {'Q', 0xC9}, {'w', 0xF6},
    {'W', 0xD6},  {'e', 0xF3}, {'E', 0xD3},                                         // й ц у
    {'r', 0xEA},  {'R', 0xCA}, {'t', 0xE5}, {'T', 0xC5}, {'y', 0xED}, {'Y', 0xCD},  // к е н
    {'u', 0xE3},  {'U', 0xC3}, {'i', 0xF8}, {'I', 0xD8}, {'o', 0xF9}, {'O', 0xD9},  // г ш щ
    {'p', 0xE7},  {'P', 0xC7}, {'[', 0xF5}, {'{', 0xD5}, {']', 0xFA}, {'}', 0xDA},  // з х ъ
    {'\\', '\\'}, {'|', '/'},  {'a', 0xF4}, {'A', 0xD4}, {'s', 0xFB}, {'S', 0xDB},
    {'d', 0xE2},  {'D', 0xC2},                                                      // ф ы в
    {'f', 0xE0},  {'F', 0xC0}, {'g', 0xEF}, {'G', 0xCF}, {'h', 0xF0}, {'H', 0xD0},  // а п р
    {'j', 0xEE},  {'J', 0xCE}, {'k', 0xEB}, {'K', 0xCB}, {'l', 0xE4}, {'L', 0xC4},  // о л д
    {';', 0xE6},  {':', 0xC6}, {'"', 0xDD},                                         // ж Ж Э
    {'z', 0xFF},  {'Z', 0xDF}, {'x', 0xF7}, {'X', 0xD7}, {'c', 0xF1}, {'C', 0xD1},  // я ч с
    {'v', 0xEC},  {'V', 0xCC}, {'b', 0xE8}, {'B', 0xC8}, {'n', 0xF2}, {'N', 0xD2},  // м и т
    {'m', 0xFC},  {'M', 0xDC},                                                      // ь
    {'<', 0xE1},  {'>', 0xFE},  // б ю, both in lower case
    {'/', '.'},
}};

namespace {

struct Lookup {
  std::array<unsigned char, 256> result{};
  Lookup() {
    for (int byte = 0; byte < 256; ++byte) result[byte] = static_cast<unsigned char>(byte);
    for (const EnRusEntry& entry : EnRusTable)
      result[static_cast<unsigned char>(entry.key)] = entry.result;
  }
};

}  // namespace

std::string convertLayout(std::string_view text) {
  static const Lookup lookup;
  std::string converted(text);
  for (char& c : converted) c = static_cast<char>(lookup.result[static_cast<unsigned char>(c)]);
  return converted;
}

void LayoutConversion::EnRusClick() {
  cues_.PlayCue(c_.MP, kCue);
  const std::string text = c_.Input.text();
  if (text.empty()) return;
  // One assignment: the field raises its change only when the text really changed.
  c_.Input.setText(convertLayout(text));
}

void LayoutConversion::N36Click() { c_.EnRus.click(); }

}  // namespace inputaids
