#pragma once
// The body of a phrase request, {"text": "..."} in UTF-8, taken as the input field would hold the
// text: cut and checked as the console's lines are (conversation::takeTypedPhrase: a
// knowledge-base marker ^ _ ; @ |, a line break or another control character), then refused for
// a character cp1251 cannot hold. A refusal carries its reason in Russian, for the page to show.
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

std::variant<Phrase, Refusal> readPhraseRequest(const QByteArray& body);

}  // namespace server
