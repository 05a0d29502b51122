// Whole files by real paths, for the tools: written atomically, read back byte for byte.
#include "base/file_bytes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "tests/support/working_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(FileBytesTest, WritesMakingFoldersAndReadsBackEveryByte) {
  testing_support::WorkingFolder temp;
  const std::string bytes("a\0b\r\n\xFF", 6);
  ASSERT_TRUE(base::writeFileBytes(temp.path() / "new" / "folder" / "f.Dat", bytes));
  EXPECT_EQ(base::readFileBytes(temp.path() / "new" / "folder" / "f.Dat"), bytes);
  ASSERT_TRUE(base::writeFileBytes(temp.path() / "new" / "folder" / "f.Dat", "shorter"));
  EXPECT_EQ(base::readFileBytes(temp.path() / "new" / "folder" / "f.Dat"), "shorter");
  // Nothing but the file is left in its folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.path() / "new" / "folder"), {}), 1);
}

TEST(FileBytesTest, AFailedWriteLeavesTheOldFileAndNoTemporaryOne) {
  testing_support::WorkingFolder temp;
  ASSERT_TRUE(base::writeFileBytes(temp.path() / "f.Dat", "old"));
  fs::create_directory(temp.path() / "f.Dat.dir");
  // A folder stands where the file should go: the rename fails.
  EXPECT_FALSE(base::writeFileBytes(temp.path() / "f.Dat.dir", "new"));
  EXPECT_TRUE(fs::is_directory(temp.path() / "f.Dat.dir"));
  EXPECT_EQ(base::readFileBytes(temp.path() / "f.Dat"), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), {}), 3)
      << "Data base, f.Dat and f.Dat.dir only";
  EXPECT_EQ(base::readFileBytes(temp.path() / "missing"), std::nullopt);
}

// A named pipe with no writer would hold the reader for ever: whatever is no regular file is
// refused at once, as the program refuses it.
TEST(FileBytesTest, ReadsNothingButARegularFile) {
  testing_support::WorkingFolder temp;
  const auto fifo = temp.path() / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(base::readFileBytes(fifo), std::nullopt) << "a named pipe without a writer";
  EXPECT_EQ(base::readFileBytes(temp.path() / "Data base"), std::nullopt) << "a folder";
  ASSERT_TRUE(base::writeFileBytes(temp.path() / "target", "through"));
  fs::create_symlink(temp.path() / "target", temp.path() / "link");
  EXPECT_EQ(base::readFileBytes(temp.path() / "link"), "through") << "a link to a regular file";
}

TEST(FileBytesTest, APipeIsWrittenInPlace) {
  testing_support::WorkingFolder temp;
  const auto fifo = temp.path() / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  // The pipe is drained as any reader of a pipe would (readFileBytes refuses one).
  std::thread reader([&] {
    std::ifstream in(fifo, std::ios::binary);
    received.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  });
  EXPECT_TRUE(base::writeFileBytes(fifo, "through the pipe"));
  reader.join();
  EXPECT_EQ(received, "through the pipe");
  EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo) << "the pipe was not replaced";
}

TEST(FileBytesTest, ALinkIsWrittenThroughAndKept) {
  testing_support::WorkingFolder temp;
  ASSERT_TRUE(base::writeFileBytes(temp.path() / "target", "old"));
  fs::create_symlink(temp.path() / "target", temp.path() / "link");
  EXPECT_TRUE(base::writeFileBytes(temp.path() / "link", "new"));
  EXPECT_TRUE(fs::is_symlink(temp.path() / "link"));
  EXPECT_EQ(base::readFileBytes(temp.path() / "target"), "new");
}

}  // namespace
