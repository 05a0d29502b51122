#pragma once
// The body of a phrase request, {"text": "..."} in UTF-8, taken as the input field would hold the
// text: cut to the field's 255 characters, then refused when it holds what the console refuses
// (a knowledge-base marker ^ _ ; @ |, a line break or another control character) or a character
// cp1251 cannot hold. A refusal carries its reason in Russian, for the page to show.
#include <QByteArray>
#include <string>
#include <variant>

namespace server {

/// The phrase, cp1251, ready for a turn.
struct Phrase {
  std::string text;
};

/// Why the request was refused (UTF-8).
struct Refusal {
  std::string reason;
};

/// The input field's typing limit, in characters.
inline constexpr int kPhraseLimit = 255;

std::variant<Phrase, Refusal> readPhraseRequest(const QByteArray& body);

}  // namespace server
