#pragma once
// The conversation server on HTTP, with Qt HttpServer: the routes of the web page and its JSON
// API, each handing the request to ConversationServer as plain data, and the event stream kept
// open on the request's responder. Everything runs on the thread of the event loop, as the
// clock's ticks do, so no conversation is ever touched by two threads.
//
//   GET    /                                  the chat page (text/html, UTF-8)
//   POST   /api/conversations                 create
//   POST   /api/conversations/ID/phrases      say (a body over 4 KB: 413 before it is looked at)
//   GET    /api/conversations/ID/events       text/event-stream, one "data: {line}" per line; an
//                                             "end" event when the conversation ends
//   DELETE /api/conversations/ID              end
// Any other request gets 404 with a JSON error.
#include <QByteArray>
#include <QHostAddress>
#include <QHttpServer>
#include <functional>
#include <memory>
#include <vector>

#include "server/conversation_server.h"

namespace server {

class HttpFront {
 public:
  HttpFront(ConversationServer& conversations, QByteArray page);
  ~HttpFront();
  HttpFront(const HttpFront&) = delete;
  HttpFront& operator=(const HttpFront&) = delete;

  /// Listens on `address`:`port` (0: any free port). Returns the port, or 0 on failure.
  quint16 listen(const QHostAddress& address, quint16 port);

  /// Runs after each request was handled: a turn may have armed a timer, so a quiet clock must
  /// tick again at once, as the window's clock does after a key press.
  std::function<void()> afterRequest;

 private:
  class Stream;
  void openStream(const QString& id, QHttpServerResponder&& responder);
  QHttpServerResponse answer(const Reply& reply);

  ConversationServer& conversations_;
  QByteArray page_;
  QHttpServer http_;
  std::vector<std::unique_ptr<Stream>> streams_;
};

}  // namespace server
