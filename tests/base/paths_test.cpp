/*
 * Tests resolvePath, which maps the program's Windows-style paths onto the disk. Backslashes and
 * slashes are both separators, and each component is matched ignoring case, Cyrillic cp1251
 * letters included. An exact spelling wins over another case, and from the first missing component
 * on, the path is kept as spelled. A leading drive letter is dropped, so the rest follows the
 * working folder. fileExists is tested too: it is true only for regular files.
 */
#include "base/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/list_file.h"
#include "tests/support/cp1251_literals.h"
#include "tests/support/working_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::cp;

class Paths : public ::testing::Test {
 protected:
  // Both Pause.Dat and PAUSE.DAT are made, which needs a case-sensitive disk, so that the
  // preference for the exact spelling can be seen.
  void SetUp() override {
    folder_.writeBytes("Data base/AI/Words.Dat", "x");
    folder_.writeBytes("Data base/ini/Config.ini", "x");
    folder_.writeBytes("Данные/Слово.txt", "x");
    folder_.writeBytes("Данные/Ёлка.dat", "x");
    folder_.writeBytes("Data base/AI/Pause.Dat", "x");
    folder_.writeBytes("Data base/AI/PAUSE.DAT", "x");
  }
  /// Where a path below the working folder lies on disk.
  static std::string onDisk(const std::string& relative) {
    // The path is computed from the current directory at the moment of the call, so the test that
    // changes directory gets expectations under the new one.
    return (fs::current_path() / relative).string();
  }

  testing_support::WorkingFolder folder_;
};

TEST_F(Paths, EachComponentIsMatchedIgnoringCase) {
  const struct {
    const char* why;
    std::string programPath;
    std::string expected;  // relative to the working folder, as on disk
  } rows[] = {
      {.why = "exact spelling",
       .programPath = "Data base\\AI\\Words.Dat",
       .expected = "Data base/AI/Words.Dat"},
      {.why = "the other spelling of the program",
       .programPath = "Data base\\AI\\Words.dat",
       .expected = "Data base/AI/Words.Dat"},
      {.why = "every component in other letters",
       .programPath = "DATA BASE\\ai\\wORDS.dAT",
       .expected = "Data base/AI/Words.Dat"},
      {.why = "forward slashes",
       .programPath = "data base/ini/config.INI",
       .expected = "Data base/ini/Config.ini"},
      {.why = "both separators mixed",
       .programPath = "data base/AI\\words.dat",
       .expected = "Data base/AI/Words.Dat"},
      {.why = "doubled separator",
       .programPath = "Data base\\\\AI\\Words.Dat",
       .expected = "Data base/AI/Words.Dat"},
      {.why = "Cyrillic names",
       .programPath = cp("ДАННЫЕ\\слово.TXT"),
       .expected = "Данные/Слово.txt"},
      {.why = "ё matches Ё", .programPath = cp("данные\\ёЛКА.DAT"), .expected = "Данные/Ёлка.dat"},
      {.why = "exact spelling wins over another case",
       .programPath = "Data base\\AI\\Pause.Dat",
       .expected = "Data base/AI/Pause.Dat"},
      {.why = "missing file kept as spelled",
       .programPath = "data base\\ai\\New.Dat",
       .expected = "Data base/AI/New.Dat"},
      {.why = "below a missing folder all kept as spelled",
       .programPath = "Data base\\Sound\\AI\\Words.dat",
       .expected = "Data base/Sound/AI/Words.dat"},
      {.why = "Cyrillic missing name kept",
       .programPath = cp("Данные\\Новое.txt"),
       .expected = "Данные/Новое.txt"},
      {.why = "a drive stands for the working folder",
       .programPath = "D:\\a=b.dat",
       .expected = "a=b.dat"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(base::resolvePath(row.programPath).string(), onDisk(row.expected)) << row.why;
}

TEST_F(Paths, AbsolutePathIsResolvedFromTheRoot) {
  // The working folder's real prefix is joined to a tail in other letters with mixed separators,
  // and the whole is resolved from the root.
  const std::string absolute = fs::current_path().string() + "/DATA BASE\\ai\\words.dat";
  EXPECT_EQ(base::resolvePath(absolute).string(), onDisk("Data base/AI/Words.Dat"));
}

TEST_F(Paths, RelativePathFollowsTheWorkingDirectory) {
  // After this, a relative path is resolved below Data base rather than below the working folder.
  fs::current_path("Data base");
  EXPECT_EQ(base::resolvePath("ai\\words.dat").string(), onDisk("AI/Words.Dat"));
}

TEST_F(Paths, ADriveLetterIsDroppedAndTheRestFollowsTheWorkingFolder) {
  const struct {
    const char* why;
    std::string programPath;
    std::string expected;  // relative to the working folder, as on disk
  } rows[] = {
      {.why = "the editor's first path", .programPath = "D:\\Txt.Dat", .expected = "Txt.Dat"},
      {.why = "the restored path",
       .programPath = "D:\\Data base\\Txt.Dat",
       .expected = "Data base/Txt.Dat"},
      {.why = "any letter, either case",
       .programPath = "c:/data base/ai/words.dat",
       .expected = "Data base/AI/Words.Dat"},
      {.why = "drive-relative spelling", .programPath = "E:Txt.Dat", .expected = "Txt.Dat"},
      {.why = "doubled separator after the drive",
       .programPath = "D:\\\\Txt.Dat",
       .expected = "Txt.Dat"},
      {.why = "a colon later is part of the name",
       .programPath = "ab:c.dat",
       .expected = "ab:c.dat"},
      {.why = "a digit is no drive", .programPath = "1:\\x.dat", .expected = "1:/x.dat"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(base::resolvePath(row.programPath).string(), onDisk(row.expected)) << row.why;
}

TEST_F(Paths, TwoSpellingsOfOneDrivePathMeetInOneFile) {
  // Three drive spellings, in different letters and with and without separators, all resolve to
  // the one Txt.Dat in the working folder.
  base::writeListFile("D:\\Txt.Dat", {"from one copy"});
  EXPECT_EQ(base::readListFile("d:txt.dat"), base::Lines{"from one copy"});
  base::writeListFile("C:/TXT.DAT", {"from the other"});
  EXPECT_EQ(base::readListFile("D:\\Txt.Dat"), base::Lines{"from the other"});
  // One file holds the last text with a single CR LF, so no second copy was made under another
  // spelling.
  EXPECT_EQ(folder_.readBytes("Txt.Dat"), "from the other\r\n");
}

TEST_F(Paths, FileExistsOnlyForRegularFiles) {
  const struct {
    const char* why;
    std::string programPath;
    bool exists;
  } rows[] = {
      {.why = "file", .programPath = "Data base\\AI\\Words.Dat", .exists = true},
      {.why = "file in other letters", .programPath = "data base\\ai\\WORDS.DAT", .exists = true},
      {.why = "folder", .programPath = "Data base\\AI", .exists = false},
      {.why = "missing", .programPath = "Data base\\AI\\Log.dat", .exists = false},
      {.why = "empty path is the working folder", .programPath = "", .exists = false},
  };
  // An empty path resolves to the working folder itself, which is a folder, so fileExists is
  // false.
  for (const auto& row : rows) EXPECT_EQ(base::fileExists(row.programPath), row.exists) << row.why;
}

}  // namespace
