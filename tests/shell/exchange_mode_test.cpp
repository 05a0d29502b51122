// The dialogue modes and the exchange file on the fake clock: the two mode commands, the exchange
// timer with the Enter and the timer trigger, the interval rules, the turn's phrase and write-back,
// every failure of the exchange, and two main windows in one working folder that talk through the
// editor's first path "D:\Txt.Dat".
#include "modes/exchange_mode.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/key_line.h"
#include "inputaids/tform4.h"
#include "modes/tform2.h"
#include "modes/tform3.h"
#include "modes/tform5.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/named_pipe.h"

namespace shell_testing {
namespace {

using Lines = std::vector<std::string>;

// The service lines that the two mode commands write to the view, compared after conversion to
// UTF-8.
const char* const kCpuCpuLine = "Сервис:   // Режим диалога Cpu\\Cpu.";
const char* const kCpuUserLine = "Сервис:   // Режим диалога Cpu\\User.";

/// Every job but the exchange timer's is disarmed, so ticking the clock runs the exchange only
/// (and the command-state job, which the mode commands arm and disarm).
void quietStartUpJobs(shell::TForm1& form) {
  // T6 is the only timer left out. T1 is stopped here too, and after that only the mode commands
  // arm or disarm it.
  for (toolkit::Timer* timer : {&form.T12, &form.T1, &form.T2, &form.T3, &form.T4, &form.T5,
                                &form.T7, &form.T8, &form.T9, &form.T10, &form.T11, &form.T13})
    timer->setEnabled(false);
}

/// A knowledge base of three keys that answer each other in a ring, so a conversation with
/// itself never repeats a phrase twice in a row.
void writeRingKnowledgeBase(const testing_support::WorkingFolder& folder) {
  // The keys form a ring: ПРИВЕТ is answered by Как дела?, КАК ДЕЛА by Хорошо. and ХОРОШО by
  // Привет!, so a copy answering its own reply goes round all three.
  folder.writeLines("Data base/AI/Words.Dat",
                    {"ПРИВЕТ^Как дела?;", "КАК ДЕЛА^Хорошо.;", "ХОРОШО^Привет!;"});
  // Each other file of the knowledge base holds at most one line, so whichever file a reply comes
  // from, its text is known.
  folder.writeLines("Data base/AI/Povtor.Dat", {"Ты это уже говорил."});
  folder.writeLines("Data base/AI/X.Dat", {"Не надо грубить."});
  folder.writeLines("Data base/AI/Collection.Dat", {});
  folder.writeLines("Data base/AI/BigString.Dat", {"Как много слов!"});
  folder.writeLines("Data base/AI/W1.Dat", {"Не знаю, а ты?"});
  folder.writeLines("Data base/AI/W2.Dat", {"Понятно."});
  folder.writeLines("Data base/AI/CPUpvt.dat", {"Опять я за своё."});
}

/// The texts of a dialogue log's lines, each "USER " or "CPU " and the text, without the time.
Lines spoken(const toolkit::LineList& Log) {
  Lines texts;
  for (const std::string& line : Log.lines()) {
    // The time part ends at the first "] ", so the text starts two characters after it.
    const std::string text = utf8(line.substr(line.find("] ") + 2));
    // A USER line starts with "USER:" padded to 10 characters. Any other line is taken as CPU,
    // with a 9-character prefix dropped.
    const bool user = text.rfind("USER:     ", 0) == 0;
    texts.push_back((user ? "USER " : "CPU ") + text.substr(user ? 10 : 9));
  }
  return texts;
}

Lines viewLines(const toolkit::RichView& RE1) {
  Lines texts;
  // Only the texts are kept, because styles are checked separately in the mode-command test.
  for (const auto& line : RE1.lines()) texts.push_back(utf8(line.text));
  return texts;
}

class ExchangeTest : public MainWindowTest {
 protected:
  ExchangeTest() {
    // The knowledge base is written before the jobs are quieted and the forms attached, so every
    // later turn reads the ring.
    writeRingKnowledgeBase(folder);
    random.fallBackToLowest();
    quietStartUpJobs(form);
    form.attachForms(form2, form3, form4, form5);
  }

  void writeExchange(const Lines& utf8Lines, const std::string& name = "Txt.Dat") const {
    // The default name Txt.Dat in the working folder is the file that the editor's first path
    // D:\Txt.Dat reads and writes.
    folder.writeLines(name, utf8Lines);
  }
  Lines exchangeFile(const std::string& name = "Txt.Dat") const { return folder.readLines(name); }
  void chooseTimerTrigger(const std::string& period) {
    // RB2 picks the timer trigger. The period is set as raw field text, so rows can give values
    // out of range or no number at all.
    form2.RB2.click();
    form2.SpinEdit1.setText(period);
  }
  /// The number of whole ticks until the exchange file has been read again, whatever it held
  /// (the list is set to a line no read can give, and watched for a change).
  int ticksUntilReread() {
    // A read replaces the list, so any change from this marker shows a read, even of an empty file
    // or one that holds the same line. The value -1 means 2000 ticks passed without a read.
    const Lines unread = {"(not read again)"};
    form.LoadtxtCpuCpu.clear();
    form.LoadtxtCpuCpu.add(unread.front());
    for (int ticks = 1; ticks <= 2000; ++ticks) {
      clock.advanceTicks();
      if (form.LoadtxtCpuCpu.lines() != unread) return ticks;
    }
    return -1;
  }
  /// The number of whole ticks until the exchange file has been read again.
  int ticksUntilRead() {
    // A read is seen only once the list holds a line, so this helper is used only with files that
    // have one.
    form.LoadtxtCpuCpu.clear();
    for (int ticks = 1; ticks <= 2000; ++ticks) {
      clock.advanceTicks();
      if (!form.LoadtxtCpuCpu.empty()) return ticks;
    }
    return -1;
  }

  modes::TForm2 form2;
  modes::TForm3 form3{screen};
  inputaids::TForm4 form4{clock};
  modes::TForm5 form5{clock, screen};
};

TEST_F(ExchangeTest, EachModeCommandRepeatsAllItsStepsWhenChosenAgain) {
  // A style is set first, so the last check can show that service lines keep its font, size and
  // weight but take the service colour.
  form.RE1.setInsertionStyle({toolkit::kBlack, "Arial", 12, toolkit::FontStyle::Bold});
  form.Input.setText(cp("набранное"));

  // Each command is clicked twice, and both clicks write their line, so a mode that is already on
  // still repeats every step.
  form.Cpu31.click();
  form.Cpu31.click();
  EXPECT_EQ(viewLines(form.RE1), (Lines{kCpuCpuLine, kCpuCpuLine}));
  EXPECT_EQ(utf8(form.Input.text()), "набранное") << "Cpu\\Cpu keeps the input";
  EXPECT_FALSE(form.T1.enabled());
  EXPECT_TRUE(form.T6.enabled());
  EXPECT_EQ(utf8(form.SB1.panelText(2)), "Режим Cpu\\Cpu");
  EXPECT_TRUE(form.Cpu31.checked());
  EXPECT_FALSE(form.CpuUser1.checked());

  // Cpu\User writes its line and an empty one on each click, clears the input, arms T1 and stops
  // T6.
  form.CpuUser1.click();
  form.CpuUser1.click();
  EXPECT_EQ(viewLines(form.RE1),
            (Lines{kCpuCpuLine, kCpuCpuLine, kCpuUserLine, "", kCpuUserLine, ""}));
  EXPECT_TRUE(form.Input.text().empty());
  EXPECT_TRUE(form.T1.enabled());
  EXPECT_FALSE(form.T6.enabled());
  EXPECT_EQ(utf8(form.SB1.panelText(2)), "Режим Cpu\\User");
  EXPECT_TRUE(form.CpuUser1.checked());
  EXPECT_FALSE(form.Cpu31.checked());

  for (const auto& line : form.RE1.lines())
    EXPECT_EQ(line.style,
              (toolkit::TextStyle{modes::kServiceLineColor, "Arial", 12, toolkit::FontStyle::Bold}))
        << "teal in the font as it was";
  EXPECT_TRUE(form.Log.empty()) << "service lines go to the view only";
}

TEST_F(ExchangeTest, TheEnterTriggerReadsAtEveryTickAndLetsEnterMakeTheTurn) {
  writeExchange({"Привет", "вторая строка"});
  form.Cpu31.click();
  // Talk starts disabled, so Enter does nothing until a tick of T6 enables it.
  form.Talk.setEnabled(false);
  form.Input.setText({});
  EXPECT_FALSE(form.Self.pressEnter()) << "Talk disabled before the first tick";

  // With the Enter trigger, each tick reads the whole file into the list (two lines here) and
  // enables Talk, but makes no turn.
  clock.advanceTicks();
  EXPECT_EQ(form.LoadtxtCpuCpu.count(), 2u);
  EXPECT_TRUE(form.Talk.enabled());
  EXPECT_EQ(form.T6.interval(), 1);
  EXPECT_TRUE(form.Log.empty()) << "no turn without Enter";

  form.Input.setText(cp("набранное"));
  // Enter turns the list's first line, Привет, whose reply Как дела? then replaces both the file
  // and the list.
  EXPECT_TRUE(form.Self.pressEnter());
  EXPECT_EQ(spoken(form.Log), (Lines{"USER Привет.", "CPU Как дела?"}))
      << "the list's first line, not the typed text";
  EXPECT_TRUE(form.Input.text().empty());
  EXPECT_EQ(exchangeFile(), (Lines{"Как дела?"}));
  EXPECT_EQ(form.LoadtxtCpuCpu.lines(), (Lines{cp("Как дела?")}));

  // The list now holds the reply, so a second Enter answers Как дела? with Хорошо.
  EXPECT_TRUE(form.Self.pressEnter()) << "Enter again before the next read";
  EXPECT_EQ(spoken(form.Log).back(), "CPU Хорошо.") << "the turn answers its own reply";
}

TEST_F(ExchangeTest, WithNeitherTriggerChosenATickEnablesTalk) {
  writeExchange({"Привет"});
  // With RB1 unchecked no trigger is chosen, yet a tick still enables Talk without a turn.
  form2.RB1.setChecked(false);
  form.Cpu31.click();
  clock.advanceTicks();
  EXPECT_TRUE(form.Talk.enabled());
  EXPECT_TRUE(form.Log.empty());
}

TEST_F(ExchangeTest, TheTimerTriggerTurnsAtOnceAndThenEveryPeriod) {
  writeExchange({"Привет", "вторая", "третья"});
  chooseTimerTrigger("1000");
  // Talk is enabled and Speak disabled beforehand, which shows the timer's turn does not depend on
  // Speak being enabled and that the tick disables Talk.
  form.Talk.setEnabled(true);
  form.Speak.setEnabled(false);
  form.Cpu31.click();

  clock.advanceTicks();
  EXPECT_EQ(spoken(form.Log), (Lines{"USER Привет.", "CPU Как дела?"}))
      << "the first tick comes after 1 ms and turns whatever Speak shows";
  EXPECT_EQ(folder.readBytes("Txt.Dat"), cp("Как дела?") + "\r\n")
      << "only the first line answered, the file rewritten as one line with CR LF";
  EXPECT_EQ(form.T6.interval(), 1000);
  EXPECT_FALSE(form.Talk.enabled());

  // One tick short of the 1000 ms period there is still no second turn. One more tick reaches it,
  // and the second turn adds two lines.
  clock.advanceMs(1000 - toolkit::FakeClock::kTickMs);
  EXPECT_EQ(form.Log.count(), 2u);
  clock.advanceTicks();
  EXPECT_EQ(form.Log.count(), 4u);
  // A further 1008 ms, 63 ticks of 16 ms, passes the next period once more, so the third turn
  // completes the ring.
  clock.advanceMs(1008);
  EXPECT_EQ(spoken(form.Log), (Lines{"USER Привет.", "CPU Как дела?", "USER Как дела?",
                                     "CPU Хорошо.", "USER Хорошо.", "CPU Привет!"}))
      << "one copy alone answers its own reply every period";
}

TEST_F(ExchangeTest, TheIntervalFollowsThePeriodAndIsNeverSetBack) {
  writeExchange({"Привет"});
  form.Cpu31.click();
  // Switching the mode leaves T6 at 1 ms, so the first read comes at the next tick.
  EXPECT_EQ(ticksUntilRead(), 1) << "the first switch reads at the first tick";

  chooseTimerTrigger("20000");
  // A new period is only taken when a tick runs, so one more tick at 1 ms passes first, and that
  // tick sets 20000.
  EXPECT_EQ(ticksUntilRead(), 1) << "the Enter phase's 1 ms still holds for the next tick";
  EXPECT_EQ(form.T6.interval(), 20000);
  // (20000 + 15) / 16 rounds the period up to whole 16 ms ticks, here 1250.
  EXPECT_EQ(ticksUntilRead(), (20000 + 15) / 16) << "the same value does not restart the count";

  form.CpuUser1.click();
  form2.RB1.click();
  form.Cpu31.click();
  // Switching to Cpu\User and back does not reset T6, so the first read waits the 20000 ms left
  // from before.
  EXPECT_EQ(ticksUntilRead(), (20000 + 15) / 16) << "a later switch waits the last period";
  EXPECT_EQ(form.T6.interval(), 20000) << "the Enter trigger keeps the interval";

  form2.RB2.click();
  form2.SpinEdit1.setText("500");
  EXPECT_EQ(ticksUntilRead(), (20000 + 15) / 16) << "a new period is taken at the next tick";
  // The 500 is taken at the tick that ends the 20000 wait. From then on, reads come every (500 +
  // 15) / 16 = 32 ticks.
  EXPECT_EQ(ticksUntilRead(), (500 + 15) / 16) << "and restarts the count from there";
}

TEST_F(ExchangeTest, AMissingFileIsReportedOnceAndAgainAfterASuccess) {
  form2.Edit1.setText("Data base\\Nope.Dat");
  chooseTimerTrigger("1");
  // An old line in the list shows that a failed read leaves the list untouched.
  form.LoadtxtCpuCpu.add(cp("старое"));
  form.Talk.setEnabled(true);
  form.Cpu31.click();
  // With a 1 ms period, five ticks fail five times, yet the box is shown only once.
  clock.advanceTicks(5);
  EXPECT_EQ(shownMessages(), (Lines{"Cannot open file Data base\\Nope.Dat."}));
  EXPECT_EQ(form.LoadtxtCpuCpu.lines(), (Lines{cp("старое")})) << "the list keeps its lines";
  EXPECT_TRUE(form.Talk.enabled());
  EXPECT_EQ(form.T6.interval(), 1);
  EXPECT_TRUE(form.Log.empty());

  // Once the file exists, the next tick reads it and turns.
  writeExchange({"Привет"}, "Data base/Nope.Dat");
  clock.advanceTicks();
  EXPECT_EQ(spoken(form.Log), (Lines{"USER Привет.", "CPU Как дела?"}))
      << "the next tick tries again";
  // Removing the file after a success lets the next failure be shown again, making two boxes in
  // all.
  std::filesystem::remove(folder.path() / "Data base/Nope.Dat");
  clock.advanceTicks(3);
  EXPECT_EQ(shownMessages().size(), 2u) << "shown again after a success";
}

TEST_F(ExchangeTest, AFailingTurnIsTriedAgainOncePerPeriodNotAtEveryTick) {
  // The tick sets the interval and disables Talk before its turn, so a turn that fails leaves
  // the period in force.
  const struct {
    const char* why;
    std::function<void()> prepare;
    std::string message;
  } rows[] = {
      {.why = "a read-only exchange file: the write-back fails",
       .prepare =
           [this] {
             writeExchange({"Привет"});
             // Mode 0444 lets the read succeed while the write-back fails.
             std::filesystem::permissions(folder.path() / "Txt.Dat", std::filesystem::perms(0444));
           },
       .message = "Cannot create file D:\\Txt.Dat."},
      {.why = "an exchange file without a line: the turn fails at its phrase",
       .prepare = [this] { writeExchange({}); },
       .message = "List index out of bounds (0)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    row.prepare();
    chooseTimerTrigger("2000");
    form.Talk.setEnabled(true);
    form.Cpu31.click();
    EXPECT_EQ(ticksUntilReread(), 1);
    EXPECT_EQ(shownMessages(), (Lines{row.message}));
    EXPECT_EQ(form.T6.interval(), 2000);
    EXPECT_FALSE(form.Talk.enabled());
    // The failure leaves the 2000 ms period in force, so each retry waits (2000 + 15) / 16 = 125
    // ticks.
    EXPECT_EQ(ticksUntilReread(), (2000 + 15) / 16) << "the next try after a period";
    EXPECT_EQ(ticksUntilReread(), (2000 + 15) / 16);
    // Leaving the mode, restoring write permission, clearing the box and setting T6 back to 1 ms
    // give the next row a fresh start.
    form.CpuUser1.click();
    std::filesystem::permissions(folder.path() / "Txt.Dat", std::filesystem::perms(0644));
    box.shown.clear();
    form.T6.setInterval(1);
  }
}

TEST_F(ExchangeTest, TheTimerTakesThePeriodFieldClampedToItsRange) {
  const struct {
    std::string field;
    int interval;
  } rows[] = {
      {.field = "2500", .interval = 2500},   {.field = "0", .interval = 1},
      {.field = "-40", .interval = 1},       {.field = "36000", .interval = 36000},
      {.field = "36001", .interval = 36000}, {.field = "250000", .interval = 36000},
      {.field = "x", .interval = 1},
  };
  writeExchange({"Привет"});
  form.Cpu31.click();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.field);
    chooseTimerTrigger(row.field);
    // T6 goes back to 1 ms before each row, so the next tick takes the row's field at once. Values
    // below 1 and text that is not a number give 1, and values above 36000 give 36000.
    form.T6.setInterval(1);
    clock.advanceTicks();
    EXPECT_EQ(form.T6.interval(), row.interval);
  }
}

TEST_F(ExchangeTest, AnExchangePathThatIsNoFileIsReportedWithoutWaitingOnIt) {
  chooseTimerTrigger("1");
  form2.Edit1.setText("Data base\\Talk.Dat");
  const auto talk = folder.path() / "Data base/Talk.Dat";
  const struct {
    const char* why;
    bool pipe;  // a named pipe, else a folder
  } rows[] = {
      {.why = "a folder", .pipe = false},
      {.why = "a named pipe", .pipe = true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    std::optional<testing_support::NamedPipe> pipe;
    // The path is made either a named pipe or a folder, and neither is a regular file.
    if (row.pipe)
      pipe.emplace(talk);
    else
      std::filesystem::create_directories(talk);
    form.Cpu31.click();
    clock.advanceTicks(3);
    EXPECT_EQ(shownMessages(), (Lines{"Cannot open file Data base\\Talk.Dat."}));
    EXPECT_TRUE(form.Log.empty());
    if (pipe) {
      // Opening a named pipe for reading blocks until a writer appears, so the pipe must never
      // have been waited on.
      EXPECT_FALSE(pipe->waitedOn());
    }
    form.CpuUser1.click();
    box.shown.clear();
    // Leaving the mode and clearing the box and the path give the next row a fresh start.
    std::filesystem::remove(talk);
  }
}

TEST_F(ExchangeTest, APathTypedWhileTheReadsFailShowsOneBoxUntilAReadSucceeds) {
  writeExchange({"Привет"}, "Data base/Talk.Dat");
  form.Cpu31.click();
  std::string typed;
  // Each partial path is read at one tick. The first, "D", fails and shows its box, and the later
  // failures stay silent until the full path reads.
  for (const char c : std::string("Data base\\Talk.Dat")) {
    typed += c;
    form2.Edit1.setText(typed);
    clock.advanceTicks();
  }
  EXPECT_EQ(shownMessages(), (Lines{"Cannot open file D."})) << "the first failing read only";
  EXPECT_EQ(form.LoadtxtCpuCpu.lines(), (Lines{cp("Привет")}));
  // After a successful read, the next failure is shown again.
  form2.Edit1.setText("Data base\\Gone.Dat");
  clock.advanceTicks();
  EXPECT_EQ(shownMessages().back(), "Cannot open file Data base\\Gone.Dat.")
      << "a failure after a success is shown";
  form.CpuUser1.click();
  // Leaving and re-entering the mode resets the reporting, so the same failing path shows a third
  // box.
  form.Cpu31.click();
  clock.advanceTicks();
  EXPECT_EQ(shownMessages().size(), 3u) << "leaving the mode starts the reporting afresh";
}

TEST_F(ExchangeTest, AWriteBackThatFailsLeavesTheReplyShownAndSkipsTheFinalSteps) {
  // A file that can be read but never replaced, whoever runs the test.
  folder.writeLines("Data base/AI/Words.Dat", {"LINUX^Это ядро.;"});
  // On Linux this file can be read but not replaced. It holds "Linux", which matches the LINUX key
  // written above.
  form2.Edit1.setText("/proc/sys/kernel/ostype");
  form.Cpu31.click();
  clock.advanceTicks();
  form.Input.setText(cp("набранное"));
  // Enter runs under the dispatch, so the write-back failure becomes a box and the turn's later
  // steps are skipped.
  errors.runEvent([this] { form.Self.pressEnter(); });
  EXPECT_EQ(shownMessages(), (Lines{"Cannot create file /proc/sys/kernel/ostype."}));
  EXPECT_EQ(spoken(form.Log).back(), "CPU Это ядро.");
  EXPECT_EQ(form.LoadtxtCpuCpu.lines(), (Lines{cp("Это ядро.")}));
  EXPECT_EQ(utf8(form.Input.text()), "набранное") << "the final steps did not run";
  EXPECT_TRUE(form.Conversation.LastCpuPhrase.empty());
}

TEST_F(ExchangeTest, AFileHoldingANulByteIsAnsweredAndReplacedWhole) {
  // The other side's text ends at the NUL; the whole old content is meant to go, so the
  // write-back is no loss and must not stop the conversation.
  folder.writeBytes("Txt.Dat", cp("Привет") + std::string(1, '\0') + "junk\r\n");
  chooseTimerTrigger("1");
  form.Cpu31.click();
  clock.advanceTicks();
  EXPECT_TRUE(box.shown.empty()) << shownMessages().front();
  EXPECT_EQ(spoken(form.Log), (Lines{"USER Привет.", "CPU Как дела?"}));
  EXPECT_EQ(exchangeFile(), (Lines{"Как дела?"}));
  // The whole file is replaced by the reply and CR LF, so nothing after the NUL remains.
  EXPECT_EQ(folder.readBytes("Txt.Dat"), cp("Как дела?") + "\r\n");
}

TEST_F(ExchangeTest, AFileWithoutALineStopsTheTurnBeforeAnythingIsShown) {
  writeExchange({});
  chooseTimerTrigger("1");
  form.Cpu31.click();
  clock.advanceTicks(4);
  EXPECT_EQ(shownMessages(), (Lines{"List index out of bounds (0)"})) << "once, not at every tick";
  EXPECT_EQ(viewLines(form.RE1), (Lines{kCpuCpuLine}));
  EXPECT_TRUE(form.Log.empty());
  // The empty file is left as it was, because the turn fails before any write-back.
  EXPECT_EQ(folder.readBytes("Txt.Dat"), "");
  // The failure does not stop T6.
  EXPECT_TRUE(form.T6.enabled());
}

TEST_F(ExchangeTest, AnEmptyFirstLineIsNoTurn) {
  // Only the first line is turned. Because it is empty there is no turn, even though the second
  // line is a known phrase.
  writeExchange({"", "Привет"});
  chooseTimerTrigger("1");
  form.Cpu31.click();
  clock.advanceTicks(3);
  EXPECT_TRUE(box.shown.empty());
  EXPECT_TRUE(form.Log.empty());
  EXPECT_EQ(exchangeFile(), (Lines{"", "Привет"})) << "nothing written";
}

TEST_F(ExchangeTest, MarkerCharactersOfTheOtherSideAreDroppedBeforeTheTurn) {
  const struct {
    const char* why;
    std::string firstLine;
    std::string userLine;  // as logged; empty for no turn
  } rows[] = {
      {.why = "a known phrase with markers", .firstLine = "При^вет;", .userLine = "Привет."},
      {.why = "branch and exit marks", .firstLine = "__Привет@", .userLine = "Привет."},
      {.why = "a follow-up bar", .firstLine = "Привет|", .userLine = "Привет."},
      {.why = "markers only is no turn", .firstLine = "^;|_@", .userLine = ""},
  };
  form.Cpu31.click();
  for (const auto& row : rows) {
    writeExchange({row.firstLine});
    // Loading the list and clicking Speak makes one turn directly, without the timer.
    form.LoadtxtCpuCpu.loadFromFile("Txt.Dat");
    form.Log.clear();
    // Clearing the log and the last phrases keeps each row from depending on what the row before
    // it said.
    form.Conversation.LastUserPhrase.clear();
    form.Conversation.LastCpuPhrase.clear();
    form.Speak.click();
    const Lines expected =
        row.userLine.empty() ? Lines{} : Lines{"USER " + row.userLine, "CPU Как дела?"};
    EXPECT_EQ(spoken(form.Log), expected) << row.why;
  }
}

TEST_F(ExchangeTest, AnUnknownPhraseWithMarkersIsLearnedAsAWellFormedLine) {
  form.Cpu31.click();
  writeExchange({"Моя^ кошка; сп_ит|@"});
  form.LoadtxtCpuCpu.loadFromFile("D:\\Txt.Dat");
  form.Speak.click();
  ASSERT_TRUE(box.shown.empty());
  EXPECT_EQ(spoken(form.Log).front(), "USER Моя кошка спит.");
  const Lines after = folder.readLines("Data base/AI/Words.Dat");
  // Every line of Words.Dat must still parse as a well-formed key line after learning.
  for (const std::string& line : after) EXPECT_TRUE(engine::KeyLine(cp(line)).wellFormed()) << line;
  // The phrase is learned, if at all, without the other side's markers: as a key line of its
  // own, or as a general reply.
  for (const char* name : {"Words.Dat", "W1.Dat", "W2.Dat"})
    for (const std::string& line : folder.readLines(std::string("Data base/AI/") + name)) {
      // Only lines that hold ОШК or ошк can have come from the phrase, so all other lines are
      // skipped.
      if (line.find("ОШК") == std::string::npos && line.find("ошк") == std::string::npos) continue;
      EXPECT_TRUE(line == "МОЯ КОШКА СПИТ^" || line == "Моя кошка спит.") << name << ": " << line;
    }
}

TEST_F(ExchangeTest, APhraseOfSignsOnlyIsAnsweredButLearnsNoKeyLine) {
  const Lines before = folder.readLines("Data base/AI/Words.Dat");
  form.Cpu31.click();
  writeExchange({"!,,,,,,."});
  form.LoadtxtCpuCpu.loadFromFile("D:\\Txt.Dat");
  form.Speak.click();
  ASSERT_TRUE(box.shown.empty());
  EXPECT_EQ(spoken(form.Log).size(), 2u);
  // Words.Dat is unchanged, so a phrase of signs only gives no key line.
  EXPECT_EQ(folder.readLines("Data base/AI/Words.Dat"), before);
}

/// Two main windows in one working folder, each with its own editor left at its first path.
class TwoCopiesTest : public ShellTest {
 protected:
  // Both copies get the ring knowledge base, quieted jobs and their own secondary forms, so only
  // their T6 jobs run.
  TwoCopiesTest() {
    writeRingKnowledgeBase(folder);
    random.fallBackToLowest();
    for (auto* copy : {&a, &b}) quietStartUpJobs(*copy);
    a.attachForms(editorA, aboutA, keyboardA, nameA);
    b.attachForms(editorB, aboutB, keyboardB, nameB);
  }
  // Both windows share one clock and one set of services, so a single clock drives both and their
  // turns interleave.
  shell::TForm1 a{shell::MainWindowServices{clock, screen, MP, MP2, random, application, dialogs}};
  shell::TForm1 b{shell::MainWindowServices{clock, screen, MP, MP2, random, application, dialogs}};
  modes::TForm2 editorA, editorB;
  modes::TForm3 aboutA{screen}, aboutB{screen};
  inputaids::TForm4 keyboardA{clock}, keyboardB{clock};
  modes::TForm5 nameA{clock, screen}, nameB{clock, screen};
};

TEST_F(TwoCopiesTest, CopiesWithTheFirstPathMeetInOneFileAndAnswerEachOther) {
  folder.writeLines("Txt.Dat", {"Привет"});
  // Both editors keep their first path, so both read and write Txt.Dat. Each picks the timer
  // trigger with a 1000 ms period.
  for (auto* editor : {&editorA, &editorB}) {
    ASSERT_EQ(editor->Edit1.text(), "D:\\Txt.Dat");
    editor->RB2.click();
    editor->SpinEdit1.setText("1000");
  }
  a.Cpu31.click();
  // A starts 20 ticks before B, so A answers Привет first and writes its reply for B to read.
  clock.advanceTicks(20);
  b.Cpu31.click();
  clock.advanceMs(4000);

  const Lines saidByA = spoken(a.Log);
  const Lines saidByB = spoken(b.Log);
  ASSERT_GE(saidByA.size(), 6u);
  ASSERT_GE(saidByB.size(), 6u);
  EXPECT_EQ(saidByA[0], "USER Привет.");
  Lines cpuOfA, userOfB;
  // Each reply A writes is the next line B reads, so A's CPU lines must match B's USER lines in
  // order. The comparison runs over the shorter of the two lists.
  for (const auto& line : saidByA)
    if (line.rfind("CPU ", 0) == 0) cpuOfA.push_back(line.substr(4));
  for (const auto& line : saidByB)
    if (line.rfind("USER ", 0) == 0) userOfB.push_back(line.substr(5));
  cpuOfA.resize(std::min(cpuOfA.size(), userOfB.size()));
  userOfB.resize(cpuOfA.size());
  EXPECT_EQ(cpuOfA, userOfB);
  EXPECT_TRUE(box.shown.empty());
}

}  // namespace
}  // namespace shell_testing
