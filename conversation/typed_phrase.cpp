/*
 * Cuts a typed phrase to the field's limit, then refuses it by the first check that fails; the cut
 * text is returned either way.
 */
#include "conversation/typed_phrase.h"

#include <algorithm>

#include "base/cp1251.h"

namespace conversation {

namespace {

constexpr unsigned char kDelete = 0x7F;
constexpr unsigned char kC1InCp1251 = 0x98;
constexpr std::string_view kMarkerCharacters = "^_;@|";

bool isLineBreak(char c) { return c == '\n' || c == '\r'; }

bool holds(std::string_view text, bool (*is)(char)) {
  return std::any_of(text.begin(), text.end(), is);
}

}  // namespace

bool isControlCharacter(char cp1251) {
  const auto byte = static_cast<unsigned char>(cp1251);
  return byte < 0x20 || byte == kDelete || byte == kC1InCp1251;
}

TypedPhrase takeTypedPhrase(std::string_view cp1251) {
  // The cut comes before the checks, so a forbidden byte past the 255th is dropped silently
  // instead of refused.
  TypedPhrase phrase{.text = std::string(cp1251.substr(0, kPhraseLimit)), .refusal = {}};
  // Only the first hit sets the refusal: CR is also a control character, but it gets the
  // line-break message.
  if (holds(phrase.text, isLineBreak))
    phrase.refusal = base::ru("Фраза с переводом строки не принята");
  else if (holds(phrase.text, isControlCharacter))
    phrase.refusal = base::ru("Фраза с управляющим символом не принята");
  else if (phrase.text.find_first_of(kMarkerCharacters) != std::string::npos)
    phrase.refusal = base::ru("Фраза со служебными символами (^ _ ; @ |) не принята");
  return phrase;
}

}  // namespace conversation
