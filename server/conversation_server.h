#pragma once
// Many conversations on one knowledge base, each one conversation::Conversation with its own
// state and timers on one shared clock, behind the requests of the web page taken as plain data
// (an ID, a body) and answered as plain data (a status and a JSON body, UTF-8). No HTTP here: the
// routes are the front end's (server/http_front.h).
//
//   create()            201 {"id": ID, "lines": [...]}: header written, greeting (if drawn);
//                       503 when `Rules::conversations` are open.
//   say(ID, body)       200 {"lines": [...], "ended": false}: one turn, the user's line as
//                       normalised and the bot's reply; a farewell gives "ended": true, appends
//                       the log to Log.dat and forgets the ID. 400 for a refused body (see
//                       phrase_request.h), 413 for a body over 4 KB, 404 for an unknown ID, 429
//                       for more than 20 phrases within 10 s (unless `Rules::rateLimit` is off).
//   end(ID)             204: the log appended to Log.dat, as "В&ыход" does; 404 when unknown.
//   listen(ID, stream)  the bot's own lines (idle, delayed and follow-up remarks) as they come;
//                       lines spoken while no stream listened are kept (the last few) and
//                       pushed when one attaches.
// A line is {"who": "user"|"cpu", "text": "...", "time": "HH:MM:SS"}; an error is
// {"error": "reason"}. A request that is refused changes nothing. A conversation that receives
// no phrase for `Rules::idleMs` (30 minutes) on the clock ends itself, its log appended. A turn
// or a file failing gives 500 with the failure's message; a conversation whose log cannot be
// appended stays open, so that a later end or the server's own end tries again.
#include <QByteArray>
#include <cstddef>
#include <ctime>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/random_source.h"
#include "conversation/conversation.h"
#include "engine/words_file.h"
#include "toolkit/timer.h"

namespace server {

/// What the server allows and does.
struct Rules {
  std::size_t conversations = 1000;  // open at once
  bool rateLimit = true;             // at most 20 phrases within 10 s per conversation
  int idleMs = 30 * 60 * 1000;       // a conversation without a phrase this long ends itself
  bool learning = true;              // off: unanswered phrases teach the knowledge base nothing
};

struct Reply {
  int status = 200;
  QByteArray body;  // JSON; empty for 204
};

/// Where a conversation's own lines go: the front end's event stream.
class EventStream {
 public:
  virtual ~EventStream() = default;
  /// One line object, JSON.
  virtual void push(const QByteArray& line) = 0;
  /// The conversation has ended: no line will follow.
  virtual void close() = 0;
};

inline constexpr std::size_t kBodyLimit = 4096;
inline constexpr int kPhrasesPerWindow = 20;
inline constexpr int kRateWindowSeconds = 10;

class ConversationServer {
 public:
  ConversationServer(toolkit::Clock& clock, base::RandomSource& random, Rules rules = {});
  ~ConversationServer();
  ConversationServer(const ConversationServer&) = delete;
  ConversationServer& operator=(const ConversationServer&) = delete;

  Reply create();
  Reply say(const std::string& id, const QByteArray& body);
  Reply end(const std::string& id);
  /// 404 when the ID is unknown; else 200 (no body) and `stream` receives the lines from now on,
  /// until forget() or the conversation's end.
  Reply listen(const std::string& id, EventStream& stream);
  void forget(const std::string& id, EventStream& stream);
  /// Appends every open conversation's log to Log.dat (the server's end) and forgets them all.
  /// Returns the failures' messages; each failed conversation is forgotten too.
  std::vector<std::string> endAll();

  std::size_t openCount() const { return open_.size(); }
  bool contains(const std::string& id) const { return open_.contains(id); }
  /// The Words.Dat lines all conversations share.
  engine::WordsCache& wordsCache() { return words_; }

 private:
  struct Entry;
  Entry* find(const std::string& id);
  std::string newId();
  void spoken(Entry& entry, const conversation::Line& line);
  /// Appends the log and forgets the conversation; throws when the log cannot be appended (the
  /// conversation then stays).
  void finish(const std::string& id);
  bool overRate(Entry& entry);

  toolkit::Clock& clock_;
  base::RandomSource& random_;
  Rules rules_;
  engine::WordsCache words_;
  // Conversations ended by their own idle timer are destroyed at the next tick, not inside the
  // job of the timer they own. Made first, so it runs before any conversation's timers.
  toolkit::Timer reaper_;
  std::vector<std::unique_ptr<Entry>> retired_;
  std::map<std::string, std::unique_ptr<Entry>> open_;
};

}  // namespace server
