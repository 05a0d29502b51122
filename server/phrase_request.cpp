#include "server/phrase_request.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "base/cp1251.h"

namespace server {

namespace {

bool isLineBreak(QChar c) {
  return c == u'\n' || c == u'\r' || c == QChar(0x85) || c == QChar(0x2028) || c == QChar(0x2029);
}

// What a person's typing cannot put into the input field: the knowledge base's own markers
// would be learned into a broken key line, control characters into a broken file.
std::optional<std::string> refusalOf(const QString& text) {
  for (const QChar c : text) {
    if (isLineBreak(c)) return "Фраза с переводом строки не принята";
    if (c.category() == QChar::Other_Control) return "Фраза с управляющим символом не принята";
  }
  for (const QChar c : text)
    if (QStringView(u"^_;@|").contains(c))
      return "Фраза со служебными символами (^ _ ; @ |) не принята";
  return std::nullopt;
}

}  // namespace

std::variant<Phrase, Refusal> readPhraseRequest(const QByteArray& body) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(body, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject())
    return Refusal{"Запрос не в формате JSON: ожидается {\"text\": \"...\"}"};
  const QJsonValue value = document.object().value("text");
  if (!value.isString() || value.toString().isEmpty()) return Refusal{"Нет текста фразы"};
  const QString text = value.toString().left(kPhraseLimit);
  if (auto reason = refusalOf(text)) return Refusal{*reason};
  base::StrictConversion converted = base::utf8ToCp1251Strict(text.toUtf8().toStdString());
  if (converted.badOffset)
    return Refusal{"Фраза с символом, которого нет в кодировке cp1251, не принята"};
  return Phrase{std::move(converted.text)};
}

}  // namespace server
