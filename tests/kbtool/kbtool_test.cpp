// boltomir-kb: the check reports what the program would stumble over, with file and line; export
// and import carry a folder to UTF-8 and back byte for byte; stats gives the menu's numbers.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/file_bytes.h"
#include "kbtool/folder_access.h"
#include "kbtool/folder_transfer.h"
#include "kbtool/knowledge_check.h"
#include "kbtool/knowledge_lint.h"
#include "kbtool/statistics.h"
#include "tests/kbtool/knowledge_base_folder.h"
#include "tests/support/working_folder.h"

namespace {

namespace fs = std::filesystem;
using kbtool::Finding;
using kbtool_testing::Lines;

// A small knowledge base that the check finds clean, written in the temporary working folder.
class SmallKnowledgeBase : public kbtool_testing::KnowledgeBaseFolder {
 public:
  // The base constructor writes every file of cleanFiles() into a fresh working folder, so each
  // instance starts from the same base that the check finds clean.
  SmallKnowledgeBase() : KnowledgeBaseFolder(cleanFiles()) {}

  // Builds rows of the form "RowN=0" numbered from 1; config(3) gives Row1=0, Row2=0, Row3=0. The
  // check expects 31 rows, so config(31) is clean and config(30) is the one-row-short case below.
  static Lines config(int rows) {
    Lines lines;
    for (int row = 1; row <= rows; ++row) lines.push_back("Row" + std::to_string(row) + "=0");
    return lines;
  }

 private:
  // Words.Dat holds a main line, a branch line marked "_" and a line ending "@". AI.dat has its
  // header and one line after it. Collection.Dat and Log.dat may stay empty, because the program
  // appends to them rather than picking from them.
  static kbtool_testing::KnowledgeFiles cleanFiles() {
    kbtool_testing::KnowledgeFiles files = {
        {"AI/Words.Dat", {"ПРИВЕТ^Здравствуй!;", "_КАК ДЕЛА^Хорошо.|А у тебя?;", "ПОКА^Пока!;@"}},
        {"AI/AI.dat", {"Заголовок", "Мысль."}},
        {"AI/Collection.Dat", {}},
        {"AI/Log.dat", {}},
        {"ini/Config.ini", config(31)}};
    // Each file a turn picks a line from gets exactly one line, since an empty one is reported as
    // a finding.
    for (const char* name : {"Povtor.Dat", "X.Dat", "BigString.Dat", "W1.Dat", "W2.Dat",
                             "CPUpvt.dat", "Pause.Dat", "Begin.dat"})
      files.emplace_back(std::string("AI/") + name, Lines{"Строка."});
    return files;
  }
};

// Mixing the gtest fixture with the base lets TEST_F bodies call dataBase(), write(), writeBytes()
// and folder_ directly.
class KnowledgeBaseTest : public ::testing::Test, public SmallKnowledgeBase {};

TEST_F(KnowledgeBaseTest, ASoundKnowledgeBaseHasNoFindings) {
  // Comparing with an empty vector rather than checking empty() makes a failure print every
  // unexpected finding.
  EXPECT_EQ(kbtool::checkKnowledgeBase(dataBase()), std::vector<Finding>{});
}

TEST_F(KnowledgeBaseTest, FileNamesInOtherLettersAreFoundAsTheProgramFindsThem) {
  // The folder and the file are renamed to upper case, and the check must still find both, with no
  // "is missing" finding.
  fs::rename(dataBase() / "AI" / "Words.Dat", dataBase() / "AI" / "WORDS.DAT");
  fs::rename(dataBase() / "ini", dataBase() / "INI");
  EXPECT_EQ(kbtool::checkKnowledgeBase(dataBase()), std::vector<Finding>{});
}

// One row of the table: a label for SCOPED_TRACE, a change applied to a fresh clean base, and the
// exact findings expected, in order.
struct BrokenCase {
  const char* why;
  std::function<void(SmallKnowledgeBase&)> breakIt;
  std::vector<Finding> findings;
};

TEST(KnowledgeCheckTest, ReportsEachFaultWithItsFileAndLine) {
  const std::string words = "AI/Words.Dat";
  const BrokenCase cases[] = {
      {.why = "every way a Words.Dat line is passed over, and an orphan branch",
       .breakIt =
           [](SmallKnowledgeBase& kb) {
             kb.write("AI/Words.Dat",
                      {"_СИРОТА^Ветка без главной.;", "ПРИВЕТ^Здравствуй!;", "", "БЕЗ КРЫШКИ",
                       "А;Б^Да;", "ВОПРОС^Ответ", "ВОПРОС^Ответ;хвост", "ПУСТО^;", "__^Да;",
                       "_ВЕТКА^Теперь есть главная.;"});
           },
       .findings = {{words, 1, "a branch line with no main line above it"},
                    {words, 3, "empty line"},
                    {words, 4, "no \"^\" after the key"},
                    {words, 5, "\";\" or \"^\" in the key"},
                    {words, 6, "no final \";\" after the replies"},
                    {words, 7, "text after the last \";\""},
                    {words, 8, "an empty reply"},
                    {words, 9, "empty key"}}},
      {.why = "a file a turn picks from is missing",
       .breakIt = [](SmallKnowledgeBase& kb) { kb.remove("AI/W1.Dat"); },
       .findings = {{"AI/W1.Dat", 0, "is missing"}}},
      {.why = "the dialogue log the exit appends to is missing",
       .breakIt = [](SmallKnowledgeBase& kb) { kb.remove("AI/Log.dat"); },
       .findings = {{"AI/Log.dat", 0, "is missing"}}},
      {.why = "a file picked from is empty",
       .breakIt = [](SmallKnowledgeBase& kb) { kb.write("AI/Pause.Dat", {}); },
       .findings = {{"AI/Pause.Dat", 0, "is empty; the program picks a line from it"}}},
      {.why = "AI.dat has its header only",
       .breakIt = [](SmallKnowledgeBase& kb) { kb.write("AI/AI.dat", {"Заголовок"}); },
       .findings = {{"AI/AI.dat", 0, "needs a header line and at least one line after it"}}},
      {.why = "cp1251's unassigned byte",
       .breakIt =
           [](SmallKnowledgeBase& kb) { kb.writeBytes("AI/Povtor.Dat", "ok\r\nbad \x98\r\n"); },
       .findings = {{"AI/Povtor.Dat", 2, "byte 0x98, which has no character in cp1251"}}},
      {.why = "a file saved as UTF-8",
       .breakIt = [](SmallKnowledgeBase& kb) { kb.writeBytes("AI/X.Dat", "Нет уж.\r\n"); },
       .findings = {{"AI/X.Dat", 1, "the line reads as UTF-8; the program reads cp1251"}}},
      {.why = "a NUL byte cuts the file",
       .breakIt =
           [](SmallKnowledgeBase& kb) {
             // The length is passed explicitly so the string keeps the embedded NUL and the bytes
             // after it; the plain literal constructor would stop at "tw".
             kb.writeBytes("AI/Begin.dat", std::string("one\r\ntw\0o\r\nthree\r\n", 17));
           },
       .findings = {{"AI/Begin.dat", 2,
                     "a NUL byte, which ends the text: the rest is never read"}}},
      {.why = "a settings file a row short",
       .breakIt =
           [](SmallKnowledgeBase& kb) {
             kb.write("ini/Config.ini", SmallKnowledgeBase::config(30));
           },
       .findings = {{"ini/Config.ini", 0, "has 30 rows; the program reads 31"}}},
      {.why = "a colour row the settings reader rejects",
       .breakIt =
           [](SmallKnowledgeBase& kb) {
             auto rows = SmallKnowledgeBase::config(31);
             rows[7] = "DialogueColor=серый";
             // A trailing space after the digit is enough for the settings reader to reject the
             // value.
             rows[20] = "UserFontSize=8 ";
             kb.write("ini/Config.ini", rows);
           },
       .findings = {{"ini/Config.ini", 8, "'серый' is not a valid integer value"},
                    {"ini/Config.ini", 21, "'8 ' is not a valid integer value"}}},
  };
  // Each case gets its own fresh base, so one case's damage never carries into the next.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.why);
    SmallKnowledgeBase kb;
    row.breakIt(kb);
    EXPECT_EQ(kbtool::checkKnowledgeBase(kb.dataBase()), row.findings);
  }
}

TEST(KnowledgeCheckTest, FindingsReadAsFileLineAndReason) {
  EXPECT_EQ(kbtool::formatFinding({"AI/Words.Dat", 12, "empty key"}), "AI/Words.Dat:12: empty key");
  EXPECT_EQ(kbtool::formatFinding({"AI/W1.Dat", 0, "is missing"}), "AI/W1.Dat: is missing");
}

// The knowledge base shipped with the build, found below the binary folder that the build defines
// as BOLTOMIR_BINARY_DIR.
const fs::path kDelivered = fs::path(BOLTOMIR_BINARY_DIR) / "Data base";

TEST(DeliveredKnowledgeBaseTest, HasNoFindings) {
  // One failure per finding, each in its printed form, so a broken delivered base lists every
  // fault instead of showing one vector diff.
  for (const auto& finding : kbtool::checkKnowledgeBase(kDelivered))
    ADD_FAILURE() << kbtool::formatFinding(finding);
}

TEST(DeliveredKnowledgeBaseTest, ExportThenImportGivesBackTheSameBytes) {
  testing_support::WorkingFolder temp;
  // Round trip: cp1251 to UTF-8 in "utf8", then back to cp1251 in "back", both inside a temporary
  // folder.
  const auto exported = kbtool::exportFolder(kDelivered, temp.path() / "utf8");
  EXPECT_EQ(exported.problems, std::vector<std::string>{});
  EXPECT_EQ(exported.warnings, std::vector<std::string>{});
  const auto imported = kbtool::importFolder(temp.path() / "utf8", temp.path() / "back");
  EXPECT_EQ(imported.problems, std::vector<std::string>{});

  // The non-empty assertion stops an empty or absent delivered folder from passing the comparisons
  // below without checking anything.
  const auto files = kbtool::filesBelow(kDelivered);
  ASSERT_FALSE(files.empty());
  // The same relative file list must come back: nothing dropped and nothing added.
  EXPECT_EQ(kbtool::filesBelow(temp.path() / "back"), files);
  for (const auto& file : files) {
    SCOPED_TRACE(file);
    EXPECT_EQ(base::readFileBytes(temp.path() / "back" / file),
              base::readFileBytes(kDelivered / file));
  }
  // The exported Words.Dat is plain UTF-8 with LF.
  const auto words = base::readFileBytes(temp.path() / "utf8" / "AI" / "Words.Dat");
  // The CR check relies on the file having been read; the assertion stops it from running on an
  // empty optional.
  ASSERT_TRUE(words.has_value());
  EXPECT_EQ(words->find('\r'), std::string::npos);
}

TEST_F(KnowledgeBaseTest, ImportRefusesWhatCp1251CannotHoldAndWritesNothing) {
  const fs::path edited = folder_.path() / "edited";
  ASSERT_TRUE(base::writeFileBytes(edited / "AI" / "Words.Dat", "ДА^Да!;\n"));
  ASSERT_TRUE(base::writeFileBytes(edited / "AI" / "W1.Dat", "Да.\nЦена 5 €.\nСнег ☃.\n"));
  ASSERT_TRUE(base::writeFileBytes(edited / "AI" / "W2.Dat", "Нет.\n"));
  ASSERT_TRUE(base::writeFileBytes(edited / "Sound" / "a.wav", "RIFF\x98\r"));
  // One bad character anywhere refuses the whole import.
  const auto report = kbtool::importFolder(edited, folder_.path() / "out");
  EXPECT_EQ(report.problems,
            std::vector<std::string>{"AI/W1.Dat:3: character U+2603 cannot be written in cp1251"});
  // Import checks everything before writing, so a refused import leaves even the target folder
  // uncreated.
  EXPECT_FALSE(fs::exists(folder_.path() / "out"));
}

TEST_F(KnowledgeBaseTest, ImportCopiesOtherFilesAsTheyAre) {
  const fs::path edited = folder_.path() / "edited";
  ASSERT_TRUE(base::writeFileBytes(edited / "AI" / "Words.Dat", "ДА^Да!;\n"));
  ASSERT_TRUE(base::writeFileBytes(edited / "AI" / "W1.Dat", "Да.\n"));
  ASSERT_TRUE(base::writeFileBytes(edited / "Sound" / "a.wav", "RIFF\x98\n"));
  // A hidden lock file beside the text files; the import must not carry it across.
  ASSERT_TRUE(base::writeFileBytes(edited / "AI" / ".W1.Dat.lock", ""));
  const auto report = kbtool::importFolder(edited, folder_.path() / "out");
  EXPECT_EQ(report.problems, std::vector<std::string>{});
  // The UTF-8 line is re-encoded to cp1251 and its LF becomes CR LF, as the program stores text.
  EXPECT_EQ(base::readFileBytes(folder_.path() / "out" / "AI" / "W1.Dat"), "\xC4\xE0.\r\n");
  // A file outside the text set is copied as raw bytes: byte 0x98 and the bare LF stay as they
  // were.
  EXPECT_EQ(base::readFileBytes(folder_.path() / "out" / "Sound" / "a.wav"), "RIFF\x98\n");
  EXPECT_FALSE(fs::exists(folder_.path() / "out" / "AI" / ".W1.Dat.lock")) << "lock files stay";
}

TEST_F(KnowledgeBaseTest, ExportWarnsOfAFileThatWillNotComeBackByteForByte) {
  // Mixed endings, LF then CR LF. Export can write only one form, so import cannot restore these
  // exact bytes; that is a warning, not a problem.
  writeBytes("AI/W2.Dat", "one\ntwo\r\n");
  const auto report = kbtool::exportFolder(dataBase(), folder_.path() / "utf8");
  EXPECT_EQ(report.problems, std::vector<std::string>{});
  ASSERT_EQ(report.warnings.size(), 1u);
  EXPECT_TRUE(report.warnings[0].starts_with("AI/W2.Dat: ")) << report.warnings[0];
}

// A seeded folder's dictionary is a link to the installed copy: export reads through it and
// writes the file below its own name, leaving the installed copy alone.
TEST_F(KnowledgeBaseTest, ExportReadsALinkedFileUnderItsOwnName) {
  // The installed copy lives outside "Data base" and is reached only through the symlink made
  // next.
  ASSERT_TRUE(
      base::writeFileBytes(folder_.path() / "installed" / "dictionary.dat", "\xE4\xE0\r\n"));
  // The link stands in AI/ where the dictionary is expected.
  fs::create_symlink(folder_.path() / "installed" / "dictionary.dat",
                     dataBase() / "AI" / "dictionary.dat");
  const auto report = kbtool::exportFolder(dataBase(), folder_.path() / "utf8");
  EXPECT_EQ(report.problems, std::vector<std::string>{});
  // Export writes a regular UTF-8 file named like the link, and the CR LF becomes LF.
  EXPECT_EQ(base::readFileBytes(folder_.path() / "utf8" / "AI" / "dictionary.dat"), "да\n");
  // The link's target keeps its cp1251 bytes, so export never writes through a link.
  EXPECT_EQ(base::readFileBytes(folder_.path() / "installed" / "dictionary.dat"), "\xE4\xE0\r\n");
}

// The program refuses to open a named pipe; the tool never waits on one either (with no writer,
// opening it would never end): each command names it and goes on.
TEST_F(KnowledgeBaseTest, ANamedPipeIsNamedNeverWaitedOn) {
  // The same reason text is expected from check, export, import and lint below.
  const std::string notRegular =
      "is not a regular file (a named pipe, a socket, a device or a link that leads nowhere)";
  // The regular W1.Dat is removed first, because mkfifo fails if the name already exists; it
  // returns 0 on success.
  remove("AI/W1.Dat");
  ASSERT_EQ(mkfifo((dataBase() / "AI" / "W1.Dat").c_str(), 0600), 0);
  EXPECT_EQ(kbtool::checkKnowledgeBase(dataBase()),
            (std::vector<Finding>{{"AI/W1.Dat", 0, notRegular}}));

  // Export reports the pipe as a warning and goes on, so problems stays empty and no W1.Dat
  // appears in the output.
  const fs::path out = folder_.path() / "utf8";
  const auto exported = kbtool::exportFolder(dataBase(), out);
  EXPECT_EQ(exported.problems, Lines{});
  EXPECT_EQ(exported.warnings, Lines{"AI/W1.Dat: " + notRegular + "; left out"});
  EXPECT_FALSE(fs::exists(out / "AI" / "W1.Dat"));

  // A pipe placed in the export folder tests the import direction; it is left out with the same
  // warning.
  ASSERT_EQ(mkfifo((out / "AI" / "Pipe.Dat").c_str(), 0600), 0);
  const auto imported = kbtool::importFolder(out, dataBase());
  EXPECT_EQ(imported.problems, Lines{});
  EXPECT_EQ(imported.warnings, Lines{"AI/Pipe.Dat: " + notRegular + "; left out"});

  // Lint gives exactly one finding for an unreadable Words.Dat and attaches a fix to it.
  remove("AI/Words.Dat");
  ASSERT_EQ(mkfifo((dataBase() / "AI" / "Words.Dat").c_str(), 0600), 0);
  const auto linted = kbtool::lintKnowledgeBase(dataBase());
  ASSERT_EQ(linted.size(), 1u);
  EXPECT_EQ(kbtool::formatLintFinding(linted[0]),
            "AI/Words.Dat: fault: " + notRegular +
                " (fix: replace it with a regular file that you may read)");
}

// Incoming expressions count Words.Dat lines: 2. Outgoing: 3 ";" plus 1 "|" makes 4, and the other
// files add 2 + 8 = 10, giving 14. The total is 2 + 14 = 16.
TEST_F(KnowledgeBaseTest, StatsGivesTheMenusNumbers) {
  write("AI/Words.Dat", {"А^Б;В|Г;", "_Д^Е;"});
  // Words.Dat: 2 lines, 3 ";" and 1 "|"; the nine other files: AI.dat 2 lines, the rest 1 each.
  EXPECT_EQ(kbtool::statisticsCaptions(),
            (std::vector<std::string>{"Входящие выражения: [2]", "Исходящие выражения: [14]",
                                      "Итого: [16]"}));
}

}  // namespace
