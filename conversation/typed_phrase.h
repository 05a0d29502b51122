#pragma once
// A phrase typed somewhere other than the window's input field (a terminal line, a web page's
// request), taken as that field would hold it: cut to the field's 255 characters, then refused
// when it holds what the field never does. A knowledge-base marker (^ _ ; @ |) would be learned
// into a broken key line; a line break or another control character into a broken file, or into
// text that later drives someone's terminal. Texts are cp1251, where every character is one byte.
#include <cstddef>
#include <string>
#include <string_view>

namespace conversation {

/// The input field's typing limit, in characters.
inline constexpr std::size_t kPhraseLimit = 255;

/// Whether a cp1251 byte is a control character: below 0x20, DEL (0x7F), or 0x98, which cp1251
/// leaves to the C1 control U+0098 (a terminal takes it as the start of a control string).
bool isControlCharacter(char cp1251);

/// The phrase as the field holds it, and why it is refused (Russian, cp1251; empty when taken).
struct TypedPhrase {
  std::string text;
  std::string refusal;
};

/// Cuts `cp1251` to kPhraseLimit, then checks it: a line break (CR, LF) first, then any other
/// control character, then a marker.
TypedPhrase takeTypedPhrase(std::string_view cp1251);

}  // namespace conversation
