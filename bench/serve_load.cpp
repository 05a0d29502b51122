// The conversation server under load, beside Qt HttpServer's own bare cost measured in the same
// run. Two modes:
//
//   serve_load --empty-handler
//       a bare QHttpServer whose phrase route answers a fixed line at once: the cost of one
//       request through the library and nothing else. Prints its port.
//   serve_load BOLTOMIR_PORT EMPTY_PORT SERVER_PID LOG_DAT WORDS_DAT [CONVERSATIONS [TURNS]]
//       the load: CONVERSATIONS (200) conversations open at once on the server, each speaking
//       TURNS (20) phrases one after another, every other one a key of the delivered knowledge
//       base (a hit) and the others new phrases the server learns; then every conversation is
//       ended. The same number of requests, from the same number of clients at once, goes to the
//       empty handler. Reports errors, throughput, p50/p99 of a hit turn and of the empty
//       request, their ratios, the server's memory per open conversation, and checks that
//       Log.dat holds every user line the server reported, as many times as it was said.
//       Exits 1 on any error or mismatch.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/text_buffer.h"

namespace {

int emptyHandler(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QHttpServer http;
  const QByteArray line = R"({"ended":false,"lines":[]})";
  http.route("/api/conversations/<arg>/phrases", QHttpServerRequest::Method::Post,
             [&line](const QString&) {
               return QHttpServerResponse(QByteArrayLiteral("application/json"), line);
             });
  const quint16 port = http.listen(QHostAddress::LocalHost, 0);
  std::printf("%u\n", port);
  std::fflush(stdout);
  return application.exec();
}

long residentKb(long pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> value;
      return value;
    }
    status.ignore(1 << 16, '\n');
  }
  return 0;
}

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[index];
}

// Digits as letters, so that a phrase number stays a word the normaliser keeps.
std::string spelled(int number) {
  static const char* const kLetters[] = {"а", "б", "в", "г", "д", "е", "ж", "з", "и", "к"};
  std::string word;
  do {
    word = kLetters[number % 10] + word;
    number /= 10;
  } while (number > 0);
  return word;
}

// The keys of the delivered Words.Dat's main lines (no branch lines), as phrases in UTF-8.
std::vector<std::string> hitPhrases(const std::string& wordsPath) {
  const base::TextBuffer words = base::readTextFile(wordsPath);
  std::vector<std::string> phrases;
  for (const auto& line : words.lines()) {
    const std::string text(line);
    const auto caret = text.find('^');
    if (text.empty() || text[0] == '_' || caret == std::string::npos || caret < 6) continue;
    // A farewell would end the conversation before its turns are done.
    if (text.find('@', caret) != std::string::npos) continue;
    phrases.push_back(base::cp1251ToUtf8(text.substr(0, caret)));
  }
  return phrases;
}

/// Sends requests from many clients at once and keeps their times.
class Load {
 public:
  explicit Load(int clients) {
    // One manager takes six connections to a host at once; enough managers for every client.
    for (int i = 0; i < (clients + 5) / 6; ++i)
      managers_.push_back(std::make_unique<QNetworkAccessManager>());
  }

  using Done = std::function<void(int status, const QByteArray& body, double ms)>;
  void send(int client, const QByteArray& method, const QString& url, const QByteArray& body,
            Done done) {
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    QNetworkReply* reply = managers_[client / 6]->sendCustomRequest(request, method, body);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, timer, done] {
      const double ms = static_cast<double>(timer->nsecsElapsed()) / 1e6;
      const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
      done(status, reply->readAll(), ms);
      reply->deleteLater();
    });
  }

 private:
  std::vector<std::unique_ptr<QNetworkAccessManager>> managers_;
};

struct Results {
  int errors = 0;
  std::vector<double> hitMs;
  std::vector<double> emptyMs;
  double turnSeconds = 0;
  double emptySeconds = 0;
  long rssBeforeKb = 0;
  long rssFirstRoundKb = 0;  // the first round of conversations and the clients' connections
  long rssOpenKb = 0;        // and the second round
  long rssAfterTurnsKb = 0;
  std::map<std::string, int> userLines;  // as the server reported them, UTF-8
};

class Run {
 public:
  Run(QString server, QString empty, long pid, int conversations, int turns,
      std::vector<std::string> hits)
      : server_(std::move(server)),
        empty_(std::move(empty)),
        pid_(pid),
        conversations_(conversations),
        turns_(turns),
        hits_(std::move(hits)),
        load_(conversations) {}

  Results& results() { return results_; }

  // The conversations are opened twice over: the first round opens the clients' connections
  // as well, the second only conversations, so the memory the second adds is theirs alone. The
  // turns go to the first round's conversations.
  void start() {
    results_.rssBeforeKb = residentKb(pid_);
    ids_.assign(conversations_ * 2, {});
    for (int c = 0; c < conversations_; ++c) create(c);
  }

 private:
  QByteArray phrase(int conversation, int turn) const {
    std::string text;
    if (turn % 2 == 0)
      text = hits_[(static_cast<std::size_t>(conversation) * 7 + turn / 2) % hits_.size()];
    else
      text = "квазар " + spelled(conversation) + " летит " + spelled(turn);
    return QJsonDocument(QJsonObject{{"text", QString::fromStdString(text)}}).toJson();
  }

  void fail(const char* what, int status, const QByteArray& body) {
    ++results_.errors;
    std::fprintf(stderr, "error: %s: %d %s\n", what, status, body.constData());
  }

  void create(int slot) {
    load_.send(slot % conversations_, "POST", server_ + "api/conversations", {},
               [this, slot](int status, const QByteArray& body, double) {
                 if (status != 201) fail("create", status, body);
                 ids_[slot] = QJsonDocument::fromJson(body).object()["id"].toString();
                 ++created_;
                 if (created_ == conversations_) {
                   results_.rssFirstRoundKb = residentKb(pid_);
                   for (int c = 0; c < conversations_; ++c) create(conversations_ + c);
                 } else if (created_ == 2 * conversations_) {
                   results_.rssOpenKb = residentKb(pid_);
                   clock_.start();
                   for (int c = 0; c < conversations_; ++c) turn(c, 0);
                 }
               });
  }

  void turn(int c, int t) {
    if (t == turns_) {
      if (++talked_ == conversations_) turnsDone();
      return;
    }
    const QString url = server_ + "api/conversations/" + ids_[c] + "/phrases";
    load_.send(
        c, "POST", url, phrase(c, t), [this, c, t](int status, const QByteArray& body, double ms) {
          if (status != 200) {
            fail("phrase", status, body);
          } else {
            const QJsonArray lines = QJsonDocument::fromJson(body).object()["lines"].toArray();
            ++results_.userLines[lines[0].toObject()["text"].toString().toStdString()];
            if (t % 2 == 0) results_.hitMs.push_back(ms);
          }
          turn(c, t + 1);
        });
  }

  void turnsDone() {
    results_.turnSeconds = static_cast<double>(clock_.nsecsElapsed()) / 1e9;
    results_.rssAfterTurnsKb = residentKb(pid_);
    clock_.start();
    for (int c = 0; c < conversations_; ++c) emptyTurn(c, 0);
  }

  void emptyTurn(int c, int t) {
    if (t == turns_) {
      if (++emptied_ == conversations_) emptyDone();
      return;
    }
    load_.send(c, "POST", empty_ + "api/conversations/x/phrases", phrase(c, t),
               [this, c, t](int status, const QByteArray& body, double ms) {
                 if (status != 200) fail("empty", status, body);
                 results_.emptyMs.push_back(ms);
                 emptyTurn(c, t + 1);
               });
  }

  void emptyDone() {
    results_.emptySeconds = static_cast<double>(clock_.nsecsElapsed()) / 1e9;
    for (int slot = 0; slot < 2 * conversations_; ++slot)
      load_.send(slot % conversations_, "DELETE", server_ + "api/conversations/" + ids_[slot], {},
                 [this](int status, const QByteArray& body, double) {
                   if (status != 204) fail("end", status, body);
                   if (++ended_ == 2 * conversations_) QCoreApplication::quit();
                 });
  }

  QString server_, empty_;
  long pid_;
  int conversations_, turns_;
  std::vector<std::string> hits_;
  Load load_;
  Results results_;
  std::vector<QString> ids_;
  QElapsedTimer clock_;
  int created_ = 0, talked_ = 0, emptied_ = 0, ended_ = 0;
};

// Every "USER:" line of Log.dat, counted by text (UTF-8).
std::map<std::string, int> loggedUserLines(const std::string& logPath) {
  const base::TextBuffer log = base::readTextFile(logPath);
  std::map<std::string, int> counted;
  const std::string marker = "] USER:     ";
  for (const auto& line : log.lines()) {
    const std::string text(line);
    const auto at = text.find(marker);
    if (at != std::string::npos) ++counted[base::cp1251ToUtf8(text.substr(at + marker.size()))];
  }
  return counted;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--empty-handler") return emptyHandler(argc, argv);
  if (argc < 6) {
    std::fprintf(stderr,
                 "usage: serve_load --empty-handler\n"
                 "       serve_load PORT EMPTY_PORT SERVER_PID LOG_DAT WORDS_DAT "
                 "[CONVERSATIONS [TURNS]]\n");
    return 2;
  }
  QCoreApplication application(argc, argv);
  const QString server = QString("http://127.0.0.1:%1/").arg(argv[1]);
  const QString empty = QString("http://127.0.0.1:%1/").arg(argv[2]);
  const long pid = std::stol(argv[3]);
  const std::string logPath = argv[4];
  const int conversations = argc > 6 ? std::stoi(argv[6]) : 200;
  const int turns = argc > 7 ? std::stoi(argv[7]) : 20;
  const auto hits = hitPhrases(argv[5]);

  Run run(server, empty, pid, conversations, turns, hits);
  run.start();
  application.exec();
  Results& r = run.results();

  // The server appends the records when the conversations end; Log.dat is read afterwards.
  const auto logged = loggedUserLines(logPath);
  int mismatches = 0;
  for (const auto& [text, count] : r.userLines)
    if (logged.count(text) == 0 || logged.at(text) != count) ++mismatches;
  int loggedTotal = 0;
  for (const auto& [text, count] : logged) loggedTotal += count;

  const int requests = conversations * turns;
  const double turnRate = requests / r.turnSeconds;
  const double emptyRate = requests / r.emptySeconds;
  const double hitP50 = percentile(r.hitMs, 0.50), hitP99 = percentile(r.hitMs, 0.99);
  const double emptyP50 = percentile(r.emptyMs, 0.50), emptyP99 = percentile(r.emptyMs, 0.99);
  std::printf("conversations open at once  %d, %d turns each (half hits, half learned)\n",
              conversations, turns);
  std::printf("errors                      %d\n", r.errors);
  std::printf("user lines in Log.dat       %d of %d, %d texts counted wrong\n", loggedTotal,
              requests, mismatches);
  std::printf(
      "throughput                  %.0f turns/s; empty handler %.0f requests/s; "
      "ratio %.2f\n",
      turnRate, emptyRate, emptyRate / turnRate);
  std::printf(
      "hit turn p50 / p99          %.2f / %.2f ms; empty handler %.2f / %.2f ms; "
      "ratios %.1f / %.1f\n",
      hitP50, hitP99, emptyP50, emptyP99, hitP50 / emptyP50, hitP99 / emptyP99);
  std::printf(
      "server memory               %ld kB before; %ld kB with %d open and the clients' "
      "connections; %ld kB with %d more: %.1f kB per open conversation\n",
      r.rssBeforeKb, r.rssFirstRoundKb, conversations, r.rssOpenKb, conversations,
      static_cast<double>(r.rssOpenKb - r.rssFirstRoundKb) / conversations);
  std::printf(
      "                            %ld kB after the turns (the Words.Dat cache, the logs)\n",
      r.rssAfterTurnsKb);
  return r.errors == 0 && mismatches == 0 && loggedTotal == requests ? 0 : 1;
}
