/*
 * Serves the chat page and the JSON API on Qt's HTTP server, turning each API call into a
 * ConversationServer call and its Reply into a response. The create, say and end routes pass
 * through answer(), which runs afterRequest first; the page and the 404 handler do not. An event
 * stream is a Stream owned by streams_, registered with the conversation by listen() and
 * unregistered by forget() when its socket disconnects or the front is destroyed. Removal from
 * streams_ waits for the event loop, since a disconnect may fire inside the stream's own close().
 */
#include "server/http_front.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

namespace server {

namespace {

using Method = QHttpServerRequest::Method;
using StatusCode = QHttpServerResponder::StatusCode;

// The status number is cast straight to Qt's code, so 404 becomes NotFound; an empty body gives a
// status-only response with no content type.
QHttpServerResponse toResponse(const Reply& reply) {
  const auto status = static_cast<StatusCode>(reply.status);
  if (reply.body.isEmpty()) return QHttpServerResponse(status);
  return QHttpServerResponse(QByteArrayLiteral("application/json"), reply.body, status);
}

QHttpServerResponse tooLarge() { return toResponse({413, R"({"error":"Запрос больше 4 КБ"})"}); }

}  // namespace

/// One open event stream: the responder of its request, written to as lines come. It ends when
/// the client goes (the socket disconnects) or the conversation ends (the socket is closed).
class HttpFront::Stream final : public EventStream {
 public:
  Stream(std::string id, QHttpServerResponder&& responder)
      : id(std::move(id)), responder_(std::move(responder)), socket_(responder_.socket()) {}

  // Each line becomes one server-sent event: {"a":1} goes out as "data: {"a":1}" and a blank line;
  // once the socket object is gone the line is dropped.
  void push(const QByteArray& line) override {
    if (socket_) responder_.writeBody("data: " + line + "\n\n");
  }
  void close() override {
    if (!socket_) return;
    responder_.writeBody("event: end\ndata: {}\n\n");
    socket_->disconnectFromHost();
  }
  QTcpSocket* socket() const { return socket_; }

  const std::string id;

 private:
  QHttpServerResponder responder_;
  // Becomes null when the socket is destroyed, which is how push and close notice a client that
  // left.
  QPointer<QTcpSocket> socket_;
};

HttpFront::HttpFront(ConversationServer& conversations, QByteArray page)
    : conversations_(conversations), page_(std::move(page)) {
  http_.route("/", Method::Get, [this] {
    return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"), page_);
  });
  http_.route("/api/conversations", Method::Post, [this](const QHttpServerRequest& request) {
    // Create reads no body, yet a body over kBodyLimit still gets 413 here.
    if (request.body().size() > static_cast<qsizetype>(kBodyLimit)) return tooLarge();
    return answer(conversations_.create());
  });
  http_.route("/api/conversations/<arg>/phrases", Method::Post,
              [this](const QString& id, const QHttpServerRequest& request) {
                // say() refuses a body over the limit before it reads it.
                return answer(conversations_.say(id.toStdString(), request.body()));
              });
  http_.route("/api/conversations/<arg>", Method::Delete,
              [this](const QString& id) { return answer(conversations_.end(id.toStdString())); });
  http_.route("/api/conversations/<arg>/events", Method::Get,
              [this](const QString& id, const QHttpServerRequest&,
                     QHttpServerResponder&& responder) { openStream(id, std::move(responder)); });
  http_.setMissingHandler([](const QHttpServerRequest&, QHttpServerResponder&& responder) {
    responder.write(QByteArray(R"({"error":"Нет такого адреса"})"), "application/json",
                    StatusCode::NotFound);
  });
}

HttpFront::~HttpFront() {
  // Open streams are unregistered first, so the conversation server keeps no reference to a Stream
  // destroyed with streams_.
  for (const auto& stream : streams_) conversations_.forget(stream->id, *stream);
}

quint16 HttpFront::listen(const QHostAddress& address, quint16 port) {
  return http_.listen(address, port);
}

QHttpServerResponse HttpFront::answer(const Reply& reply) {
  if (afterRequest) afterRequest();
  return toResponse(reply);
}

void HttpFront::openStream(const QString& id, QHttpServerResponder&& responder) {
  const std::string key = id.toStdString();
  // An unknown conversation gets an ordinary JSON 404, and no stream is opened.
  if (!conversations_.contains(key)) {
    responder.write(QByteArray(R"({"error":"Нет такого разговора"})"), "application/json",
                    StatusCode::NotFound);
    return;
  }
  // No length: the stream lasts until the conversation or the client ends it.
  responder.writeStatusLine(StatusCode::Ok);
  responder.writeHeaders({{"Content-Type", "text/event-stream; charset=utf-8"},
                          {"Cache-Control", "no-cache"},
                          {"Connection", "close"}});
  auto stream = std::make_unique<Stream>(key, std::move(responder));
  Stream* s = stream.get();
  // Without a socket the Stream is destroyed on return and never registered.
  if (s->socket() == nullptr) return;
  streams_.push_back(std::move(stream));
  // The server is the context object, so the connection goes when the server does.
  QObject::connect(s->socket(), &QTcpSocket::disconnected, &http_, [this, s] {
    conversations_.forget(s->id, *s);
    // Not destroyed here: this may run inside the stream's own close().
    QTimer::singleShot(0, &http_, [this, s] {
      // Erasing destroys the Stream; `s` stays valid only until this runs.
      std::erase_if(streams_, [s](const auto& kept) { return kept.get() == s; });
    });
  });
  // Registered last, once the disconnect hook is in place.
  conversations_.listen(key, *s);
}

}  // namespace server
