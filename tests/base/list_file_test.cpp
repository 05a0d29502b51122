/*
 * Exercises the cp1251 list-file layer, using only its observable effects on disk. readListFile
 * splits bytes into lines at CR, LF or CR LF and stops at the first NUL byte. writeListFile ends
 * every line in CR LF and replaces the file through a temporary file beside it, keeping the old
 * permissions, the on-disk spelling of the path, and any link that may be written through.
 * FileLock and removeStaleTemporaryFiles tidy up temporaries that a dead writer left behind. Each
 * test runs inside a WorkingFolder. It calls the code with the program's backslash spelling and
 * checks the disk with the slash spelling. Errors are compared as text through errorText, and
 * namesBelow snapshots the tree before and after to show that nothing was left behind or made.
 */
#include "base/list_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/text_buffer.h"
#include "tests/base/error_text.h"
#include "tests/support/cp1251_literals.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/named_pipe.h"
#include "tests/support/working_folder.h"

namespace {

namespace fs = std::filesystem;
using base_tests::errorText;
using testing_support::cp;
using testing_support::utf8;
using Utf8Lines = std::vector<std::string>;

// The same file spelled two ways: kWordsOnDisk is for the helpers that read and write the disk
// directly, and kWordsProgramPath is what the code under test receives.
constexpr const char* kWordsOnDisk = "Data base/AI/Words.Dat";
constexpr const char* kWordsProgramPath = "Data base\\AI\\Words.Dat";

// Source literals are UTF-8, while the list functions take and return cp1251 bytes, so expected
// lines are converted first.
base::Lines cpLines(const Utf8Lines& lines) {
  base::Lines out;
  for (const auto& line : lines) out.push_back(cp(line));
  return out;
}

/// Every name below the folder, to see that nothing was left behind.
/// Links are listed, never followed (a loop of links is listed too).
std::set<std::string> namesBelow(const fs::path& folder, const fs::path& top = {}) {
  std::set<std::string> names;
  // The first call's folder is passed down as the root, so every name stays relative to it; a file
  // two levels down is listed as "Data base/AI/Words.Dat", not as "Words.Dat".
  const fs::path root = top.empty() ? folder : top;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().lexically_relative(root).string());
    // A link is listed but never descended into, even when it points at a folder, so a loop of
    // links cannot recurse for ever.
    if (!entry.is_symlink() && entry.is_directory()) names.merge(namesBelow(entry.path(), root));
  }
  return names;
}

// Each row rewrites the same file and reads it back. For example, "a\n\rb" gives LF ending "a",
// then CR ending an empty line, then "b" taken without a break: three lines. In "a\nb\0c\nd\n",
// reading stops at the NUL, so "c" and "d" are never seen.
TEST(ReadListFile, LineBreaksAndTheEndOfTheText) {
  const struct {
    const char* why;
    std::string bytes;
    Utf8Lines lines;
  } rows[] = {
      {.why = "LF ends a line", .bytes = "a\nb\n", .lines = {"a", "b"}},
      {.why = "CR ends a line", .bytes = "a\rb\r", .lines = {"a", "b"}},
      {.why = "CR LF ends one line", .bytes = "a\r\nb\r\n", .lines = {"a", "b"}},
      {.why = "mixed breaks", .bytes = "a\rb\nc\r\nd", .lines = {"a", "b", "c", "d"}},
      {.why = "LF CR is two breaks", .bytes = "a\n\rb", .lines = {"a", "", "b"}},
      {.why = "CR CR LF is two breaks", .bytes = "a\r\r\nb", .lines = {"a", "", "b"}},
      {.why = "no final break", .bytes = "a\nb", .lines = {"a", "b"}},
      {.why = "final break makes no extra line", .bytes = "a\r\n", .lines = {"a"}},
      {.why = "empty line inside is kept", .bytes = "a\r\n\r\nb\r\n", .lines = {"a", "", "b"}},
      {.why = "a lone break is one empty line", .bytes = "\r\n", .lines = {""}},
      {.why = "two breaks are two empty lines", .bytes = "\n\n", .lines = {"", ""}},
      {.why = "blanks belong to the line", .bytes = " a \r\n", .lines = {" a "}},
      {.why = "empty file", .bytes = "", .lines = {}},
      {.why = "NUL ends the text", .bytes = std::string("a\nb\0c\nd\n", 8), .lines = {"a", "b"}},
      {.why = "NUL first", .bytes = std::string("\0a\r\n", 4), .lines = {}},
      {.why = "NUL after a break", .bytes = std::string("a\r\n\0b", 5), .lines = {"a"}},
      {.why = "cp1251 text", .bytes = cp("привет\r\nёлка\r\n"), .lines = {"привет", "ёлка"}},
  };
  testing_support::WorkingFolder folder;
  for (const auto& row : rows) {
    // The one folder is reused across rows; writeBytes replaces the previous row's bytes whole.
    folder.writeBytes(kWordsOnDisk, row.bytes);
    EXPECT_EQ(utf8(base::readListFile(kWordsProgramPath)), row.lines) << row.why;
  }
}

TEST(ReadListFile, FindsTheFileIgnoringCase) {
  testing_support::WorkingFolder folder;
  folder.writeLines(kWordsOnDisk, {"ключ"});
  // Every component is matched ignoring case, so an all-capitals or all-lowercase spelling still
  // finds the file.
  EXPECT_EQ(utf8(base::readListFile("DATA BASE\\ai\\words.dat")), Utf8Lines{"ключ"});
}

TEST(ReadListFile, WhatCannotBeOpenedIsNamedAsTheProgramSpellsIt) {
  testing_support::WorkingFolder folder;
  // The pipe is made before any call, and waitedOn at the end shows whether anything ever blocked
  // opening it.
  const testing_support::NamedPipe pipe(folder.path() / "Data base/AI/Pipe.Dat");
  const struct {
    const char* why;
    std::string programPath;
  } rows[] = {
      {.why = "missing file", .programPath = "Data base\\AI\\Pause.Dat"},
      {.why = "missing folder", .programPath = "Data base\\Sound\\Pause.Dat"},
      {.why = "a folder is no file", .programPath = "Data base\\AI"},
      {.why = "a named pipe is no file, and is not waited on",
       .programPath = "Data base\\AI\\Pipe.Dat"},
      {.why = "Cyrillic name", .programPath = cp("Data base\\AI\\Нет.Dat")},
  };
  for (const auto& row : rows) {
    // The message carries the path as the caller spelled it, backslashes included, not the
    // resolved path on disk.
    const std::string message = "Cannot open file " + utf8(row.programPath);
    EXPECT_EQ(errorText([&] { base::readListFile(row.programPath); }), message) << row.why;
    // probeListFile must fail in exactly the way readListFile does, for every row.
    EXPECT_EQ(errorText([&] { base::probeListFile(row.programPath); }), message) << row.why;
  }
  EXPECT_FALSE(pipe.waitedOn());
}

TEST(WriteListFile, EveryLineEndsInCrLfAndReadsBack) {
  testing_support::WorkingFolder folder;
  const auto lines = cpLines({"привет", "", "ёлка «ель»"});
  base::writeListFile(kWordsProgramPath, lines);
  // Every line ends in CR LF, the last one too, and the empty middle line is kept as a bare CR LF.
  EXPECT_EQ(utf8(folder.readBytes(kWordsOnDisk)), "привет\r\n\r\nёлка «ель»\r\n");
  // Reading back gives the same cp1251 lines that were written, so a write followed by a read is
  // lossless.
  EXPECT_EQ(base::readListFile(kWordsProgramPath), lines);
}

TEST(WriteListFile, EmptyListMakesAnEmptyFile) {
  testing_support::WorkingFolder folder;
  base::writeListFile(kWordsProgramPath, {});
  // An empty list still leaves a regular file of zero bytes, rather than no file at all.
  ASSERT_TRUE(fs::is_regular_file(folder.path() / kWordsOnDisk));
  EXPECT_EQ(folder.readBytes(kWordsOnDisk), "");
}

TEST(WriteListFile, ReplacesTheFileFoundIgnoringCaseAndLeavesNothingElse) {
  testing_support::WorkingFolder folder;
  folder.writeLines(kWordsOnDisk, {"старое"});
  base::writeListFile("data base\\ai\\WORDS.DAT", cpLines({"новое"}));
  // Only the old name remains: the file was replaced under its on-disk spelling, not created again
  // in the caller's spelling, and no temporary file is left.
  EXPECT_EQ(namesBelow(folder.path() / "Data base/AI"), std::set<std::string>{"Words.Dat"});
  EXPECT_EQ(folder.readLines(kWordsOnDisk), Utf8Lines{"новое"});
}

TEST(WriteListFile, NewFileGetsTheProgramsSpellingAndTheUmask) {
  testing_support::WorkingFolder folder;
  // The existing folders are matched ignoring case, while the new file name keeps the caller's
  // spelling, as the expected path shows.
  base::writeListFile("data base\\ai\\Collection.Dat", cpLines({"дурак"}));
  const fs::path made = folder.path() / "Data base/AI/Collection.Dat";
  ASSERT_TRUE(fs::exists(made));
  // umask can only be read by setting it, so the mask is set to zero and then put back at once.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  struct stat info {};
  ASSERT_EQ(::stat(made.c_str(), &info), 0);
  // A new file gets 0666 less the umask; with a umask of 022 that is 0644.
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST(WriteListFile, KeepsThePermissionsOfTheOldFile) {
  testing_support::WorkingFolder folder;
  folder.writeLines(kWordsOnDisk, {"старое"});
  const fs::path file = folder.path() / kWordsOnDisk;
  ::chmod(file.c_str(), 0640);
  base::writeListFile(kWordsProgramPath, cpLines({"новое"}));
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // All of 07777 is compared, so special bits that appeared or vanished would show as well.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// A write that fails must leave the old file byte for byte and no temporary file behind, and
// name the path as the program spells it.
class FailedWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old bytes go to disk and the tree is snapshotted before each test. Tests that add a
    // folder or a pipe take the snapshot again.
    folder_.writeBytes(kWordsOnDisk, kOldBytes);
    before_ = namesBelow(folder_.path());
  }

  void expectFailureLeavesEverything(const std::string& programPath) {
    // Two hundred lines come to several thousand bytes, far past the 64-byte limit used below, so
    // the temporary file is cut short partway through the text.
    base::Lines lines(200, cp("новая строка базы"));
    EXPECT_EQ(errorText([&] { base::writeListFile(programPath, lines); }),
              "Cannot create file " + utf8(programPath));
    // Thanks to the odd old bytes, any rewrite, even one of identical lines, would show up here.
    EXPECT_EQ(folder_.readBytes(kWordsOnDisk), kOldBytes);
    EXPECT_EQ(namesBelow(folder_.path()), before_);
  }

  // Deliberately without a final break and with a lone CR: a rewrite would change both.
  const std::string kOldBytes = cp("старое\r\nсодержимое\rконец");
  testing_support::WorkingFolder folder_;
  std::set<std::string> before_;
};

TEST_F(FailedWrite, TargetIsAFolder) {
  // A folder stands at the target's path, so moving the temporary file over it fails.
  fs::create_directories(folder_.path() / "Data base/AI/Pause.Dat");
  before_ = namesBelow(folder_.path());
  expectFailureLeavesEverything("Data base\\AI\\Pause.Dat");
  // The folder standing in the way must survive the failed write.
  EXPECT_TRUE(fs::is_directory(folder_.path() / "Data base/AI/Pause.Dat"));
}

TEST_F(FailedWrite, TargetIsANamedPipe) {
  const testing_support::NamedPipe pipe(folder_.path() / "Data base/AI/Pause.Dat");
  before_ = namesBelow(folder_.path());
  expectFailureLeavesEverything("Data base\\AI\\Pause.Dat");
  EXPECT_EQ(fs::status(folder_.path() / "Data base/AI/Pause.Dat").type(), fs::file_type::fifo);
  // replaceListFile, which may rewrite a file in place, must refuse a pipe as well.
  EXPECT_EQ(errorText([] { base::replaceListFile("Data base\\AI\\Pause.Dat", {"reply"}); }),
            "Cannot create file Data base\\AI\\Pause.Dat")
      << "nor rewritten in place";
  EXPECT_FALSE(pipe.waitedOn());
}

TEST_F(FailedWrite, PathGoesBelowARegularFile) {
  // A component of the path is a regular file, so nothing can be created below it.
  expectFailureLeavesEverything("Data base\\AI\\Words.Dat\\Inner.Dat");
}

TEST_F(FailedWrite, DiskRefusesTheTextHalfway) {
  // A file size limit cuts the write of the temporary file short, even for root.
  const testing_support::FileSizeLimit limit(64);
  // The call fails midway, and the old file and tree must still be exactly as they were.
  expectFailureLeavesEverything(kWordsProgramPath);
}

TEST_F(FailedWrite, ReadOnlyFolder) {
  // Root ignores folder mode bits, so the write would succeed and the test would show nothing.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  // With read and search rights only, no entry can be made in the folder, so the temporary file
  // cannot be created.
  fs::permissions(folder_.path() / "Data base/AI", fs::perms::owner_read | fs::perms::owner_exec);
  expectFailureLeavesEverything(kWordsProgramPath);
}

}  // namespace

namespace {

// A link is written through only to the user's own file of the same name; anything else a link
// may point at (a file of another name, as a knowledge base from someone else could carry) is
// left as it is.
TEST(WriteListFile, WritesThroughALinkOnlyToTheUsersOwnFileOfTheSameName) {
  // Links are made in the order listed. A target starting with "@" is stored as an absolute path
  // inside the folder, and every other target is stored as written. A row is written only when the
  // chain ends at a regular file whose name equals Words.Dat ignoring case; "Real.Dat" beside the
  // link therefore refuses, while a second link leading to "Sync/Words.Dat" passes.
  const struct {
    const char* why;
    std::vector<std::pair<std::string, std::string>> links;  // link below the folder -> as stored
    std::string realFile;                                    // below the folder; empty for none
    bool written;
  } rows[] = {
      {.why = "the same name in another folder",
       .links = {{kWordsOnDisk, "../../Elsewhere/Words.Dat"}},
       .realFile = "Elsewhere/Words.Dat",
       .written = true},
      {.why = "the same name in other letters",
       .links = {{kWordsOnDisk, "../../Elsewhere/WORDS.DAT"}},
       .realFile = "Elsewhere/WORDS.DAT",
       .written = true},
      {.why = "an absolute link",
       .links = {{kWordsOnDisk, "@/Elsewhere/Words.Dat"}},
       .realFile = "Elsewhere/Words.Dat",
       .written = true},
      {.why = "a chain of links ending at the same name",
       .links = {{kWordsOnDisk, "Second.lnk"}, {"Data base/AI/Second.lnk", "../../Sync/Words.Dat"}},
       .realFile = "Sync/Words.Dat",
       .written = true},
      {.why = "another name beside it",
       .links = {{kWordsOnDisk, "Real.Dat"}},
       .realFile = "Data base/AI/Real.Dat",
       .written = false},
      {.why = "another name above the folder, as an unpacked archive may carry",
       .links = {{kWordsOnDisk, "../../.profile"}},
       .realFile = ".profile",
       .written = false},
      {.why = "a chain of links whose last has another name",
       .links = {{kWordsOnDisk, "../../Sync/Words.Dat"}, {"Sync/Words.Dat", "../.profile"}},
       .realFile = ".profile",
       .written = false},
      {.why = "a folder of the same name",
       .links = {{kWordsOnDisk, "../../Folder/Words.Dat"}},
       .realFile = "",
       .written = false},
      {.why = "a dangling link",
       .links = {{kWordsOnDisk, "../../Gone/Words.Dat"}},
       .realFile = "",
       .written = false},
      {.why = "a loop of links",
       .links = {{kWordsOnDisk, "Loop.lnk"}, {"Data base/AI/Loop.lnk", "Words.Dat"}},
       .realFile = "",
       .written = false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    testing_support::WorkingFolder folder;
    const std::string old = cp("старое\r\nбез конца");
    // The old text has no final break, so any rewrite of the real file would show.
    if (!row.realFile.empty()) folder.writeBytes(row.realFile, old);
    // Made in every row, it is the target of the row whose link leads to a folder of the same
    // name.
    fs::create_directories(folder.path() / "Folder/Words.Dat");
    for (const auto& [link, to] : row.links) {
      fs::create_directories((folder.path() / link).parent_path());
      // For example, "@/Elsewhere/Words.Dat" becomes the folder's full path followed by
      // "/Elsewhere/Words.Dat".
      const std::string stored = to.starts_with("@") ? folder.path().string() + to.substr(1) : to;
      fs::create_symlink(stored, folder.path() / link);
    }
    const auto names = namesBelow(folder.path());

    // The lambda captures nothing, since the path it uses is a namespace-scope constant.
    const std::string error = errorText([] {
      base::writeListFile(kWordsProgramPath, cpLines({"новое", "строки"}));
    });
    // In both outcomes the link itself is never replaced by a regular file.
    EXPECT_TRUE(fs::is_symlink(folder.path() / kWordsOnDisk)) << "the link stays a link";
    if (row.written) {
      EXPECT_EQ(error, "(no error)");
      EXPECT_EQ(folder.readLines(row.realFile), (Utf8Lines{"новое", "строки"}));
      // The tree is unchanged, so the temporary file made beside the target was moved into place
      // or removed.
      EXPECT_EQ(namesBelow(folder.path()), names) << "no temporary file left";
    } else {
      EXPECT_EQ(error, "Cannot create file Data base\\AI\\Words.Dat");
      if (!row.realFile.empty()) {
        EXPECT_EQ(folder.readBytes(row.realFile), old);
      }
      // The tree is unchanged, so no temporary file was made beside the link or beside its target.
      EXPECT_EQ(namesBelow(folder.path()), names) << "nothing made anywhere";
    }
  }
}

TEST(WriteListFile, ALinkToAnotherUsersFileOfTheSameNameIsNotWrittenThrough) {
  // chown to another user's ids needs root, so the test runs only under root.
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  testing_support::WorkingFolder folder;
  folder.writeBytes("Elsewhere/Words.Dat", "old\r\n");
  // Now the file has the right name but belongs to another user, and the write must be refused for
  // that reason alone.
  ASSERT_EQ(::chown((folder.path() / "Elsewhere/Words.Dat").c_str(), 65534, 65534), 0);
  fs::create_symlink("../../Elsewhere/Words.Dat", folder.path() / kWordsOnDisk);
  EXPECT_EQ(errorText([] { base::writeListFile(kWordsProgramPath, {"new"}); }),
            "Cannot create file Data base\\AI\\Words.Dat");
  EXPECT_EQ(folder.readBytes("Elsewhere/Words.Dat"), "old\r\n");
}

// A file with no write bit for anyone is refused even for root. The owner's write bit alone is
// enough: mode 0200 is written although it cannot be read.
TEST(WriteListFile, AFileNobodyMayWriteIsFrozen) {
  // Refused whoever runs the program, root included: the user froze the file.
  const struct {
    const char* why;
    fs::perms mode;
    bool written;
  } rows[] = {
      {.why = "read-only for everyone", .mode = fs::perms(0444), .written = false},
      {.why = "readable by the owner only", .mode = fs::perms(0400), .written = false},
      {.why = "read and execute", .mode = fs::perms(0555), .written = false},
      {.why = "writable by the owner", .mode = fs::perms(0644), .written = true},
      {.why = "writable by the owner only", .mode = fs::perms(0200), .written = true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    testing_support::WorkingFolder folder;
    const std::string old = cp("старое\r\nбез конца");
    folder.writeBytes(kWordsOnDisk, old);
    fs::permissions(folder.path() / kWordsOnDisk, row.mode);
    const auto names = namesBelow(folder.path());
    const std::string error =
        errorText([] { base::writeListFile(kWordsProgramPath, cpLines({"новое"})); });
    // The mode is unchanged whether the write went ahead or not.
    EXPECT_EQ(fs::status(folder.path() / kWordsOnDisk).permissions(), row.mode);
    EXPECT_EQ(namesBelow(folder.path()), names);
    // Owner read and write are restored so the test can read the file back, mode 0200 and 0444
    // included.
    fs::permissions(folder.path() / kWordsOnDisk, fs::perms::owner_read | fs::perms::owner_write);
    if (row.written) {
      EXPECT_EQ(error, "(no error)");
      EXPECT_EQ(utf8(folder.readBytes(kWordsOnDisk)), "новое\r\n");
    } else {
      EXPECT_EQ(error, "Cannot create file Data base\\AI\\Words.Dat");
      EXPECT_EQ(folder.readBytes(kWordsOnDisk), old);
    }
  }
}

// A file read back and written again would lose everything after a NUL, so writeListFile refuses
// while the file on disk holds one. For example, "a\r\nb\0c\r\nd\r\n" reads as "a" and "b", and
// writing those back would drop "c" and "d". The large row shows the check reaches a NUL 200000
// bytes in.
TEST(WriteListFile, AFileHoldingANulByteIsLeftAsItIs) {
  const std::string refused =
      "Cannot create file Data base\\AI\\Words.Dat: it holds a NUL byte, and the text after that "
      "byte would be lost; the file is left as it is";
  const struct {
    const char* why;
    std::string bytes;
    std::string error;
  } rows[] = {
      {.why = "a NUL inside the text",
       .bytes = std::string("a\r\nb\0c\r\nd\r\n", 11),
       .error = refused},
      {.why = "a NUL as the first byte", .bytes = std::string("\0a\r\n", 4), .error = refused},
      {.why = "a NUL as the last byte", .bytes = std::string("a\r\n\0", 4), .error = refused},
      {.why = "a NUL far into a large file",
       .bytes = std::string(200000, 'x') + std::string(1, '\0') + "y",
       .error = refused},
      {.why = "no NUL: written", .bytes = "a\r\nb\r\n", .error = "(no error)"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    testing_support::WorkingFolder folder;
    folder.writeBytes(kWordsOnDisk, row.bytes);
    const auto names = namesBelow(folder.path());
    EXPECT_EQ(errorText([] {
                base::writeListFile(kWordsProgramPath, base::readListFile(kWordsProgramPath));
              }),
              row.error);
    // Only refusals are compared byte for byte; the last row's rewrite is expected to change the
    // file.
    if (row.error != "(no error)") {
      EXPECT_EQ(folder.readBytes(kWordsOnDisk), row.bytes);
      EXPECT_EQ(namesBelow(folder.path()), names);
    }
  }
}

// writeListPieces skips the NUL scan while the file still matches the FileIdentity taken when it
// was read. The NUL-bearing rewrite gives the file another identity, so the check runs again and
// refuses it.
TEST(WriteListFile, ANulFreeVersionSkipsTheNulCheckOnlyWhileTheFileIsThatVersion) {
  const std::string refused =
      "Cannot create file Data base\\AI\\Words.Dat: it holds a NUL byte, and the text after that "
      "byte would be lost; the file is left as it is";
  const std::string_view rewrite = "new\r\n";
  // A single piece that already ends in CR LF.
  const auto write = [&](const base::FileIdentity* version) {
    return errorText([&] {
      base::writeListPieces(kWordsProgramPath, std::span<const std::string_view>(&rewrite, 1),
                            version);
    });
  };
  testing_support::WorkingFolder folder;
  folder.writeBytes(kWordsOnDisk, "a\r\nb\r\n");
  const base::FileIdentity read = base::fileIdentity(kWordsProgramPath);
  EXPECT_EQ(write(&read), "(no error)") << "the version read is still the file";

  // Someone puts a NUL into the file after it was read: the file is another version now.
  folder.writeBytes(kWordsOnDisk, std::string("a\r\n\0b\r\n", 7));
  // The identity taken from the NUL-free file no longer matches, so the check is made again, finds
  // the NUL and refuses.
  EXPECT_EQ(write(&read), refused);
  EXPECT_EQ(folder.readBytes(kWordsOnDisk), std::string("a\r\n\0b\r\n", 7));
  // Passing nullptr means no version is known, so the file is always scanned.
  EXPECT_EQ(write(nullptr), refused) << "no version known: the file is read";
}

// As the rows show, only a leading dot, then the exact file name, a dot, and six letters or digits
// counts as a dead writer's temporary. Five or seven characters, a hyphen, a missing dot, another
// file's name, or the lock file's own name are kept.
TEST(FileLock, RemovesTheTemporaryFilesADeadWriterLeftAndNothingElse) {
  const struct {
    const char* name;
    bool removed;
  } rows[] = {
      {.name = ".Words.Dat.a1B2c3", .removed = true},
      {.name = ".Words.Dat.XXXXXX", .removed = true},
      {.name = ".Words.Dat.lock", .removed = false},
      {.name = ".Words.Dat.a1B2c", .removed = false},
      {.name = ".Words.Dat.a1B2c3d", .removed = false},
      {.name = ".Words.Dat.a1-2c3", .removed = false},
      {.name = "Words.Dat.a1B2c3", .removed = false},
      {.name = ".W2.Dat.a1B2c3", .removed = false},
      {.name = ".Words.Datx.a1B2c3", .removed = false},
  };
  testing_support::WorkingFolder folder;
  folder.writeLines(kWordsOnDisk, {"ключ"});
  for (const auto& row : rows) folder.writeBytes(std::string("Data base/AI/") + row.name, "x");
  fs::create_directories(folder.path() / "Data base/AI/.Words.Dat.folder");

  { const base::FileLock lock(kWordsProgramPath); }

  const auto names = namesBelow(folder.path() / "Data base/AI");
  for (const auto& row : rows) EXPECT_EQ(!names.contains(row.name), row.removed) << row.name;
  // Even with a name shaped like a temporary's, a folder is never removed.
  EXPECT_TRUE(names.contains(".Words.Dat.folder")) << "a folder is never removed";
  // Tidying never touches the file itself.
  EXPECT_EQ(folder.readLines(kWordsOnDisk), Utf8Lines{"ключ"});
}

TEST(FileLock, TheStartUpTidyRemovesTheTemporaryFilesOfTheFileItNames) {
  testing_support::WorkingFolder folder;
  folder.writeLines("Data base/AI/W2.Dat", {"ответ"});
  folder.writeBytes("Data base/AI/.W2.Dat.Qw3rT9", "cut");
  folder.writeBytes("Data base/AI/.W1.Dat.Qw3rT9", "cut");
  // The path is resolved ignoring case, as everywhere else, before its temporaries are looked for.
  base::removeStaleTemporaryFiles("data base\\ai\\w2.dat");
  const auto names = namesBelow(folder.path() / "Data base/AI");
  EXPECT_FALSE(names.contains(".W2.Dat.Qw3rT9"));
  // Only temporaries whose prefix is the named file's own name are removed.
  EXPECT_TRUE(names.contains(".W1.Dat.Qw3rT9")) << "another file's are left to its own lock";
}

TEST(FileLock, ALinkedFileIsLockedAndTidiedBesideItsTarget) {
  testing_support::WorkingFolder folder;
  folder.writeLines("Elsewhere/Words.Dat", {"ключ"});
  folder.writeBytes("Elsewhere/.Words.Dat.a1b2c3", "cut");
  fs::create_directories(folder.path() / "Data base/AI");
  fs::create_symlink("../../Elsewhere/Words.Dat", folder.path() / kWordsOnDisk);
  { const base::FileLock lock(kWordsProgramPath); }
  // The lock file and the tidy are both placed in the target's folder, and the lock file stays
  // after the lock is released.
  EXPECT_EQ(namesBelow(folder.path() / "Elsewhere"),
            (std::set<std::string>{".Words.Dat.lock", "Words.Dat"}));
}

TEST(FileLock, ALinkThatMayNotBeWrittenThroughIsLockedBesideItself) {
  testing_support::WorkingFolder folder;
  folder.writeBytes("Home/.profile", "PATH=/bin\n");
  fs::create_symlink("../../Home/.profile", folder.path() / "Data base/AI/W2.Dat");
  { const base::FileLock lock("Data base\\AI\\W2.Dat"); }
  // The link's target does not have the file's name, so the target's folder gets neither a lock
  // file nor a tidy.
  EXPECT_EQ(namesBelow(folder.path() / "Home"), std::set<std::string>{".profile"});
  EXPECT_TRUE(fs::exists(folder.path() / "Data base/AI/.W2.Dat.lock"));
}

// The exchange file is rewritten in place when no temporary file can take its place, so a
// writable exchange file is always answered; anywhere else the atomic replacement holds.
TEST(ReplaceListFile, RewritesInPlaceOnlyWhenNoTemporaryFileCanBeMadeBesideIt) {
  // A temporary name is the file's name and 8 more characters: past the longest name a folder
  // takes for this one, whoever runs the test.
  const std::string longName = std::string(250, 'T');
  // In every row that fails, or that is rewritten in place, the inode stays the same. An atomic
  // replacement gives a new one.
  const struct {
    const char* why;
    std::string name;
    bool readOnlyFolder;
    fs::perms mode;
    bool exchange;  // replaceListFile, else writeListFile
    std::string error;
    bool sameInode;
  } rows[] = {
      {.why = "a folder that takes a temporary file: replaced atomically",
       .name = "Txt.Dat",
       .readOnlyFolder = false,
       .mode = fs::perms(0644),
       .exchange = true,
       .error = "(no error)",
       .sameInode = false},
      {.why = "no room for a temporary name: rewritten in place",
       .name = longName,
       .readOnlyFolder = false,
       .mode = fs::perms(0644),
       .exchange = true,
       .error = "(no error)",
       .sameInode = true},
      {.why = "a folder this user may not write: rewritten in place",
       .name = "Txt.Dat",
       .readOnlyFolder = true,
       .mode = fs::perms(0666),
       .exchange = true,
       .error = "(no error)",
       .sameInode = true},
      {.why = "a frozen file stays frozen",
       .name = longName,
       .readOnlyFolder = false,
       .mode = fs::perms(0444),
       .exchange = true,
       .error = "Cannot create file Talk\\" + longName,
       .sameInode = true},
      {.why = "a knowledge-base file is never rewritten in place",
       .name = longName,
       .readOnlyFolder = false,
       .mode = fs::perms(0644),
       .exchange = false,
       .error = "Cannot create file Talk\\" + longName,
       .sameInode = true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    // As root the read-only folder would take a temporary file anyway, so the row would not test
    // what it says.
    if (row.readOnlyFolder && ::geteuid() == 0) {
      std::cout << "skipped as root, who writes into read-only folders: " << row.why << "\n";
      continue;
    }
    testing_support::WorkingFolder folder;
    const std::string old = "a much longer line of the other side\r\nand a second\r\n";
    const fs::path file = folder.path() / "Talk" / row.name;
    folder.writeBytes("Talk/" + row.name, old);
    fs::permissions(file, row.mode);
    // Mode 0555 on the folder forbids new entries, while the file itself stays writable at 0666.
    if (row.readOnlyFolder) fs::permissions(file.parent_path(), fs::perms(0555));
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    const std::string programPath = "Talk\\" + row.name;
    const std::string error = errorText([&] {
      if (row.exchange)
        base::replaceListFile(programPath, {"reply"});
      else
        base::writeListFile(programPath, {"reply"});
    });
    // The folder's mode is restored before any check, so the file can be read and the folder
    // cleaned up.
    fs::permissions(file.parent_path(), fs::perms(0755));
    EXPECT_EQ(error, row.error);
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino == before.st_ino, row.sameInode);
    EXPECT_EQ(folder.readBytes("Talk/" + row.name), row.error == "(no error)" ? "reply\r\n" : old);
    // In every row the folder ends up holding only the file, so no temporary was left behind.
    EXPECT_EQ(namesBelow(folder.path() / "Talk"), std::set<std::string>{row.name});
  }
}

}  // namespace
