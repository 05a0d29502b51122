/*
 * Keeps each open conversation as an Entry in a map keyed by a random ID and answers each request
 * with a status and a JSON body. While a request's turn runs, inTurn sends the spoken lines into
 * turnLines, which are swapped out into the reply. Lines spoken outside a turn go to the attached
 * streams or wait in a short queue. finish() moves an ended entry into retired_, which the reaper
 * or the next request empties.
 */
#include "server/conversation_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <exception>
#include <random>
#include <variant>

#include "base/cp1251.h"
#include "server/phrase_request.h"

namespace server {

namespace {

// At most this many lines wait for a listener; a 17th line pushes the oldest one out.
constexpr std::size_t kUnsentKept = 16;

QString fromCp1251(const std::string& text) {
  return QString::fromStdString(base::cp1251ToUtf8(text));
}

QByteArray json(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

Reply error(int status, const std::string& utf8Reason) {
  return {status, json({{"error", QString::fromStdString(utf8Reason)}})};
}

// Failure messages are CP1251 and get converted, unlike the reasons given to error(), which are
// already UTF-8.
Reply failure(const std::exception& failed) {
  return {500, json({{"error", fromCp1251(failed.what())}})};
}

QJsonObject lineObject(const conversation::Line& line) {
  std::tm local{};
  localtime_r(&line.time, &local);
  char time[16];
  std::strftime(time, sizeof time, "%H:%M:%S", &local);
  return {{"who", line.who == conversation::Speaker::User ? "user" : "cpu"},
          {"text", fromCp1251(line.text)},
          {"time", time}};
}

}  // namespace

// recent holds the times of phrases for the rate limit; unsent holds lines waiting for a listener.
struct ConversationServer::Entry {
  Entry(toolkit::Clock& clock, base::RandomSource& random, engine::WordsCache& words, int idleMs)
      : talk(clock, random, &words), idle(clock, "idle end", idleMs, true) {}

  conversation::Conversation talk;
  toolkit::Timer idle;
  std::deque<std::time_t> recent;  // when the last phrases came, oldest first
  bool inTurn = false;
  QJsonArray turnLines;
  std::vector<EventStream*> streams;
  std::deque<QByteArray> unsent;
};

ConversationServer::ConversationServer(toolkit::Clock& clock, base::RandomSource& random,
                                       Rules rules)
    : clock_(clock), random_(random), rules_(rules), reaper_(clock, "reaper", 1, false) {
  // The reaper runs once: it disarms itself and then destroys every retired entry.
  reaper_.onTimer = [this] {
    reaper_.setEnabled(false);
    retired_.clear();
  };
}

ConversationServer::~ConversationServer() = default;

ConversationServer::Entry* ConversationServer::find(const std::string& id) {
  const auto found = open_.find(id);
  return found == open_.end() ? nullptr : found->second.get();
}

std::string ConversationServer::newId() {
  // Unguessable, so that one visitor cannot speak in or end another's conversation.
  static std::random_device device;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  do {
    id.clear();
    // Eight random words give four hex digits each, so an ID has 32 characters; an ID that
    // collides with an open one is drawn again.
    for (int i = 0; i < 8; ++i) {
      unsigned value = device();
      for (int j = 0; j < 4; ++j, value >>= 4) id += kHex[value & 15];
    }
  } while (open_.contains(id));
  return id;
}

Reply ConversationServer::create() {
  // Requests run outside any timer job, so retired entries can also be dropped at their start.
  retired_.clear();
  if (open_.size() >= rules_.conversations)
    return error(503, "Слишком много разговоров сразу; попробуйте позже");
  const std::string id = newId();
  auto entry = std::make_unique<Entry>(clock_, random_, words_, rules_.idleMs);
  Entry& e = *entry;
  // The lambda keeps a reference to the Entry, which stays in place because it lives behind the
  // unique_ptr that is moved into the map.
  e.talk.onLine = [this, &e](const conversation::Line& line) { spoken(e, line); };
  e.talk.setLearning(rules_.learning);
  // A failure to append the log leaves the conversation open; the next silence tries again.
  e.idle.onTimer = [this, id] { finish(id); };
  // The header and greeting lines are collected into turnLines for the reply instead of being
  // streamed.
  e.inTurn = true;
  try {
    e.talk.writeHeader();
    e.talk.greet();
  } catch (const std::exception& failed) {
    // The entry is destroyed here without being registered, so its ID never reaches the client.
    return failure(failed);
  }
  e.inTurn = false;
  QJsonArray lines;
  lines.swap(e.turnLines);
  open_.emplace(id, std::move(entry));
  return {201, json({{"id", QString::fromStdString(id)}, {"lines", lines}})};
}

Reply ConversationServer::say(const std::string& id, const QByteArray& body) {
  retired_.clear();
  Entry* entry = find(id);
  if (entry == nullptr) return error(404, "Нет такого разговора");
  // This check comes before parsing, so any body of 4097 bytes or more gives 413.
  if (static_cast<std::size_t>(body.size()) > kBodyLimit) return error(413, "Запрос больше 4 КБ");
  auto request = readPhraseRequest(body);
  if (const auto* refused = std::get_if<Refusal>(&request)) return error(400, refused->reason);
  // Only a body that parsed reaches overRate, and overRate records the phrase only when it passes.
  if (overRate(*entry)) return error(429, "Слишком много фраз подряд; подождите немного");

  entry->idle.setEnabled(false);  // arming anew restarts the silence's count
  entry->idle.setEnabled(true);
  entry->inTurn = true;
  try {
    entry->talk.say(std::move(std::get<Phrase>(request).text));
  } catch (const std::exception& failed) {
    // The lines of the failed turn are dropped, so they cannot appear in the next reply.
    entry->inTurn = false;
    entry->turnLines = {};
    return failure(failed);
  }
  entry->inTurn = false;
  QJsonArray lines;
  lines.swap(entry->turnLines);
  const bool ended = entry->talk.farewellGiven();
  if (ended) {
    try {
      // If the log fails to append after a farewell, the reply is 500 and the conversation stays
      // open for a later end.
      finish(id);
    } catch (const std::exception& failed) {
      return failure(failed);
    }
  }
  return {200, json({{"lines", lines}, {"ended", ended}})};
}

Reply ConversationServer::end(const std::string& id) {
  retired_.clear();
  if (find(id) == nullptr) return error(404, "Нет такого разговора");
  try {
    finish(id);
  } catch (const std::exception& failed) {
    return failure(failed);
  }
  return {204, {}};
}

Reply ConversationServer::listen(const std::string& id, EventStream& stream) {
  Entry* entry = find(id);
  if (entry == nullptr) return error(404, "Нет такого разговора");
  entry->streams.push_back(&stream);
  // Queued lines are pushed oldest first, and then the queue is emptied.
  for (const QByteArray& line : entry->unsent) stream.push(line);
  entry->unsent.clear();
  return {200, {}};
}

void ConversationServer::forget(const std::string& id, EventStream& stream) {
  if (Entry* entry = find(id)) std::erase(entry->streams, &stream);
}

std::vector<std::string> ConversationServer::endAll() {
  std::vector<std::string> failures;
  // finish() erases the ID on success; a failed ID is erased here, so the loop always ends.
  while (!open_.empty()) {
    const std::string id = open_.begin()->first;
    try {
      finish(id);
    } catch (const std::exception& failed) {
      failures.push_back(base::cp1251ToUtf8(failed.what()));
      open_.erase(id);
    }
  }
  retired_.clear();
  return failures;
}

void ConversationServer::spoken(Entry& entry, const conversation::Line& line) {
  // Lines spoken during create() or say() belong to that reply and are not streamed.
  if (entry.inTurn) {
    entry.turnLines.append(lineObject(line));
    return;
  }
  const QByteArray object = json(lineObject(line));
  if (entry.streams.empty()) {
    entry.unsent.push_back(object);
    if (entry.unsent.size() > kUnsentKept) entry.unsent.pop_front();
    return;
  }
  for (EventStream* stream : entry.streams) stream->push(object);
}

void ConversationServer::finish(const std::string& id) {
  Entry& entry = *open_.at(id);
  // The log is appended first: if it throws, nothing else has changed and the conversation stays
  // open.
  entry.talk.appendToLog();
  // Streams are closed only after the erase, so a close() that calls forget() finds no entry.
  const std::vector<EventStream*> streams = std::move(entry.streams);
  entry.streams.clear();
  // Kept until no job of its own timers can be running, then destroyed.
  retired_.push_back(std::move(open_.at(id)));
  open_.erase(id);
  // Arming the reaper destroys the entry on the next tick, unless a request drops it first.
  reaper_.setEnabled(true);
  for (EventStream* stream : streams) stream->close();
}

bool ConversationServer::overRate(Entry& entry) {
  if (!rules_.rateLimit) return false;
  const std::time_t now = clock_.now();
  // For example, at now 100 the times at 90 or earlier drop out; if 20 remain, the phrase is
  // refused and not recorded.
  while (!entry.recent.empty() && entry.recent.front() <= now - kRateWindowSeconds)
    entry.recent.pop_front();
  if (entry.recent.size() >= static_cast<std::size_t>(kPhrasesPerWindow)) return true;
  entry.recent.push_back(now);
  return false;
}

}  // namespace server
