// The main window's commands as the user reaches them: the record that "В&ыход" appends to
// Log.dat after a plain start, a new dialogue and an undo; what the new dialogue does and leaves;
// undo by "<" and Ctrl+Z; and the one-shot jobs wired to their timers.

#include <filesystem>
#include <optional>

#include "base/date_time.h"
#include "shell/transcript.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/named_pipe.h"

namespace shell_testing {
namespace {

// Fifty-three "=" characters frame each dialogue record in Log.dat.
const std::string kSeparator(53, '=');

class MainWindowCommandsTest : public MainWindowTest {
 protected:
  MainWindowCommandsTest() {
    // Three entries, so the header reports 3 loaded phrases. The marks around them ("_", "^", ";",
    // "@") are taken as the knowledge base stores them.
    writeAi("Words.dat", {"ПРИВЕТ^Привет!;", "_КАК ДЕЛА^Хорошо;", "ПОКА^Пока!;@"});
    // The one earlier record, which logFileWith expects to stay at the top of Log.dat.
    writeAi("Log.dat", {"прошлая запись"});
    writeSettings(settingsRows());
    writeCues();
    errors.runEvent([this] { form.FormCreate(); });
  }

  // Formats the fake clock's date and time the way the record header and footer show them.
  std::string dated(const std::string& lead) const {
    return lead + "Дата - " + utf8(base::formatShortDate(clock.now())) + "   |   Время - " +
           utf8(base::formatLongTime(clock.now()));
  }
  // Builds a dialogue-log line: "[time] " followed by the speaker tag and the text, as in
  // "[12:00:00] USER:     Пока".
  std::string stamped(const std::string& speaker, const std::string& text) const {
    return "[" + utf8(base::formatLongTime(clock.now())) + "] " + speaker + text;
  }
  std::vector<std::string> header() const {
    return {kSeparator, dated("Начало диалога: "),
            "//Загружено фраз и выражений выученных программой: 3", ""};
  }
  // T8 reads these files to build the statistics caption. Empty files are enough for it to run
  // without a box.
  void writeStatisticsFiles() const {
    for (const char* name : {"AI.Dat", "Begin.Dat", "CPUpvt.Dat", "BigString.Dat", "Pause.Dat",
                             "Povtor.Dat", "W1.Dat", "W2.Dat", "X.Dat"})
      writeAi(name, {});
  }
  /// Log.dat as it was, then one record of these dialogue-log lines.
  std::vector<std::string> logFileWith(const std::vector<std::string>& logLines) const {
    // Expected Log.dat: the earlier content, a blank line, the dialogue-log lines, a blank line,
    // the end line and the separator.
    std::vector<std::string> lines = {"прошлая запись", ""};
    lines.insert(lines.end(), logLines.begin(), logLines.end());
    lines.insert(lines.end(), {"", dated("Конец диалога: "), kSeparator});
    return lines;
  }
  std::vector<std::string> logFile() const { return folder.readLines("Data base/AI/Log.dat"); }
  void exitCommand() {
    // runEvent makes a failing exit show a box instead of ending the test.
    errors.runEvent([this] { form.N4.click(); });
  }
};

TEST_F(MainWindowCommandsTest, LeavingRightAfterStartRecordsTheHeaderOnly) {
  // One T12 tick puts the dialogue header into the log. Leaving right after it records just those
  // four lines.
  form.T12.onTimer();
  exitCommand();
  EXPECT_EQ(logFile(), logFileWith(header()));
  EXPECT_TRUE(form.Self.closed());
  EXPECT_TRUE(box.shown.empty());
}

TEST_F(MainWindowCommandsTest, LeavingAfterASilentNewDialogueRecordsNoHeader) {
  form.T12.onTimer();
  form.transcript().ShowUserLine(cp("Привет"));
  // N2 starts a new dialogue. It clears the log, including the header and the user line, and adds
  // no header of its own, so the record holds no dialogue lines.
  form.N2.click();
  exitCommand();
  EXPECT_EQ(logFile(), logFileWith({}));
}

TEST_F(MainWindowCommandsTest, ALineRemovedByUndoDoesNotReachLogDat) {
  form.T12.onTimer();
  form.transcript().ShowUserLine(cp("Привет"));
  form.transcript().ShowCpuLine(cp("Здравствуй!"));
  // Undo removes only the CPU line from the log. The header and the user line remain and are
  // written out.
  form.Cancel.click();
  exitCommand();
  auto expected = header();
  expected.push_back(stamped("USER:     ", "Привет"));
  EXPECT_EQ(logFile(), logFileWith(expected));
}

// No T12 tick runs here, so the log is empty. For "a\nb\rc", each line comes back with CR LF
// ("a\r\nb\r\nc\r\n"), followed by the record's two blank lines, which give "\r\n\r\n" on their
// own for an empty file.
TEST_F(MainWindowCommandsTest, LogDatIsRewrittenWholeWithCrLf) {
  const struct {
    const char* why;
    std::string before;
    std::string startsWith;
  } cases[] = {
      {.why = "an empty file gets the record at its top", .before = "", .startsWith = "\r\n\r\n"},
      {.why = "lone line ends come back as CR LF, a last line gets its break",
       .before = "a\nb\rc",
       .startsWith = "a\r\nb\r\nc\r\n\r\n\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    folder.writeBytes("Data base/AI/Log.dat", c.before);
    exitCommand();
    EXPECT_EQ(folder.readBytes("Data base/AI/Log.dat").substr(0, c.startsWith.size()),
              c.startsWith);
  }
}

TEST_F(MainWindowCommandsTest, ALogDatThatCannotBeReadIsReportedAndTheProgramGoesOn) {
  const auto log = folder.path() / "Data base/AI/Log.dat";
  const struct {
    const char* why;
    bool pipe;  // a named pipe in its place, else none at all
  } rows[] = {
      {.why = "missing", .pipe = false},
      {.why = "a named pipe, never waited on", .pipe = true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    box.shown.clear();
    std::filesystem::remove(log);
    std::optional<testing_support::NamedPipe> pipe;
    // A named pipe in place of Log.dat must be reported like a missing file, without the exit
    // command waiting on it.
    if (row.pipe) pipe.emplace(log);
    exitCommand();
    EXPECT_EQ(shownMessages(),
              std::vector<std::string>{"Cannot open file Data base\\AI\\Log.dat."});
    EXPECT_FALSE(form.Self.closed());
    // A missing file is not created by the failed exit, and a pipe is left where it was.
    EXPECT_EQ(std::filesystem::exists(log), row.pipe) << "nothing made in its place";
    if (pipe) {
      EXPECT_FALSE(pipe->waitedOn());
    }
  }
}

TEST_F(MainWindowCommandsTest, ALogDatThatCannotBeWrittenStaysAsItWas) {
  form.T12.onTimer();
  const std::string before = folder.readBytes("Data base/AI/Log.dat");
  {
    // A file size limit refuses the new text halfway, even for root.
    const testing_support::FileSizeLimit limit(64);
    exitCommand();
  }
  EXPECT_EQ(shownMessages(),
            std::vector<std::string>{"Cannot create file Data base\\AI\\Log.dat."});
  EXPECT_FALSE(form.Self.closed());
  EXPECT_EQ(folder.readBytes("Data base/AI/Log.dat"), before);
}

TEST_F(MainWindowCommandsTest, ANewDialogueStartsAfreshAndLeavesTheRestAsItWas) {
  writeStatisticsFiles();
  form.T12.onTimer();
  form.T8.onTimer();
  form.transcript().ShowUserLine(cp("Привет"));
  auto& state = form.Conversation;
  state.LastUserPhrase = cp("ПРИВЕТ");
  state.LastCpuPhrase = cp("Привет!");
  state.FollowUpPhrase = cp("Как дела?");
  state.IdleTicks = 42;
  state.BranchDepth = 1;
  form.Input.setText(cp("недописанная фраза"));
  int inputChanges = 0;
  form.Input.onChange = [&] { ++inputChanges; };
  for (auto* timer : {&form.T3, &form.T7, &form.T10}) timer->setEnabled(false);
  form.T9.setEnabled(true);
  const std::string statistics = form.N18.caption();
  const std::string logDat = folder.readBytes("Data base/AI/Log.dat");
  // A new row 4 is taken; a new row 7 is not applied again.
  writeSettings(settingsRows({{4, "Sound=NO"}, {7, "WindowColor=255"}}));

  // A new dialogue rereads the settings and clears the last phrases, the view, the log and the
  // input. It re-arms T3, T7 and T10. It leaves the follow-up phrase, the idle and branch
  // counters, T9, the statistics and Log.dat as they were.
  form.N2.click();

  EXPECT_EQ(form.Config.SwitchValue(4), "NO") << "the settings are read again";
  EXPECT_EQ(form.Self.color(), toolkit::kSilver) << "the look is not applied again";
  EXPECT_EQ(state.LastUserPhrase, "");
  EXPECT_EQ(state.LastCpuPhrase, "");
  EXPECT_EQ(utf8(state.FollowUpPhrase), "Как дела?");
  EXPECT_EQ(state.IdleTicks, 42);
  EXPECT_EQ(state.BranchDepth, 1);
  EXPECT_EQ(form.RE1.lineCount(), 0u);
  EXPECT_TRUE(form.Log.empty()) << "no header for the new dialogue";
  EXPECT_EQ(form.Input.text(), "");
  // Clearing the input fires its change handler exactly once.
  EXPECT_EQ(inputChanges, 1);
  EXPECT_TRUE(form.T3.enabled() && form.T7.enabled() && form.T10.enabled());
  EXPECT_TRUE(form.T9.enabled()) << "a pending delayed remark stays pending";
  EXPECT_EQ(form.N18.caption(), statistics);
  EXPECT_TRUE(form.CpuUser1.checked());
  EXPECT_EQ(folder.readBytes("Data base/AI/Log.dat"), logDat) << "the old dialogue is lost";
}

TEST_F(MainWindowCommandsTest, ANewDialogueWithoutSettingsChangesNothing) {
  form.transcript().ShowUserLine(cp("Привет"));
  form.Conversation.LastUserPhrase = cp("ПРИВЕТ");
  form.T3.setEnabled(false);
  std::filesystem::remove(folder.path() / "Data base/ini/Config.ini");
  // Config.ini is missing, so N2 stops with one box before changing anything. The view, the log,
  // the last phrase, T3 and the 31 rows read at start all stay.
  errors.runEvent([this] { form.N2.click(); });
  EXPECT_EQ(shownMessages(),
            std::vector<std::string>{"Cannot open file Data base\\ini\\Config.ini."});
  EXPECT_EQ(form.RE1.lineCount(), 1u);
  EXPECT_EQ(form.Log.count(), 1u);
  EXPECT_EQ(utf8(form.Conversation.LastUserPhrase), "ПРИВЕТ");
  EXPECT_FALSE(form.T3.enabled());
  EXPECT_EQ(form.ConfigFile.count(), 31u) << "the settings read at start stay";
}

// Undo takes the last line from the view and from the log separately. Either list may be empty
// without affecting the other, and the shake timer T7 is armed again each time.
TEST_F(MainWindowCommandsTest, UndoRemovesTheLastLineOfEachListIndependently) {
  const struct {
    const char* why;
    int viewLines;
    int logLines;
    std::size_t viewAfter;
    std::size_t logAfter;
  } cases[] = {
      {.why = "both lose their last line",
       .viewLines = 2,
       .logLines = 3,
       .viewAfter = 1,
       .logAfter = 2},
      {.why = "an empty view loses nothing, the log still its last line",
       .viewLines = 0,
       .logLines = 4,
       .viewAfter = 0,
       .logAfter = 3},
      {.why = "an empty log loses nothing",
       .viewLines = 1,
       .logLines = 0,
       .viewAfter = 0,
       .logAfter = 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    form.RE1.clear();
    form.Log.clear();
    for (int i = 0; i < c.viewLines; ++i) form.RE1.appendLine("view");
    for (int i = 0; i < c.logLines; ++i) form.Log.add("log " + std::to_string(i));
    form.T7.setEnabled(false);
    form.Cancel.click();
    EXPECT_EQ(form.RE1.lineCount(), c.viewAfter);
    EXPECT_EQ(form.Log.count(), c.logAfter);
    if (c.logAfter > 0) {
      // Only the last log line goes: with four lines "log 0" to "log 3", "log 2" is left last.
      EXPECT_EQ(form.Log.lines().back(), "log " + std::to_string(c.logAfter - 1));
    }
    EXPECT_TRUE(form.T7.enabled()) << "the shake runs again";
  }
}

TEST_F(MainWindowCommandsTest, CtrlZUndoesWhileItsItemIsEnabled) {
  form.RE1.appendLine("view");
  form.N3.setEnabled(false);
  // While N3 is disabled the shortcut is not handled, pressShortcut returns false and the view
  // keeps its line.
  EXPECT_FALSE(form.MainMenu.pressShortcut("Ctrl+Z"));
  EXPECT_EQ(form.RE1.lineCount(), 1u);
  form.N3.setEnabled(true);
  EXPECT_TRUE(form.MainMenu.pressShortcut("Ctrl+Z"));
  EXPECT_EQ(form.RE1.lineCount(), 0u);
}

TEST_F(MainWindowCommandsTest, TheOneShotJobsRunOnTheirTimers) {
  form.T3.onTimer();
  // T3 ends loading with this status text.
  EXPECT_EQ(utf8(form.SB1.panelText(0)), "Загрузка окончена");

  writeStatisticsFiles();
  form.T8.onTimer();
  // The count shown in the statistics caption, [3], matches the three Words.dat entries.
  EXPECT_EQ(utf8(form.N18.caption()), "&Входящие выражения: [3]");

  // These scripted draws feed the shake. After it, T10 is armed and the window's left edge is 218,
  // that is (1024 − 587) / 2.
  random.script({125});
  for (int jump = 0; jump < 125; ++jump) random.script({95, 95});
  form.T7.onTimer();
  EXPECT_TRUE(form.T10.enabled());
  EXPECT_EQ(form.Self.left(), (1024 - 587) / 2);

  const int top = form.Self.top();
  form.T4.onTimer();
  // One T4 tick raises the window by 2, the same step the exit sequence takes.
  EXPECT_EQ(form.Self.top(), top - 2);
}

}  // namespace
}  // namespace shell_testing
