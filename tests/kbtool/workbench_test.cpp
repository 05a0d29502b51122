// boltomir-kb's workbench: why tells the path a real turn took, test runs a suite of
// conversations against it, lint finds rules that never answer or answer where they should not;
// export and import refuse folders that are not what they seem.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/file_bytes.h"
#include "kbtool/conversation_suite.h"
#include "kbtool/folder_transfer.h"
#include "kbtool/knowledge_check.h"
#include "kbtool/knowledge_lint.h"
#include "kbtool/traced_conversation.h"
#include "tests/kbtool/knowledge_base_folder.h"
#include "tests/support/working_folder.h"

namespace {

namespace fs = std::filesystem;
using kbtool::TurnPath;
using kbtool_testing::Lines;

// A knowledge base of the given Words.Dat and one line in every other file a turn reads.
class TinyBase : public kbtool_testing::KnowledgeBaseFolder {
 public:
  // Besides Words.Dat there is one line in each file a turn can read. Questions draw from W1.Dat
  // and fallbacks from W2.Dat, as the cases below expect. Collection.Dat starts empty because
  // insults are appended to it.
  explicit TinyBase(const Lines& words)
      : KnowledgeBaseFolder({{"AI/Words.Dat", words},
                             {"AI/W1.Dat", {"Спроси попроще?"}},
                             {"AI/W2.Dat", {"Понятно."}},
                             {"AI/X.Dat", {"Не груби."}},
                             {"AI/Povtor.Dat", {"Ты повторяешься."}},
                             {"AI/CPUpvt.dat", {"(снова)"}},
                             {"AI/BigString.Dat", {"Длинно."}},
                             {"AI/Collection.Dat", {}}}) {}
  // Raw bytes, so the file can be compared before and after a conversation byte for byte.
  std::string words() const { return readBytes("AI/Words.Dat"); }
};

// A new TracedConversation per call gives every phrase sequence the same starting state. Earlier
// phrases still shape the last turn through branch context, repeats and learning, but only the
// last turn's path is returned.
TurnPath lastTurn(const TinyBase& base, const Lines& phrases) {
  kbtool::TracedConversation conversation(base.dataBase());
  TurnPath path;
  for (const auto& phrase : phrases) path = conversation.say(phrase);
  return path;
}

// The last line is a learned key without replies, which learning can give the user's phrase as
// a reply to «Отлично.».
const Lines kGreetings = {"ПРИВЕТ^Здравствуй! Как дела?;", "_ХОРОШО^Рад за тебя!;",
                          "КАК ДЕЛА^Отлично.;", "ПОКА^До встречи.;@", "ОТЛИЧНО^"};

// One row of the table: a label, the phrases spoken in order, and checks run on the path of the
// last one.
struct WhyCase {
  const char* name;
  Lines phrases;
  std::function<void(const TurnPath&)> check;
};

TEST(WhyTest, TellsThePathOfTheLastTurn) {
  const WhyCase cases[] = {
      {.name = "a whole key, with its line",
       .phrases = {"привет"},
       .check =
           [](const TurnPath& path) {
             // The line must be present before the checks below dereference it; line numbers count
             // from 1.
             ASSERT_TRUE(path.line);
             EXPECT_EQ(path.line->key, "ПРИВЕТ");
             EXPECT_EQ(path.line->number, 1u);
             EXPECT_TRUE(path.line->wholeKey);
             EXPECT_EQ(path.reply, "Здравствуй! Как дела?");
             // The line has one reply, so there is one alternative to draw from.
             EXPECT_EQ(path.alternatives, 1u);
             // A turn answered by a key writes nothing to the base.
             EXPECT_TRUE(path.written.empty());
           }},
      {.name = "key words apart in the phrase",
       .phrases = {"как твои дела"},
       .check =
           [](const TurnPath& path) {
             ASSERT_TRUE(path.line);
             EXPECT_EQ(path.line->number, 3u);
             EXPECT_FALSE(path.line->wholeKey);
             // Each key word is listed with the phrase word it was found in. The words appear as
             // the phrase is rewritten, with a capital first letter.
             EXPECT_EQ(path.line->foundIn, (Lines{"«КАК» in «Как»", "«ДЕЛА» in «дела»"}));
           }},
      {.name = "a key word inside a word of the phrase",
       .phrases = {"как ты проделал это"},
       .check =
           [](const TurnPath& path) {
             ASSERT_TRUE(path.line);
             // A key word matches inside a longer word: «ДЕЛА» is found in «проделал».
             EXPECT_EQ(path.line->foundIn, (Lines{"«КАК» in «Как»", "«ДЕЛА» in «проделал»"}));
           }},
      {.name = "the branch line after its main line",
       .phrases = {"привет", "хорошо"},
       .check =
           [](const TurnPath& path) {
             ASSERT_TRUE(path.line);
             EXPECT_EQ(path.line->key, "_ХОРОШО");
             EXPECT_EQ(path.line->number, 2u);
             // The branch line answers only because «привет» matched its main line on the turn
             // before.
             EXPECT_TRUE(path.line->branch);
           }},
      {.name = "no branch without its main line first",
       .phrases = {"хорошо"},
       .check = [](const TurnPath& path) { EXPECT_TRUE(path.fallback); }},
      {.name = "the exit marker",
       .phrases = {"пока"},
       .check = [](const TurnPath& path) { EXPECT_TRUE(path.exitMarker); }},
      {.name = "fallback and what learning writes",
       .phrases = {"абракадабра"},
       .check =
           [](const TurnPath& path) {
             ASSERT_TRUE(path.fallback);
             EXPECT_EQ(path.fallback->file, "AI/W2.Dat");
             EXPECT_EQ(path.fallback->number, 1u);
             EXPECT_TRUE(path.learnedKey);
             EXPECT_EQ(path.written,
                       (Lines{"AI/Words.Dat + «АБРАКАДАБРА^»", "AI/W2.Dat + «Абракадабра.»"}));
           }},
      {.name = "a question falls back on W1.Dat",
       .phrases = {"абракадабра?"},
       .check =
           [](const TurnPath& path) {
             // The trailing "?" sends the fallback to W1.Dat instead of W2.Dat.
             ASSERT_TRUE(path.fallback);
             EXPECT_EQ(path.fallback->file, "AI/W1.Dat");
           }},
      {.name = "a topic mark keeps the general reply out",
       .phrases = {"я так устал"},
       .check =
           [](const TurnPath& path) {
             EXPECT_EQ(path.topic, "УСТАЛ");
             // With a topic mark only the key is learned; no line is written to W2.Dat.
             EXPECT_EQ(path.written, Lines{"AI/Words.Dat + «Я ТАК УСТАЛ^»"});
           }},
      {.name = "an insult, with its fragment and its record",
       .phrases = {"ты дебил"},
       .check =
           [](const TurnPath& path) {
             EXPECT_EQ(path.insult, "ДЕБИЛ");
             EXPECT_EQ(path.reply, "Не груби.");
             // The insult's reply comes from X.Dat, and the phrase is recorded in Collection.Dat
             // after a ">>> " prefix.
             EXPECT_EQ(path.written, Lines{"AI/Collection.Dat + «>>> Ты дебил.»"});
           }},
      {.name = "a repeated phrase",
       .phrases = {"привет", "Привет"},
       .check =
           [](const TurnPath& path) {
             // The repeat is detected although the case differs, and no key line is consulted.
             EXPECT_TRUE(path.repeated);
             EXPECT_FALSE(path.line);
           }},
      {.name = "learning earlier in the conversation answers later",
       // The fixed seed's draws: the fourth turn's TurnDraw is 2, so learning gives «Отлично.»
       // its reply.
       .phrases = {"привет", "привет", "как дела", "абракадабра", "отлично!"},
       .check =
           [](const TurnPath& path) {
             ASSERT_TRUE(path.line);
             EXPECT_EQ(path.line->key, "ОТЛИЧНО");
             EXPECT_EQ(path.reply, "Абракадабра.");
             // The line that answers exists only in the conversation's own copy of Words.Dat; the
             // user's file is left as it was.
             EXPECT_TRUE(path.line->inCopyOnly);
             EXPECT_EQ(path.line->number, 6u);
           }},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // A fresh base for each case, since learning changes the conversation's copy of the words.
    const TinyBase base(kGreetings);
    row.check(lastTurn(base, row.phrases));
  }
}

TEST(WhyTest, NeverWritesTheUsersFilesAndRepeatsItsDraws) {
  // Five replies on one line make the reply depend on the draw, so repeatability is really tested.
  const TinyBase base({"ПРИВЕТ^Раз;Два;Три;Четыре;Пять;"});
  const std::string before = base.words();
  // The middle phrase triggers learning, which would change Words.Dat if the tool wrote to the
  // user's files.
  const auto first = lastTurn(base, {"привет", "абракадабра", "привет снова"});
  const auto second = lastTurn(base, {"привет", "абракадабра", "привет снова"});
  EXPECT_EQ(base.words(), before);
  EXPECT_EQ(first.reply, second.reply);
  // Two runs of the same phrases draw the same numbers and give the same reply.
  EXPECT_EQ(first.drawn, second.drawn);
}

TEST(WhyTest, ReadsAUtf8Export) {
  testing_support::WorkingFolder folder;
  folder.writeBytes("kb/AI/Words.Dat", "ПРИВЕТ^Здравствуй!;\n");
  folder.writeBytes("kb/AI/W2.Dat", "Понятно.\n");
  // The folder holds UTF-8 with LF and only two files, and the conversation reads it directly.
  kbtool::TracedConversation conversation(folder.path() / "kb");
  const auto path = conversation.say("Привет");
  EXPECT_EQ(path.reply, "Здравствуй!");
  ASSERT_TRUE(path.line);
  EXPECT_EQ(path.line->number, 1u);
}

TEST(WhyTest, DescribesEachStep) {
  const TinyBase base(kGreetings);
  const auto lines = kbtool::describePath(lastTurn(base, {"пока"}));
  // Each step becomes one line: the key and where it lives, what was found where, the chosen
  // alternative, the exit marker, and what the turn writes.
  EXPECT_EQ(lines, (Lines{"whole key «ПОКА» at AI/Words.Dat:4", "found: «ПОКА» in «Пока»",
                          "alternative 1 of 1",
                          "the line ends with \"@\": the exit sequence starts", "writes nothing"}));
}

TEST(SuiteTest, ReadsConversationsAndExpectations) {
  // The suite format: "#" starts a comment, and a blank line ends a conversation. After "=>" comes
  // a key list split by "|", quoted text, learned, fallback or any. CR LF and spaces around either
  // side are accepted.
  const auto suite = kbtool::parseSuite(
      "# greetings\n"
      "привет => ПРИВЕТ | ЗДРАВСТВУЙ\n"
      "хорошо => _ХОРОШО\n"
      "\n"
      "как дела =>\"Отлично.\"\r\n"
      "  абракадабра  =>  learned \n"
      "что => fallback\n"
      "ну => any\n");
  EXPECT_EQ(suite.errors, Lines{});
  ASSERT_EQ(suite.conversations.size(), 2u);
  ASSERT_EQ(suite.conversations[0].size(), 2u);
  EXPECT_EQ(suite.conversations[0][0].expect.keys, (Lines{"ПРИВЕТ", "ЗДРАВСТВУЙ"}));
  EXPECT_EQ(suite.conversations[0][1].line, 3u);
  const auto& second = suite.conversations[1];
  // The blank line split the file, so the second conversation holds the last four steps.
  ASSERT_EQ(second.size(), 4u);
  EXPECT_EQ(second[0].expect.kind, kbtool::Expectation::Kind::Text);
  EXPECT_EQ(second[0].expect.text, "Отлично.");
  EXPECT_EQ(second[1].phrase, "абракадабра");
  EXPECT_EQ(second[1].expect.kind, kbtool::Expectation::Kind::Learned);
  EXPECT_EQ(second[2].expect.kind, kbtool::Expectation::Kind::Fallback);
  EXPECT_EQ(second[3].expect.kind, kbtool::Expectation::Kind::Any);
}

TEST(SuiteTest, NamesTheLinesItCannotRead) {
  const auto suite = kbtool::parseSuite("привет ПРИВЕТ\n => ПРИВЕТ\nпривет => ПРИВЕТ |  | ПОКА\n");
  EXPECT_EQ(
      suite.errors,
      (Lines{"1: no \"=>\" between the phrase and what is expected", "2: no phrase before \"=>\"",
             "3: expected a key, \"text\", learned, fallback or any after \"=>\""}));
}

TEST(SuiteTest, ReportsEachFailureWithItsLineAndPath) {
  const TinyBase base(kGreetings);
  const auto suite = kbtool::parseSuite(
      "привет => ПРИВЕТ\n"
      "хорошо => _ХОРОШО\n"
      "\n"
      "хорошо => _ХОРОШО\n"
      "как дела => \"Отлично.\"\n"
      "абракадабра => learned\n"
      "абракадабра => learned\n"
      "пока => fallback\n");
  kbtool::TracedConversation conversation(base.dataBase());
  // The name passed in becomes the file prefix of every failure message.
  const auto result = kbtool::runSuite(suite, conversation, "s.suite");
  EXPECT_EQ(result.passed, 4u);
  EXPECT_EQ(result.failed, 3u);
  ASSERT_EQ(result.failures.size(), 3u);
  // A failure shows the suite line, the phrase, the expectation and the reply, followed by the
  // full path description joined with "; ".
  EXPECT_EQ(result.failures[0],
            "s.suite:4: «хорошо»: expected _ХОРОШО, got «Понятно.» — fallback: no key answered; "
            "reply from AI/W2.Dat:1; writes AI/Words.Dat + «ХОРОШО^»; writes AI/W2.Dat + "
            "«Хорошо.»");
  // The second «абракадабра» is a repeat, so it neither falls back nor learns.
  EXPECT_TRUE(result.failures[1].starts_with("s.suite:7: «абракадабра»: expected learned, got "))
      << "the same phrase again is a repeat: " << result.failures[1];
  // «пока» matches the exit line, so it is not a fallback.
  EXPECT_TRUE(result.failures[2].starts_with("s.suite:8: «пока»: expected fallback"));
}

// One lint case: the Words.Dat lines, the dictionary written beside it, how many of its first
// words count as common, and the findings expected.
struct LintCase {
  const char* name;
  Lines words;
  Lines dictionary;  // in the order of use: the first `commonWords` are the common ones
  std::size_t commonWords = kbtool::kCommonWords;
  Lines findings;  // formatted, without the fix
};

// The fix is cleared before formatting, so the expected strings compare only severity, line and
// reason; another test checks fixes separately.
std::string withoutFix(const kbtool::LintFinding& finding) {
  auto plain = finding;
  plain.fix.clear();
  return kbtool::formatLintFinding(plain);
}

TEST(LintTest, FindsRulesThatNeverAnswerOrAnswerAmiss) {
  const LintCase cases[] = {
      {.name = "a clean base",
       .words = {"ПРИВЕТ^Здравствуй.;", "_ХОРОШО^Рад.;", "КАК ДЕЛА^Отлично.;"},
       .dictionary = {"привет", "хорошо", "дела", "делать"},
       .findings = {}},
      {.name = "lines the engine passes over, an orphan branch, a lower-case key",
       .words = {"_ВЕТКА^Ответ.;", "БЕЗ ОТВЕТА^Ответ", "Привет^Здравствуй.;"},
       .dictionary = {},
       .findings =
           {"AI/Words.Dat:1: fault: a branch line with no main line above it: it never answers",
            "AI/Words.Dat:2: fault: no final \";\" after the replies: the engine passes this line "
            "over",
            "AI/Words.Dat:3: fault: the key «Привет» holds lower-case letters, which never "
            "match"}},
      {.name = "a duplicate key and a key never reached",
       .words = {"КОТ^Мяу.;", "КОТ^Мур.;", "КОТЕНОК^Малыш.;", "ПЕС^Гав.;"},
       .dictionary = {},
       .findings = {"AI/Words.Dat:2: fault: the key «КОТ» is the same as line 1's: it never "
                    "answers",
                    "AI/Words.Dat:3: fault: never reached: line 1's key «КОТ» is found in every "
                    "phrase that holds «КОТЕНОК», and line 1 comes first"}},
      {.name = "the longer key first is fine; branch siblings shadow each other",
       .words = {"КОТЕНОК^Малыш.;", "КОТ^Мяу.;", "_ДА^Хорошо.;", "_ДАЛЕКО^Где?;", "__ДА^Ну.;"},
       .dictionary = {},
       .findings = {"AI/Words.Dat:4: fault: never reached: line 3's key «ДА» is found in every "
                    "phrase that holds «ДАЛЕКО», and line 3 comes first"}},
      {.name = "a reply answered by its own line, and two lines answering each other",
       .words = {"ДОБРОЕ УТРО^Доброе утро!;", "ВРЕМЯ^Я всё понимаю.;", "ПОНИМАЮ^Время летит.;"},
       .dictionary = {},
       .findings =
           {"AI/Words.Dat:1: fault: the reply «Доброе утро!» is answered by its own line: two "
            "copies talking repeat it for ever",
            "AI/Words.Dat:3: fault: this line and line 2 answer each other («Я всё понимаю.» is "
            "answered here, «Время летит.» there): two copies talking go round for ever"}},
      {.name = "a key word inside everyday words, after prefixes, after a compound's first part",
       .words = {"ТЫ ЕШЬ^Я ем.;", "ЛЮБЛЮ^Я тоже.;", "САМОЛЕТ^Летим!;"},
       .dictionary = {"слушаешь", "делаешь", "знаешь", "пьешь", "поешь", "полюблю", "разлюблю",
                      "гидросамолет", "ешь", "читаешь"},
       .findings = {"AI/Words.Dat:1: fault: the key word «ЕШЬ» fires inside common words, such "
                    "as «пьешь», «знаешь», «делаешь»"}},
      {.name = "inside a common word a fault, inside a rare one a warning, at a start nothing",
       .words = {"ГОД^Какой?;", "ПАЧКА^Чего?;", "ЧАСЫ^Тик-так.;"},
       .dictionary = {"сегодня", "часы", "часовой", "колпачка"},
       .commonWords = 3,
       .findings = {"AI/Words.Dat:1: fault: the key word «ГОД» fires inside common words, such as "
                    "«сегодня»",
                    "AI/Words.Dat:2: warning: the key word «ПАЧКА» fires inside rare words, such "
                    "as «колпачка»"}},
      {.name = "a word of the base's own texts is common whatever the dictionary",
       .words = {"ЗАЛ^Большой.;", "ГОВОРИ^Я всё сказал.;"},
       .dictionary = {"привет", "сказал"},
       .commonWords = 1,
       .findings = {"AI/Words.Dat:1: fault: the key word «ЗАЛ» fires inside common words, such as "
                    "«сказал»"}},
      {.name = "a long clean word, a closing sign or a number narrows the short words beside it",
       .words = {"МНЕ ГРУСТНО^Почему?;", "КТО ТЫ?^Бот.;", "МНЕ 2^Молодо!;", "МНЕ БРАТ^Ого.;"},
       .dictionary = {"зимнее", "виктор"},
       .findings = {"AI/Words.Dat:1: warning: the key word «МНЕ» fires inside common words, such "
                    "as «зимнее», but only in a phrase that also holds «ГРУСТНО»",
                    "AI/Words.Dat:2: warning: the key word «КТО» fires inside common words, such "
                    "as «виктор», but only in a phrase that also holds «ТЫ?»",
                    "AI/Words.Dat:3: warning: the key word «МНЕ» fires inside common words, such "
                    "as «зимнее», but only in a phrase that also holds «2»",
                    "AI/Words.Dat:4: fault: the key word «МНЕ» fires inside common words, such as "
                    "«зимнее»"}},
  };
  // Each case gets a new base with its own AI/dictionary.dat; the options set only commonWords.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const TinyBase base(row.words);
    base.write("AI/dictionary.dat", row.dictionary);
    Lines findings;
    for (const auto& finding : kbtool::lintKnowledgeBase(
             base.dataBase(), {.dictionary = {}, .commonWords = row.commonWords}))
      findings.push_back(withoutFix(finding));
    // Findings are compared in order, so the order of lines in Words.Dat fixes the order expected.
    EXPECT_EQ(findings, row.findings);
  }
}

TEST(LintTest, EveryFindingSuggestsAFix) {
  // A duplicate key and an orphan branch are enough to produce findings whose fixes can be
  // checked.
  const TinyBase base({"КОТ^Мяу.;", "КОТ^Мур.;", "_ВЕТКА^Да.;"});
  for (const auto& finding : kbtool::lintKnowledgeBase(base.dataBase()))
    EXPECT_FALSE(finding.fix.empty()) << finding.why;
}

TEST(TransferTest, ExportRefusesAFolderHoldingOtherFiles) {
  const TinyBase base(kGreetings);
  const fs::path out = base.folder_.path() / "out";
  // A stale file that no export writes, next to a hidden .git folder.
  ASSERT_TRUE(base::writeFileBytes(out / "AI" / "Old.Dat", "stale\n"));
  ASSERT_TRUE(base::writeFileBytes(out / ".git" / "HEAD", "ref\n"));
  const auto refused = kbtool::exportFolder(base.dataBase(), out);
  ASSERT_EQ(refused.problems.size(), 1u);
  // Exactly one problem, naming the stray file, and nothing is written.
  EXPECT_TRUE(refused.problems[0].starts_with((out / "AI/Old.Dat").string() + ": not part of"));
  EXPECT_FALSE(fs::exists(out / "AI" / "Words.Dat"));

  fs::remove(out / "AI" / "Old.Dat");
  // Once the stray file is gone, the hidden .git folder does not block the export.
  EXPECT_EQ(kbtool::exportFolder(base.dataBase(), out).problems, Lines{}) << "hidden files stay";
  // Exporting again over its own earlier output is accepted.
  EXPECT_EQ(kbtool::exportFolder(base.dataBase(), out).problems, Lines{}) << "a second export";
}

TEST(TransferTest, ImportRefusesAFolderThatIsNoExport) {
  const TinyBase base(kGreetings);
  const fs::path target = base.folder_.path() / "target";
  // The working folder has no AI/Words.Dat directly below it, so it is refused as not an export.
  const auto noWords = kbtool::importFolder(base.folder_.path(), target);
  ASSERT_EQ(noWords.problems.size(), 1u);
  EXPECT_NE(noWords.problems[0].find("is not an export"), std::string::npos);
  // The original cp1251 base is refused because its text does not read as UTF-8.
  const auto cp1251 = kbtool::importFolder(base.dataBase(), target);
  ASSERT_EQ(cp1251.problems.size(), 1u);
  EXPECT_NE(cp1251.problems[0].find("is not UTF-8"), std::string::npos);
  // Neither refusal creates the target.
  EXPECT_FALSE(fs::exists(target));
}

TEST(TransferTest, ImportReplacesTheExportsFilesAndNamesTheOthers) {
  const TinyBase base(kGreetings);
  const fs::path out = base.folder_.path() / "out";
  ASSERT_EQ(kbtool::exportFolder(base.dataBase(), out).problems, Lines{});
  ASSERT_TRUE(base::writeFileBytes(out / "AI" / "Words.Dat", "ПРИВЕТ^Приветик!;\n"));
  // A file removed from the export is not deleted from the target; it is kept and listed in
  // report.kept.
  fs::remove(out / "AI" / "X.Dat");
  const auto report = kbtool::importFolder(out, base.dataBase());
  EXPECT_EQ(report.problems, Lines{});
  EXPECT_EQ(report.kept, Lines{"AI/X.Dat"});
  // The edited Words.Dat comes back as cp1251 ending in CR LF.
  EXPECT_EQ(base.words(), "\xCF\xD0\xC8\xC2\xC5\xD2^\xCF\xF0\xE8\xE2\xE5\xF2\xE8\xEA!;\r\n");
}

TEST(TransferTest, CheckTakesAUtf8Export) {
  testing_support::WorkingFolder folder;
  folder.writeBytes("kb/AI/Words.Dat", "ПРИВЕТ^Здравствуй!;\nБЕЗ ОТВЕТА^Ответ\n");
  folder.writeBytes("kb/AI/W1.Dat", "Цена: 5 €\nСнег ☃\n");
  const auto findings = kbtool::checkKnowledgeBase(folder.path() / "kb");
  const auto has = [&](const kbtool::Finding& wanted) {
    return std::find(findings.begin(), findings.end(), wanted) != findings.end();
  };
  EXPECT_TRUE(has({"AI/Words.Dat", 2, "no final \";\" after the replies"}));
  EXPECT_TRUE(has({"AI/W1.Dat", 2, "character U+2603 cannot be written in cp1251"}));
  // The folder is read as a UTF-8 export, so no line is reported merely for reading as UTF-8.
  for (const auto& finding : findings)
    EXPECT_EQ(finding.why.find("reads as UTF-8"), std::string::npos) << finding.why;
}

}  // namespace
