// The conversation in a terminal: the greeting first, one reply line per line read, learning and
// the dialogue log as in the window, a farewell or the end of input saving the dialogue.
#include "console/console_session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/cp1251_literals.h"
#include "tests/support/scripted_random.h"
#include "tests/support/small_knowledge_base.h"
#include "tests/support/working_folder.h"
#include "toolkit/timer.h"

namespace {

using Lines = std::vector<std::string>;

// What one run of the session produced: the exit status, both output streams, and the input left
// unread.
struct SessionResult {
  int status;
  std::string out;
  std::string err;
  std::string unread;  // what the session left of its input
};

// Every draw gives the lowest value, so the greeting is spoken and every pick takes a file's
// first line.
class ConsoleSessionTest : public testing_support::SmallKnowledgeBaseTest {
 protected:
  // Builds the whole console stack around a string: UTF-8 terminal text, an error box writing to
  // err under the program's name, a fake clock, and random draws that always take the lowest
  // value.
  SessionResult run(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const console::TerminalText text("UTF-8");
    console::StreamErrorBox box(err, text);
    toolkit::ErrorDispatch errors(box, testing_support::cp("Болтомир"));
    toolkit::FakeClock clock(errors);
    testing_support::ScriptedRandom random;
    random.fallBackToLowest();
    console::StreamLines lines(in);
    const int status = console::runConsoleSession(lines, out, err, text, clock, errors, random);
    // Whatever the session did not read stays in the stream, which shows where it stopped reading.
    std::string unread((std::istreambuf_iterator<char>(in)), {});
    return {status, out.str(), err.str(), unread};
  }
};

TEST_F(ConsoleSessionTest, GreetsFirstThenPrintsOneReplyLinePerPhrase) {
  // Two lines give the greeting and then one reply for each line, all taken from the fixture's
  // small knowledge base.
  const auto result = run("привет\nкак дела\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "Добрый день!\nЗдравствуй!\nПонятно.\n");
  EXPECT_EQ(result.err, "");
}

TEST_F(ConsoleSessionTest, AnUnknownPhraseIsLearnedIntoWordsDat) {
  run("синхрофазотрон квакает\n");
  // The unknown phrase is stored upper-cased, ending in ^ with nothing after it.
  EXPECT_EQ(read("Words.Dat").back(), "СИНХРОФАЗОТРОН КВАКАЕТ^");
}

TEST_F(ConsoleSessionTest, TheEndOfInputAppendsTheDialogueToLogDat) {
  ASSERT_EQ(run("привет\n").status, 0);
  const Lines log = read("Log.dat");
  // The log record, line by line, as regular expressions. Dates, times and timestamps vary and the
  // rest is fixed; the rule lines are 53 equals signs. The user's phrase appears capitalised with
  // a full stop.
  const std::vector<std::string> patterns = {
      "Прошлый разговор\\.",
      "",
      "={53}",
      "Начало диалога: Дата - .+   \\|   Время - .+",
      "//Загружено фраз и выражений выученных программой: 2",
      "",
      "\\[.+\\] CPU:     Добрый день!",
      "\\[.+\\] USER:     Привет\\.",
      "\\[.+\\] CPU:     Здравствуй!",
      "",
      "Конец диалога: Дата - .+   \\|   Время - .+",
      "={53}",
  };
  // The size is checked first so that the per-line loop never reads past the end of the log.
  ASSERT_EQ(log.size(), patterns.size()) << testing::PrintToString(log);
  for (std::size_t i = 0; i < log.size(); ++i)
    EXPECT_TRUE(std::regex_match(log[i], std::regex(patterns[i]))) << i << ": " << log[i];
}

TEST_F(ConsoleSessionTest, AFarewellEndsTheSessionAndSavesTheDialogue) {
  // Only the first line is read: the farewell ends the session, so the second line stays in the
  // input.
  const auto result = run("пока\nпривет\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "Добрый день!\nДо встречи!\n");
  EXPECT_EQ(result.unread, "привет\n") << "nothing is read after the farewell";
  const Lines log = read("Log.dat");
  ASSERT_GE(log.size(), 3u);
  // The end-of-dialogue line is the last line but one, so the record was closed.
  EXPECT_TRUE(log[log.size() - 2].starts_with("Конец диалога: "));
}

// One line-reading row: the input, the expected output, and whether a note must appear on the
// error stream.
struct LineCase {
  const char* why;
  std::string input;
  std::string out;
  bool noted;  // a note on the error stream
};

TEST_F(ConsoleSessionTest, TakesALineAsTheInputFieldWouldHoldIt) {
  // A refused line gets no reply and is not learned. A CR before LF, an empty line and a missing
  // last break are all accepted, as the input field would accept them.
  const LineCase cases[] = {
      {.why = "a CR before the LF is dropped",
       .input = "привет\r\n",
       .out = "Добрый день!\nЗдравствуй!\n",
       .noted = false},
      {.why = "an empty line is no turn", .input = "\n\n", .out = "Добрый день!\n", .noted = false},
      {.why = "the last line needs no line break",
       .input = "привет",
       .out = "Добрый день!\nЗдравствуй!\n",
       .noted = false},
      {.why = "a marker character throws the line away",
       .input = "при;вет\nпривет|\n",
       .out = "Добрый день!\n",
       .noted = true},
      {.why = "a CR or a NUL inside the line throws it away",
       .input = std::string("при\rвет\nпри") + std::string(1, '\0') + "вет\n",
       .out = "Добрый день!\n",
       .noted = true},
      {.why = "an escape sequence or a backspace throws the line away",
       .input = "при\x1b[2Jвет\nпри\bвет\n",
       .out = "Добрый день!\n",
       .noted = true},
      {.why = "a tab, a bell or a DEL throws the line away",
       .input = "при\tвет\nпри\aвет\nпри\x7fвет\n",
       .out = "Добрый день!\n",
       .noted = true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.why);
    // Words.Dat is read before each row, so the check below proves that the row learned nothing.
    const auto words = read("Words.Dat");
    const auto result = run(row.input);
    EXPECT_EQ(result.out, row.out);
    EXPECT_EQ(!result.err.empty(), row.noted) << result.err;
    EXPECT_EQ(read("Words.Dat"), words) << "nothing learned";
  }
}

TEST_F(ConsoleSessionTest, ANoteShowsARefusedLinesControlCharactersVisibly) {
  // An escape sequence ended by a bell. The note must not carry the raw escape byte; it shows
  // control characters in caret form, ESC as ^[ and BEL as ^G.
  const auto result = run("при\x1b]0;x\aвет\n");
  EXPECT_EQ(result.err.find('\x1b'), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("Фраза с управляющим символом не принята: при^[]0;x^Gвет"),
            std::string::npos)
      << result.err;
}

TEST_F(ConsoleSessionTest, RepliesArePrintedWithTheirControlCharactersMadeVisible) {
  // A knowledge base from anywhere may hold what retitles and clears a terminal.
  folder_.writeBytes("Data base/AI/W2.Dat",
                     testing_support::cp("\x1b]0;чужой\a\x1b[2JПривет\x7f") + "\x98" + "!\r\n");
  // The reply to this phrase comes from W2.Dat, whose first line is now made of control characters
  // around a word.
  const auto result = run("ну ладно\n");
  // On the terminal each control byte appears in caret form, and the lone byte appended outside
  // cp() appears as M-^X. The log keeps the raw characters.
  EXPECT_EQ(result.out, "Добрый день!\n^[]0;чужой^G^[[2JПривет^?M-^X!\n");
  const Lines log = read("Log.dat");
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
    return line.ends_with(
        "CPU:     \x1b]0;чужой\a\x1b[2JПривет\x7f"
        "\u0098!");
  })) << "the dialogue log keeps the reply as it is";
}

TEST_F(ConsoleSessionTest, TheStartRemovesTheTemporaryFilesAKilledCopyLeft) {
  const std::vector<std::string> stale = {
      "Data base/AI/.Words.Dat.a1B2c3", "Data base/AI/.W1.Dat.Qw3rT9",
      "Data base/AI/.W2.Dat.Qw3rT9",    "Data base/AI/.Collection.Dat.xYz123",
      "Data base/AI/.Log.dat.Zz9Zz9",   "Data base/ini/.Config.ini.aaaaaa"};
  for (const auto& name : stale) folder_.writeBytes(name, "cut");
  folder_.writeBytes("Data base/AI/.Words.Dat.kept", "not a temporary file's name");
  // Empty input, so the start alone does the cleanup.
  run("");
  for (const auto& name : stale)
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / name)) << name;
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "Data base/AI/.Words.Dat.kept"));
}

TEST_F(ConsoleSessionTest, ALongLineIsCutToTheInputFieldsLimit) {
  run(std::string(300, 'a') + "\n");
  // The phrase as spoken is logged: 255 letters and the full stop normalisation adds.
  const Lines log = read("Log.dat");
  const auto user = std::find_if(log.begin(), log.end(),
                                 [](const std::string& l) { return l.find("USER:") != l.npos; });
  ASSERT_NE(user, log.end());
  // 10 is the length of "USER:     ", so the substring is exactly the logged phrase.
  EXPECT_EQ(user->substr(user->find("USER:     ") + 10), std::string(255, 'a') + ".");
}

TEST_F(ConsoleSessionTest, AFailingTurnIsReportedAndTheSessionGoesOn) {
  // With W2.Dat gone, the first phrase's turn fails. The error names the file in the program's
  // spelling, and the second phrase still gets its reply.
  std::filesystem::remove(folder_.path() / "Data base" / "AI" / "W2.Dat");
  const auto result = run("как дела\nпривет\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "Добрый день!\nЗдравствуй!\n");
  EXPECT_EQ(result.err, "Болтомир: Cannot open file Data base\\AI\\W2.Dat.\n");
}

TEST_F(ConsoleSessionTest, ALogThatCannotBeWrittenIsAFailure) {
  // With Log.dat gone, saving the dialogue at the end fails, so the status is 1 and the error
  // names Log.dat.
  std::filesystem::remove(folder_.path() / "Data base" / "AI" / "Log.dat");
  const auto result = run("привет\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "Болтомир: Cannot open file Data base\\AI\\Log.dat.\n");
}

/// The stop signals with their default actions, whatever the test was started with (nohup, a
/// background job): a signal set to be ignored is left ignored by the session.
void giveStopSignalsTheirDefaultActions() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
}

/// Both ends of a pipe, closed at the end.
struct Pipe {
  // A failed pipe leaves both ends at -1 and only records a test failure.
  Pipe() { EXPECT_EQ(::pipe(ends), 0); }
  // An end set to -1 by hand only makes close fail, with no other effect.
  ~Pipe() {
    ::close(ends[0]);
    ::close(ends[1]);
  }
  void put(std::string_view bytes) const {
    // The whole string goes in a single write, and a short write counts as a test failure. Nothing
    // reads the pipe yet, so the bytes wait in it.
    EXPECT_EQ(::write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  int ends[2] = {-1, -1};
};

/// The lines of a pipe, as standard input would give them, with the stop signals held back; the
/// signal is raised right after the line numbered `signalAfter` (from 1) has been given.
class PipedInput final : public console::LineSource {
 public:
  // All bytes go into the pipe up front and the write end stays open, so reading never sees the
  // end of input.
  PipedInput(std::string_view bytes, int signal, int signalAfter)
      : signal_(signal), signalAfter_(signalAfter) {
    pipe_.put(bytes);
  }
  // The signals' actions are set before the session holds them back.
  struct DefaultActions {
    DefaultActions() { giveStopSignalsTheirDefaultActions(); }
  };
  // Counts each line given and raises the signal right after the chosen one. The line just read is
  // still returned and answered, and the signal then stops the next read.
  std::optional<std::string> nextLine() override {
    auto line = lines_.nextLine();
    if (++given_ == signalAfter_) std::raise(signal_);
    return line;
  }
  int stoppedBy() const { return lines_.stoppedBy(); }

 private:
  // Declared first because members are built in declaration order. The default actions must be set
  // before stop_ is built.
  DefaultActions defaultActions_;
  Pipe pipe_;
  console::StopSignals stop_;
  // lines_ reads the pipe's read end and watches stop_, so both have to be declared above it.
  console::DescriptorLines lines_{pipe_.ends[0], stop_};
  int signal_;
  int signalAfter_;
  int given_ = 0;
};

TEST_F(ConsoleSessionTest, AStopSignalEndsTheSessionAndSavesTheDialogue) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    write("Log.dat", {});
    std::ostringstream out, err;
    const console::TerminalText text("UTF-8");
    console::StreamErrorBox box(err, text);
    toolkit::ErrorDispatch errors(box, testing_support::cp("Болтомир"));
    toolkit::FakeClock clock(errors);
    testing_support::ScriptedRandom random;
    random.fallBackToLowest();
    // The input stays open, as a terminal's does: only the signal ends it, lines read included.
    PipedInput in("привет\nкак дела\nпри", signal, 1);
    EXPECT_EQ(console::runConsoleSession(in, out, err, text, clock, errors, random), 0);
    // The reader reports which signal ended the input.
    EXPECT_EQ(in.stoppedBy(), signal);
    EXPECT_EQ(out.str(), "Добрый день!\nЗдравствуй!\n") << "nothing said after the signal";
    const Lines log = read("Log.dat");
    ASSERT_GE(log.size(), 3u);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
      return line.ends_with("CPU:     Здравствуй!");
    }));
    // The dialogue is saved in full even though a signal ended it.
    EXPECT_TRUE(log[log.size() - 2].starts_with("Конец диалога: ")) << "the record is whole";
  }
}

TEST(DescriptorLinesTest, ALastLineWithoutABreakIsSaidAtTheEndOfInput) {
  Pipe pipe;
  // An empty line follows the first, and the last line has no break. Closing the write end lets
  // the reader see the end of input.
  pipe.put("а\r\n\nб");
  ::close(pipe.ends[1]);
  pipe.ends[1] = -1;
  console::StopSignals stop;
  console::DescriptorLines lines(pipe.ends[0], stop);
  // DescriptorLines splits at LF only and keeps the CR; the session is the part that drops it.
  EXPECT_EQ(lines.nextLine(), "а\r");
  EXPECT_EQ(lines.nextLine(), "");
  EXPECT_EQ(lines.nextLine(), "б");
  // The end of input gives nullopt, and later calls keep giving nullopt.
  EXPECT_EQ(lines.nextLine(), std::nullopt);
  EXPECT_EQ(lines.nextLine(), std::nullopt);
  // 0 means that no signal stopped the input.
  EXPECT_EQ(lines.stoppedBy(), 0);
}

TEST(DescriptorLinesTest, AStopSignalEndsTheInputAndAnUnfinishedLineIsNotSaid) {
  giveStopSignalsTheirDefaultActions();
  Pipe pipe;
  console::StopSignals stop;
  ASSERT_GE(stop.descriptor(), 0);
  console::DescriptorLines lines(pipe.ends[0], stop);
  // An unfinished line is in the pipe when the signal arrives. It is thrown away, not returned.
  pipe.put("при");
  std::raise(SIGHUP);
  EXPECT_EQ(lines.nextLine(), std::nullopt);
  EXPECT_EQ(lines.stoppedBy(), SIGHUP);
  // take() now gives 0, so the reader has taken the pending signal.
  EXPECT_EQ(stop.take(), 0) << "the signal was taken once";
}

TEST(DescriptorLinesTest, ASignalSetToBeIgnoredStaysIgnored) {
  giveStopSignalsTheirDefaultActions();
  // SIGHUP is set to be ignored before StopSignals is built, so the raise below has no effect and
  // the next line is read.
  std::signal(SIGHUP, SIG_IGN);
  Pipe pipe;
  {
    console::StopSignals stop;
    console::DescriptorLines lines(pipe.ends[0], stop);
    std::raise(SIGHUP);
    pipe.put("дальше\n");
    EXPECT_EQ(lines.nextLine(), "дальше") << "the conversation goes on";
    EXPECT_EQ(lines.stoppedBy(), 0);
  }
  // The default actions are restored so the ignored SIGHUP does not carry into later tests.
  giveStopSignalsTheirDefaultActions();
}

struct CodesetCase {
  const char* codeset;
  std::string terminal;  // "Ёж €" in that set
};

TEST(TerminalTextTest, ConvertsBetweenTheTerminalsSetAndCp1251) {
  const std::string cp1251 = testing_support::cp("Ёж €");
  const CodesetCase cases[] = {
      {.codeset = "UTF-8", .terminal = "Ёж €"},
      {.codeset = "ANSI_X3.4-1968", .terminal = "Ёж €"},  // the C locale: taken as UTF-8
      {.codeset = "CP1251", .terminal = cp1251},
      {.codeset = "KOI8-R", .terminal = "\xB3\xD6 EUR"},  // the euro sign transliterated
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.codeset);
    const console::TerminalText text(row.codeset);
    // toTerminal converts cp1251 bytes into the terminal's set. KOI8-R has no euro sign, so it
    // becomes EUR.
    EXPECT_EQ(text.toTerminal(cp1251), row.terminal);
  }
  const console::TerminalText koi8("KOI8-R");
  // fromTerminal converts from the terminal's set back into cp1251.
  EXPECT_EQ(koi8.fromTerminal("\xB3\xD6"), testing_support::cp("Ёж"));
  const console::TerminalText utf8("UTF-8");
  // A character that cp1251 lacks becomes a question mark when it is read from the terminal.
  EXPECT_EQ(utf8.fromTerminal("Ёж ☃"), testing_support::cp("Ёж ?"));
}

}  // namespace
