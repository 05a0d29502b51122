#include "server/phrase_request.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "base/cp1251.h"
#include "conversation/typed_phrase.h"

namespace server {

namespace {

// cp1251 has no code for the Unicode line breaks nor for the C1 controls but U+0098; each is
// taken as the line break or control it is, so that the refusal names what was typed.
QString withLineBreaksAndControlsCp1251Holds(QString text) {
  for (QChar& c : text) {
    if (c == QChar(0x85) || c == QChar(0x2028) || c == QChar(0x2029))
      c = u'\n';
    else if (c.category() == QChar::Other_Control && c.unicode() >= 0x80)
      c = QChar(0x98);
  }
  return text;
}

}  // namespace

std::variant<Phrase, Refusal> readPhraseRequest(const QByteArray& body) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(body, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject())
    return Refusal{"Запрос не в формате JSON: ожидается {\"text\": \"...\"}"};
  const QJsonValue value = document.object().value("text");
  if (!value.isString() || value.toString().isEmpty()) return Refusal{"Нет текста фразы"};
  const QString text =
      withLineBreaksAndControlsCp1251Holds(value.toString().left(conversation::kPhraseLimit));
  const std::string utf8 = text.toUtf8().toStdString();
  // A character cp1251 lacks stands as "?" here, which is neither a marker nor a control.
  conversation::TypedPhrase phrase = conversation::takeTypedPhrase(base::utf8ToCp1251(utf8));
  if (!phrase.refusal.empty()) return Refusal{base::cp1251ToUtf8(phrase.refusal)};
  if (base::utf8ToCp1251Strict(utf8).badOffset)
    return Refusal{"Фраза с символом, которого нет в кодировке cp1251, не принята"};
  return Phrase{std::move(phrase.text)};
}

}  // namespace server
