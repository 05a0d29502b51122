// The conversation server's requests as plain data on the fake clock: creating, speaking,
// ending, every bad request, the limits, the remarks pushed to the event stream, the idle end
// and the server's own end, with many conversations at once.
#include "server/conversation_server.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/cp1251_literals.h"
#include "tests/support/scripted_random.h"
#include "tests/support/small_knowledge_base.h"
#include "tests/support/toolkit_fakes.h"
#include "tests/support/working_folder.h"
#include "toolkit/timer.h"

namespace {

using Lines = std::vector<std::string>;
using server::Reply;

// Every draw gives the highest value of its range: no greeting, the idle remark after 120 counts
// of silence, picks take a file's last line.
class HighestRandom final : public base::RandomSource {
 public:
  // Does nothing because this source keeps no state, so every draw already gives the same answer.
  void reseed() override {}
  // The lower bound is ignored: a draw in 90..120 gives 120, and a pick among n lines gives the
  // top of the range it is asked for.
  int uniform(int, int hi) override { return hi; }
};

// Keeps each pushed line in push order as a std::string, and whether close was called, so a test
// can inspect them after the server has acted.
class RecordingStream final : public server::EventStream {
 public:
  void push(const QByteArray& line) override { lines.push_back(line.toStdString()); }
  void close() override { closed = true; }
  std::vector<std::string> lines;
  bool closed = false;
};

// A body that is not a JSON object, such as the empty body of a 204, gives an empty QJsonObject,
// so its lookups read as empty strings and false.
QJsonObject object(const Reply& reply) { return QJsonDocument::fromJson(reply.body).object(); }

// QString::fromStdString reads the bytes as UTF-8, so the Cyrillic literals of these tests reach
// the server as proper Unicode text in the JSON body.
QByteArray phrase(const std::string& utf8) {
  return QJsonDocument(QJsonObject{{"text", QString::fromStdString(utf8)}}).toJson();
}

// "who: text" for each line of a reply.
Lines spoken(const QJsonArray& lines) {
  Lines result;
  for (const auto& line : lines) {
    const QJsonObject o = line.toObject();
    // A line missing "who" or "text" contributes an empty string, so it still appears, for example
    // as ": Привет.", rather than being dropped.
    result.push_back(o["who"].toString().toStdString() + ": " + o["text"].toString().toStdString());
  }
  return result;
}
// A reply without a "lines" array, such as an error reply, gives an empty list.
Lines spoken(const Reply& reply) { return spoken(object(reply)["lines"].toArray()); }

// The base fixture provides write, read and folder_, which act on the knowledge base files in the
// test's working folder; every server built here reads and writes those same files.
class ConversationServerTest : public testing_support::SmallKnowledgeBaseTest {
 protected:
  ConversationServerTest() {
    write("Log.dat", {});  // no past dialogue: what a test reads there is its own
    // lowest_ is set up once here so that every test passing it to a server starts from the same
    // source of draws.
    lowest_.fallBackToLowest();
  }
  // Checks for 201 but still returns the "id" field; after a failed create that field is absent
  // and the returned ID is empty.
  std::string create(server::ConversationServer& server) {
    const Reply reply = server.create();
    EXPECT_EQ(reply.status, 201);
    return object(reply)["id"].toString().toStdString();
  }
  // How many records Log.dat holds, each checked whole: start, lines, end, in order.
  std::size_t wholeRecords() const {
    const Lines log = read("Log.dat");
    std::size_t records = 0;
    bool open = false;
    // Only the start and end lines are examined; the lines between them are not counted, and only
    // an end line completes a record.
    for (const std::string& line : log) {
      if (line.starts_with("Начало диалога: ")) {
        EXPECT_FALSE(open) << "a record begins inside another";
        open = true;
      } else if (line.starts_with("Конец диалога: ")) {
        EXPECT_TRUE(open) << "a record ends that did not begin";
        open = false;
        ++records;
      }
    }
    // A start line with no end line by the end of the file means a record was left cut off.
    EXPECT_FALSE(open);
    return records;
  }

  testing_support::RecordingErrorBox box_;
  // errors_ is built from box_ and clock_ from errors_, so these members must stay declared in
  // this order, because members are constructed in declaration order.
  toolkit::ErrorDispatch errors_{box_, testing_support::cp("Болтомир")};
  toolkit::FakeClock clock_{errors_};
  testing_support::ScriptedRandom lowest_;
  HighestRandom highest_;
};

TEST_F(ConversationServerTest, ANewConversationBringsItsIdAndTheGreeting) {
  server::ConversationServer server(clock_, lowest_);
  const Reply reply = server.create();
  ASSERT_EQ(reply.status, 201);
  const QJsonObject body = object(reply);
  // The ID is 32 lowercase hex digits, and the greeting's time is written as HH:MM:SS.
  EXPECT_TRUE(std::regex_match(body["id"].toString().toStdString(), std::regex("[0-9a-f]{32}")));
  EXPECT_EQ(spoken(reply), (Lines{"cpu: Добрый день!"}));
  const QString time = body["lines"].toArray()[0].toObject()["time"].toString();
  EXPECT_TRUE(std::regex_match(time.toStdString(), std::regex("\\d\\d:\\d\\d:\\d\\d")));
  EXPECT_NE(create(server), body["id"].toString().toStdString()) << "each has its own ID";
}

TEST_F(ConversationServerTest, APhraseGivesTheUsersLineAsNormalisedAndTheReply) {
  server::ConversationServer server(clock_, lowest_);
  const std::string id = create(server);
  const Reply reply = server.say(id, phrase("привет"));
  ASSERT_EQ(reply.status, 200) << reply.body.toStdString();
  EXPECT_EQ(spoken(reply), (Lines{"user: Привет.", "cpu: Здравствуй!"}));
  EXPECT_FALSE(object(reply)["ended"].toBool());
}

TEST_F(ConversationServerTest, AFarewellEndsTheConversationAndAppendsItsRecord) {
  server::ConversationServer server(clock_, lowest_);
  const std::string id = create(server);
  RecordingStream stream;
  // The stream is attached before the farewell so the test can see the farewell close it.
  server.listen(id, stream);
  const Reply reply = server.say(id, phrase("пока"));
  ASSERT_EQ(reply.status, 200);
  EXPECT_TRUE(object(reply)["ended"].toBool());
  EXPECT_EQ(spoken(reply), (Lines{"user: Пока.", "cpu: До встречи!"}));
  EXPECT_TRUE(stream.closed);
  EXPECT_EQ(wholeRecords(), 1u);
  const Lines log = read("Log.dat");
  EXPECT_NE(std::find_if(log.begin(), log.end(),
                         [](const std::string& l) { return l.ends_with("CPU:     До встречи!"); }),
            log.end());
  // Once a conversation has ended, its ID is no longer known, so the same ID gives 404.
  EXPECT_EQ(server.say(id, phrase("привет")).status, 404) << "the ID is forgotten";
  EXPECT_EQ(server.openCount(), 0u);
}

TEST_F(ConversationServerTest, EndingAppendsTheRecordAsTheExitCommandDoes) {
  server::ConversationServer server(clock_, lowest_);
  const std::string id = create(server);
  server.say(id, phrase("привет"));
  const Reply reply = server.end(id);
  EXPECT_EQ(reply.status, 204);
  EXPECT_TRUE(reply.body.isEmpty());
  const Lines log = read("Log.dat");
  // The record is 11 lines: index 0 is blank, index 1 is a rule of 53 '=', index 5 is the
  // greeting, index 6 is the user's line, and index 9 is the end line.
  ASSERT_EQ(log.size(), 1 + 4 + 3 + 3u) << testing::PrintToString(log);
  EXPECT_EQ(log[0], "");
  EXPECT_EQ(log[1], std::string(53, '='));
  EXPECT_TRUE(log[5].ends_with("CPU:     Добрый день!"));
  EXPECT_TRUE(log[6].ends_with("USER:     Привет."));
  EXPECT_TRUE(log[9].starts_with("Конец диалога: "));
  // The first end already removed the conversation, so a second end on the same ID is 404.
  EXPECT_EQ(server.end(id).status, 404);
}

// One refused request: why labels the case in the trace, status is the HTTP code expected, and
// reason must occur somewhere in the reply's "error" text.
struct BadRequest {
  const char* why;
  QByteArray body;
  int status;
  std::string reason;  // a part of the error's text
};

TEST_F(ConversationServerTest, ABadRequestIsRefusedWithItsReasonAndChangesNothing) {
  const BadRequest cases[] = {
      {.why = "malformed JSON", .body = "{\"text\": ", .status = 400, .reason = "JSON"},
      {.why = "JSON but no object", .body = "[\"привет\"]", .status = 400, .reason = "JSON"},
      {.why = "no text", .body = "{}", .status = 400, .reason = "Нет текста"},
      {.why = "an empty text", .body = "{\"text\": \"\"}", .status = 400, .reason = "Нет текста"},
      {.why = "a text that is a number",
       .body = "{\"text\": 5}",
       .status = 400,
       .reason = "Нет текста"},
      {.why = "a marker", .body = phrase("при;вет"), .status = 400, .reason = "служебными"},
      {.why = "another marker", .body = phrase("привет@"), .status = 400, .reason = "служебными"},
      {.why = "a line break", .body = phrase("при\nвет"), .status = 400, .reason = "перевод"},
      {.why = "a CR", .body = phrase("при\rвет"), .status = 400, .reason = "перевод"},
      {.why = "the Unicode line separator",
       .body = phrase("при\u2028вет"),
       .status = 400,
       .reason = "перевод"},
      {.why = "a control character",
       .body = phrase("при\aвет"),
       .status = 400,
       .reason = "управляющим"},
      {.why = "a tab", .body = phrase("при\tвет"), .status = 400, .reason = "управляющим"},
      {.why = "a C1 control character",
       .body = phrase("при\u0098вет"),
       .status = 400,
       .reason = "управляющим"},
      {.why = "a character cp1251 lacks",
       .body = phrase("привет ☃"),
       .status = 400,
       .reason = "cp1251"},
      {.why = "a body over 4 KB",
       .body = phrase(std::string(5000, 'a')),
       .status = 413,
       .reason = "4 КБ"},
  };
  // Every case is sent to the same open conversation, so a refused request must also leave that
  // conversation usable for the next row.
  server::ConversationServer server(clock_, lowest_);
  const std::string id = create(server);
  // Words.Dat is read before any request so it can be compared afterwards; a refused phrase must
  // not be learned.
  const Lines words = read("Words.Dat");
  for (const auto& row : cases) {
    SCOPED_TRACE(row.why);
    const Reply reply = server.say(id, row.body);
    EXPECT_EQ(reply.status, row.status);
    const std::string error = object(reply)["error"].toString().toStdString();
    EXPECT_NE(error.find(row.reason), std::string::npos) << error;
  }
  EXPECT_EQ(read("Words.Dat"), words) << "nothing learned";
  server.end(id);
  // Ending the conversation writes its record to the log; finding no USER: line there shows that
  // no refused phrase was logged.
  for (const std::string& line : read("Log.dat"))
    EXPECT_EQ(line.find("USER:"), std::string::npos) << "no user line logged: " << line;
}

TEST_F(ConversationServerTest, ATextOverTheInputFieldsLimitIsCutAsTheFieldCutsIt) {
  server::ConversationServer server(clock_, lowest_);
  const std::string id = create(server);
  // The 300-character text keeps only its first 255 characters, so the ';' at position 301 is cut
  // off before the marker check and the request is accepted.
  const Reply reply = server.say(id, phrase(std::string(300, 'a') + ";"));
  ASSERT_EQ(reply.status, 200) << "the marker lies beyond the field's 255 characters";
  EXPECT_EQ(spoken(reply)[0], "user: " + std::string(255, 'a') + ".");
}

TEST_F(ConversationServerTest, AnUnknownIdIsNotFound) {
  server::ConversationServer server(clock_, lowest_);
  create(server);
  RecordingStream stream;
  // The same unknown ID is refused by say, end and listen alike.
  EXPECT_EQ(server.say("0123", phrase("привет")).status, 404);
  EXPECT_EQ(server.end("0123").status, 404);
  EXPECT_EQ(server.listen("0123", stream).status, 404);
  EXPECT_EQ(object(server.end("0123"))["error"].toString().toStdString(), "Нет такого разговора");
}

TEST_F(ConversationServerTest, MoreConversationsThanTheLimitAreRefusedUntilOneEnds) {
  // With a limit of two open conversations, the third create is refused with 503, and ending one
  // frees a place for the next.
  server::ConversationServer server(clock_, lowest_, {.conversations = 2});
  const std::string first = create(server);
  create(server);
  EXPECT_EQ(server.create().status, 503);
  server.end(first);
  EXPECT_EQ(server.create().status, 201);
}

TEST_F(ConversationServerTest, MoreThanTwentyPhrasesWithinTenSecondsAreTooMany) {
  // The clock moves: the idle count's draws need a random source that gives 90..120.
  server::ConversationServer server(clock_, highest_);
  const std::string id = create(server);
  // The first 20 phrases are accepted and the 21st gives 429; after advancing 10,000 ms the count
  // has passed and a phrase is accepted again.
  for (int i = 0; i < 20; ++i) ASSERT_EQ(server.say(id, phrase("привет")).status, 200) << i;
  const Reply refused = server.say(id, phrase("привет"));
  EXPECT_EQ(refused.status, 429);
  EXPECT_FALSE(object(refused)["error"].toString().isEmpty());
  clock_.advanceMs(10'000);
  EXPECT_EQ(server.say(id, phrase("привет")).status, 200) << "ten seconds later";

  // Built with rateLimit off, a server accepts 30 phrases in a row with no time passing.
  server::ConversationServer unlimited(clock_, highest_, {.rateLimit = false});
  const std::string fast = create(unlimited);
  for (int i = 0; i < 30; ++i) ASSERT_EQ(unlimited.say(fast, phrase("привет")).status, 200) << i;
}

TEST_F(ConversationServerTest, EachConversationsRemarksArePushedOnItsOwnTimers) {
  server::ConversationServer server(clock_, highest_);
  constexpr int kCount = 20;
  std::vector<std::string> ids;
  // The streams must outlive the server's use of them, so they are held in a vector sized once and
  // never resized.
  std::vector<RecordingStream> streams(kCount);
  for (int i = 0; i < kCount; ++i) {
    ids.push_back(create(server));
    ASSERT_EQ(server.listen(ids.back(), streams[i]).status, 200);
    clock_.advanceTicksQuietly(63);  // each one about a second after the one before
  }
  // The first has now been silent for 20 counts; the idle remark comes at 120.
  clock_.advanceTicksQuietly(63 * 100 - 1);
  EXPECT_TRUE(streams[0].lines.empty());
  // This tick brings the first conversation to exactly 120 counts of silence, so its remark is
  // pushed now.
  clock_.advanceTicksQuietly(1);
  ASSERT_EQ(streams[0].lines.size(), 1u);
  EXPECT_TRUE(streams[1].lines.empty()) << "the second's silence began a count later";
  const QJsonObject line = QJsonDocument::fromJson(streams[0].lines[0].c_str()).object();
  EXPECT_EQ(line["who"].toString().toStdString(), "cpu");
  EXPECT_EQ(line["text"].toString().toStdString(), "Ты здесь?");
  // The last conversation had 63 ticks after its creation, and 63 + 6300 + 1260 = 63 × 121, so
  // every conversation has now passed 120 counts; the first is at 140 counts, too early for a
  // second remark.
  clock_.advanceTicksQuietly(63 * kCount);
  for (int i = 0; i < kCount; ++i) EXPECT_EQ(streams[i].lines.size(), 1u) << i;
}

TEST_F(ConversationServerTest, RemarksSpokenWhileNobodyListensArePushedWhenAStreamAttaches) {
  server::ConversationServer server(clock_, highest_);
  const std::string id = create(server);
  // No stream is attached during these 121 counts, so the idle remark is held and then pushed when
  // listen attaches the stream.
  clock_.advanceTicksQuietly(63 * 121);
  RecordingStream stream;
  server.listen(id, stream);
  EXPECT_EQ(stream.lines.size(), 1u);
  // After forget detaches the stream, a further 121 counts of silence push nothing to it.
  server.forget(id, stream);
  clock_.advanceTicksQuietly(63 * 121);
  EXPECT_EQ(stream.lines.size(), 1u) << "a forgotten stream gets nothing more";
}

TEST_F(ConversationServerTest, AConversationSilentForThirtyMinutesEndsItself) {
  server::ConversationServer server(clock_, highest_);
  const std::string silent = create(server);
  const std::string talking = create(server);
  RecordingStream stream;
  server.listen(silent, stream);
  // After 20 minutes the talking conversation speaks, which restarts its idle count; the silent
  // one keeps counting.
  clock_.advanceMs(20 * 60'000);
  ASSERT_EQ(server.say(talking, phrase("привет")).status, 200);
  // At 30 min 1 s the silent conversation has ended, while the talking one is only 10 min 1 s into
  // its new count and stays open.
  clock_.advanceMs(10 * 60'000 + 1'000);
  EXPECT_TRUE(stream.closed);
  EXPECT_EQ(server.say(silent, phrase("привет")).status, 404);
  EXPECT_EQ(wholeRecords(), 1u);
  EXPECT_EQ(server.openCount(), 1u) << "a phrase started the other's count again";
  // Another 20 minutes takes the talking conversation to 30 min 1 s of silence, so it also ends
  // and writes the second record.
  clock_.advanceMs(20 * 60'000);
  EXPECT_EQ(server.openCount(), 0u);
  EXPECT_EQ(wholeRecords(), 2u);
  // An idle end raises no error through the error box.
  EXPECT_TRUE(box_.shown.empty());
}

TEST_F(ConversationServerTest, TheServersEndAppendsEveryOpenConversationWhole) {
  server::ConversationServer server(clock_, lowest_);
  constexpr int kCount = 50;
  std::vector<std::string> ids;
  for (int i = 0; i < kCount; ++i) ids.push_back(create(server));
  // 50 conversations times 3 phrases gives 150 user lines, which must all appear in the log after
  // endAll.
  for (int turn = 0; turn < 3; ++turn)
    for (const std::string& id : ids) ASSERT_EQ(server.say(id, phrase("привет")).status, 200);
  // endAll is expected to return an empty collection here, with every conversation closed and
  // written whole.
  EXPECT_TRUE(server.endAll().empty());
  EXPECT_EQ(server.openCount(), 0u);
  EXPECT_EQ(wholeRecords(), static_cast<std::size_t>(kCount));
  const Lines log = read("Log.dat");
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& l) { return l.ends_with("USER:     Привет."); }),
            3 * kCount);
}

TEST_F(ConversationServerTest, ALogThatCannotBeAppendedIsAFailureAndTheConversationStays) {
  server::ConversationServer server(clock_, lowest_);
  const std::string id = create(server);
  // With Log.dat removed, the record cannot be appended, so end replies 500 with the message
  // below.
  std::filesystem::remove(folder_.path() / "Data base" / "AI" / "Log.dat");
  const Reply reply = server.end(id);
  EXPECT_EQ(reply.status, 500);
  EXPECT_EQ(object(reply)["error"].toString().toStdString(),
            "Cannot open file Data base\\AI\\Log.dat");
  // The failed end leaves the conversation open, so once Log.dat exists again the same ID can be
  // ended and its record written.
  EXPECT_EQ(server.openCount(), 1u);
  write("Log.dat", {});
  EXPECT_EQ(server.end(id).status, 204);
  EXPECT_EQ(wholeRecords(), 1u);
}

TEST_F(ConversationServerTest, WithoutLearningAnUnansweredPhraseTeachesNothing) {
  // Both servers share the fixture's files; the non-learning one speaks first, so the files it
  // must leave untouched are read before either server speaks.
  server::ConversationServer learning(clock_, lowest_);
  server::ConversationServer notLearning(clock_, lowest_, {.learning = false});
  const Lines words = read("Words.Dat");
  const Lines general = read("W2.Dat");
  const Reply reply = notLearning.say(create(notLearning), phrase("бегемот летает"));
  ASSERT_EQ(reply.status, 200);
  EXPECT_EQ(spoken(reply), (Lines{"user: Бегемот летает.", "cpu: Понятно."}));
  EXPECT_EQ(read("Words.Dat"), words);
  EXPECT_EQ(read("W2.Dat"), general);
  // The same phrase sent to a learning server appends it to Words.Dat, which shows the earlier
  // unchanged files come from the option, not from the phrase.
  learning.say(create(learning), phrase("бегемот летает"));
  EXPECT_EQ(read("Words.Dat").back(), "БЕГЕМОТ ЛЕТАЕТ^") << "the same phrase, learned";
}

}  // namespace
