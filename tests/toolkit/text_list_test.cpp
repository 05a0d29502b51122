// The view list that holds the dictionary: its lines follow the reading rule of every other file
// (checked against the list-file reader on the same bytes), access by index is bounds-checked,
// and a load that fails leaves the list as it was.
#include "toolkit/text_list.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/list_file.h"
#include "tests/support/working_folder.h"

namespace {

using Lines = std::vector<std::string>;
using namespace std::string_literals;

// One reading case: the file's raw bytes and the lines they must read as.
struct ReadCase {
  const char* why;
  std::string bytes;
  Lines lines;
};

TEST(TextListTest, LinesFollowTheReadingRuleOfEveryFile) {
  // The s suffix keeps embedded NUL bytes in the std::string. Without it, the literal would end at
  // the first NUL. Example: "a\n\rb\r\r\nc" reads as a, then LF; an empty line ended by CR; b
  // ended by CR; an empty line ended by CR LF; then c.
  const ReadCase cases[] = {
      {.why = "an empty file holds no line", .bytes = "", .lines = {}},
      {.why = "CR LF ends each line, the final one makes no extra line",
       .bytes = "one\r\ntwo\r\n",
       .lines = {"one", "two"}},
      {.why = "a last line without a break", .bytes = "one\r\ntwo", .lines = {"one", "two"}},
      {.why = "LF and CR alone end lines too", .bytes = "a\nb\rc", .lines = {"a", "b", "c"}},
      {.why = "LF CR is two breaks, CR CR LF an empty line between",
       .bytes = "a\n\rb\r\r\nc",
       .lines = {"a", "", "b", "", "c"}},
      {.why = "empty lines at the start and at the end",
       .bytes = "\r\n\r\nx\r\n\r\n",
       .lines = {"", "", "x", ""}},
      {.why = "a single break", .bytes = "\r", .lines = {""}},
      {.why = "a NUL byte ends the text", .bytes = "ab\r\ncd\0ef\r\ngh"s, .lines = {"ab", "cd"}},
      {.why = "a NUL right after a CR whose LF is cut off",
       .bytes = "ab\r\0\ncd"s,
       .lines = {"ab"}},
      {.why = "a NUL as the first byte", .bytes = "\0abc"s, .lines = {}},
      {.why = "cp1251 bytes pass unchanged",
       .bytes = "\xcf\xf0\xe8\r\n\xb8\r\n",
       .lines = {"\xcf\xf0\xe8", "\xb8"}},
      {.why = "long lines beyond the sixteen-byte steps of the reader",
       .bytes = std::string(40, 'a') + "\r\n" + std::string(17, 'b') + "\r" + std::string(15, 'c'),
       .lines = {std::string(40, 'a'), std::string(17, 'b'), std::string(15, 'c')}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.why);
    // Each case gets its own working folder, so the relative "list.dat" is always the file just
    // written.
    testing_support::WorkingFolder folder;
    folder.writeBytes("list.dat", c.bytes);
    toolkit::TextList list;
    list.loadFromFile("list.dat");
    EXPECT_EQ(list.copyLines(), c.lines);
    // The same bytes must give the same lines through base::readListFile, the reader used for
    // other files.
    EXPECT_EQ(list.copyLines(), base::readListFile("list.dat")) << "the same as every other file";
    ASSERT_EQ(list.count(), c.lines.size());
    EXPECT_EQ(list.empty(), c.lines.empty());
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      // get takes a signed long long index and operator[] an unsigned one, so both accessors are
      // checked on every line.
      EXPECT_EQ(list.get(static_cast<long long>(i)), c.lines[i]);
      EXPECT_EQ(list[i], c.lines[i]);
    }
  }
}

TEST(TextListTest, AnIndexOutsideTheListIsRefusedWithTheToolkitsMessage) {
  toolkit::TextList list;
  list.assignLines({"a", "b"});
  // -1 is below the list, 2 is one past its end, and 1LL << 40 is far past it. The message must
  // carry the full 64-bit value as given.
  for (long long index : {-1LL, 2LL, 1LL << 40}) {
    SCOPED_TRACE(index);
    try {
      list.get(index);
      ADD_FAILURE() << "no failure";
    } catch (const std::exception& failure) {
      EXPECT_EQ(std::string(failure.what()),
                "List index out of bounds (" + std::to_string(index) + ")");
    }
  }
  toolkit::TextList empty;
  // An empty list refuses even index 0.
  EXPECT_THROW(empty.get(0), std::exception);
}

TEST(TextListTest, AFailedLoadLeavesTheListAsItWas) {
  struct Case {
    const char* why;
    const char* path;
  };
  // The path is passed as given, backslashes included, and the failure message repeats it exactly.
  const Case cases[] = {
      {.why = "a missing file", .path = "Data base\\AI\\dictionary.dat"},
      {.why = "a folder", .path = "Data base\\AI"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    testing_support::WorkingFolder folder;
    // other.dat is written so that the folder exists; only the named file is missing, or the path
    // names the folder itself.
    folder.writeBytes("Data base/AI/other.dat", "x\r\n");
    toolkit::TextList list;
    list.assignLines({"kept", "too"});
    // The buffer's address is kept to show that a failed load does not replace the buffer, not
    // just the lines.
    const char* const before = list.data();
    try {
      list.loadFromFile(c.path);
      ADD_FAILURE() << "no failure";
    } catch (const std::exception& failure) {
      EXPECT_EQ(std::string(failure.what()), std::string("Cannot open file ") + c.path);
    }
    EXPECT_EQ(list.copyLines(), (Lines{"kept", "too"}));
    EXPECT_EQ(list.data(), before);
  }
}

// A load replaces the buffer as well as the lines, so its address changes. Anything keyed on
// data() can therefore tell a reload happened.
TEST(TextListTest, EachLoadReplacesTheLinesAndTheirBuffer) {
  testing_support::WorkingFolder folder;
  folder.writeBytes("list.dat", "a\r\nb\r\n");
  toolkit::TextList list;
  list.loadFromFile("list.dat");
  const std::string_view first = list[0];
  const char* const before = list.data();
  folder.writeBytes("list.dat", "c\r\n");
  list.loadFromFile("list.dat");
  EXPECT_EQ(list.copyLines(), Lines{"c"});
  EXPECT_NE(list.data(), before) << "a search keyed on the buffer sees the reload";
  // Only the old view's pointer is compared here. It pointed at the start of the first load's
  // buffer.
  EXPECT_EQ(first.data(), before) << "views are into the buffer itself";
  list.clear();
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.count(), 0u);
  EXPECT_EQ(list.copyLines(), Lines{});
}

// Assigning lines follows the same reading rule as a file, so a line holding a break reads back as
// two.
TEST(TextListTest, AssignedLinesReadBackAsFromAFileHoldingThem) {
  struct Case {
    const char* why;
    Lines assigned;
    Lines read;
  };
  const Case cases[] = {
      {.why = "plain lines", .assigned = {"a", "", "b"}, .read = {"a", "", "b"}},
      {.why = "no lines", .assigned = {}, .read = {}},
      {.why = "a line holding a break becomes two", .assigned = {"a\nb"}, .read = {"a", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    toolkit::TextList list;
    list.assignLines(c.assigned);
    EXPECT_EQ(list.copyLines(), c.read);
  }
}

}  // namespace
