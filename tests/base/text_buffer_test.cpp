/*
 * Checks the fast line splitter and the text buffer against a slow reading rule that goes one byte
 * at a time, then reads, identifies and writes real files in a temporary working folder. A
 * reference function gives the expected lines for fifteen thousand generated texts. Each text is
 * run through lineViews, countLines and a TextBuffer built from the same bytes, and all three are
 * compared with that reference. The file tests write to the forward-slash path on disk but read
 * through the program's backslash spelling, so every read also has to reach the file from that
 * spelling. writeLineViews is held to the exact bytes that writeListFile produces for the same
 * lines.
 */
#include "base/text_buffer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/list_file.h"
#include "tests/base/error_text.h"
#include "tests/support/working_folder.h"

namespace {

namespace fs = std::filesystem;
using base_tests::errorText;

// Where the fixture puts the file, relative to the temporary folder.
constexpr const char* kOnDisk = "Data base/AI/Words.Dat";
// The same file as the program names it, with backslashes. The reading and identity functions
// below must reach the file above through this spelling.
constexpr const char* kProgramPath = "Data base\\AI\\Words.Dat";

// The reading rule spelt out one byte at a time, the reference for the fast splitter.
std::vector<std::string> referenceLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  // Records whether any bytes have arrived since the last break. A final line without a break is
  // then still returned, but a text that ends in a break gets no extra empty line.
  bool open = false;
  // Reading stops at the first NUL byte, so nothing after it ever becomes a line.
  for (std::size_t i = 0; i < bytes.size() && bytes[i] != '\0'; ++i) {
    const char c = bytes[i];
    // CR and LF each end a line, so a lone CR, a lone LF and an empty line between two breaks each
    // count as a line.
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      open = false;
      // A CR followed directly by LF is a single break, and skipping the LF keeps it from making
      // an empty line. For example, "a\r\nb" gives a and b, while "a\r\rb" gives a, an empty line
      // and b.
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      line += c;
      open = true;
    }
  }
  // Examples: "ab\n" and "ab" each give one line, and "" gives none.
  if (open) lines.push_back(line);
  return lines;
}

// Copies each view into a string, so the results compare directly with referenceLines and print
// readably when a check fails.
std::vector<std::string> strings(const base::LineViews& views) {
  return {views.begin(), views.end()};
}

// Texts of every length around the sixteen-byte steps of the splitter, made of the bytes that
// matter to it, so that breaks, CR LF pairs split across two steps and NUL bytes all occur.
std::vector<std::string> randomTexts() {
  // A fixed seed and a fixed update step make the texts the same on every run, so any failure can
  // be repeated.
  std::uint64_t state = 7;
  auto next = [&state] {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return state >> 33;
  };
  // The two break bytes, two letters and one byte with the high bit set.
  const std::string alphabet = std::string("ab\r\n\xff", 5);
  std::vector<std::string> texts;
  // 100 lengths times 150 variants gives 15000 texts. They run from 0 to 99 bytes, which spans
  // more than six sixteen-byte steps.
  for (int length = 0; length < 100; ++length) {
    for (int variant = 0; variant < 150; ++variant) {
      std::string text;
      for (int i = 0; i < length; ++i) text += alphabet[next() % alphabet.size()];
      // One variant in eight (7, 15, 23, ...) has a single byte replaced by NUL at a random place.
      // The empty text is skipped because it has no byte to replace.
      if (variant % 8 == 7 && length > 0) text[next() % text.size()] = '\0';
      texts.push_back(std::move(text));
    }
  }
  return texts;
}

TEST(LineViews, SplitLikeTheByteByByteRuleOnRandomTexts) {
  for (const auto& text : randomTexts()) {
    const auto expected = referenceLines(text);
    // PrintToString shows the failing text with its control bytes escaped.
    EXPECT_EQ(strings(base::lineViews(text)), expected) << testing::PrintToString(text);
    EXPECT_EQ(base::countLines(text), expected.size()) << testing::PrintToString(text);
    // fromBytes must give the same lines as the free functions. Its fileSize counts every byte,
    // including any after a NUL.
    const base::TextBuffer buffer = base::TextBuffer::fromBytes(text);
    EXPECT_EQ(strings(buffer.lines()), expected);
    EXPECT_EQ(buffer.fileSize(), text.size());
    // endedAtNul is true exactly when the text holds a NUL, wherever that NUL stands.
    EXPECT_EQ(buffer.endedAtNul(), text.find('\0') != std::string::npos);
    // Canonical: joining the lines back gives the very same bytes.
    EXPECT_EQ(buffer.canonical(), base::joinLineViews(buffer.lines()) == text)
        << testing::PrintToString(text);
  }
}

TEST(ReadTextFile, TellsWhereTheTextEndedAndHowLongTheFileIs) {
  // Each row gives the bytes on disk and what reading them must report. text() stops at the first
  // NUL while fileSize counts every byte: "a\r\n\0junk\r\n" is 10 bytes on disk but only 3 of
  // text. canonical holds only for the empty file and for lines that each end in CR LF.
  const struct {
    const char* why;
    std::string bytes;
    std::size_t textSize;
    bool endedAtNul;
    bool canonical;
  } rows[] = {
      {.why = "CR LF text",
       .bytes = "a\r\nb\r\n",
       .textSize = 6,
       .endedAtNul = false,
       .canonical = true},
      {.why = "no final break",
       .bytes = "a\r\nb",
       .textSize = 4,
       .endedAtNul = false,
       .canonical = false},
      {.why = "LF only", .bytes = "a\nb\n", .textSize = 4, .endedAtNul = false, .canonical = false},
      {.why = "NUL in the middle",
       .bytes = std::string("a\r\n\0junk\r\n", 10),
       .textSize = 3,
       .endedAtNul = true,
       .canonical = false},
      {.why = "NUL last",
       .bytes = std::string("a\r\n\0", 4),
       .textSize = 3,
       .endedAtNul = true,
       .canonical = false},
      {.why = "empty file", .bytes = "", .textSize = 0, .endedAtNul = false, .canonical = true},
  };
  // The relative program path below is looked up inside this temporary folder.
  testing_support::WorkingFolder folder;
  for (const auto& row : rows) {
    // Every row overwrites the same file, so the rows run one after another against a single path.
    folder.writeBytes(kOnDisk, row.bytes);
    const base::TextBuffer buffer = base::readTextFile(kProgramPath);
    EXPECT_EQ(buffer.fileSize(), row.bytes.size()) << row.why;
    EXPECT_EQ(buffer.text().size(), row.textSize) << row.why;
    EXPECT_EQ(buffer.endedAtNul(), row.endedAtNul) << row.why;
    EXPECT_EQ(buffer.canonical(), row.canonical) << row.why;
    EXPECT_EQ(strings(buffer.lines()), referenceLines(row.bytes)) << row.why;
    // The identity kept in the buffer must equal what fileIdentity reports for the file as it now
    // stands.
    EXPECT_EQ(buffer.identity(), base::fileIdentity(kProgramPath)) << row.why;
    // countFileLines reads the file on its own and must agree with the reference count, with the
    // cut at a NUL included.
    EXPECT_EQ(base::countFileLines(kProgramPath), referenceLines(row.bytes).size()) << row.why;
  }
}

TEST(ReadTextFile, WhatCannotBeReadIsNamedAsTheProgramSpellsIt) {
  testing_support::WorkingFolder folder;
  // A missing file and a folder opened as a file both fail. The message uses the program's
  // backslash spelling, not the path on disk.
  EXPECT_EQ(errorText([] { base::readTextFile("Data base\\AI\\Pause.Dat"); }),
            "Cannot open file Data base\\AI\\Pause.Dat");
  EXPECT_EQ(errorText([] { base::readTextFile("Data base\\AI"); }),
            "Cannot open file Data base\\AI");
  EXPECT_EQ(errorText([] { base::countFileLines("Data base\\AI\\Pause.Dat"); }),
            "Cannot open file Data base\\AI\\Pause.Dat");
  // A missing file does not throw here. fileIdentity gives a default-constructed identity instead.
  EXPECT_EQ(base::fileIdentity("Data base\\AI\\Pause.Dat"), base::FileIdentity{});
}

TEST(FileIdentity, ChangesWithEveryOtherVersionOfTheFile) {
  testing_support::WorkingFolder folder;
  folder.writeBytes(kOnDisk, "a\r\n");
  const base::FileIdentity first = base::fileIdentity(kProgramPath);
  // The name is looked up without regard to letter case, so another spelling reaches the same file
  // and gives the same identity.
  EXPECT_EQ(base::fileIdentity("data base\\ai\\WORDS.DAT"), first) << "found ignoring case";

  // writeListFile replaces the file rather than editing it, so even identical bytes give a new
  // identity.
  base::writeListFile(kProgramPath, {"a"});
  const base::FileIdentity rewritten = base::fileIdentity(kProgramPath);
  EXPECT_NE(rewritten, first) << "an atomic rewrite of the same bytes is a new inode";

  // Changing the bytes through the fixture must change the identity again.
  folder.writeBytes(kOnDisk, "ab\r\n");
  EXPECT_NE(base::fileIdentity(kProgramPath), rewritten) << "an edit in place";
}

TEST(WriteLineViews, WritesTheBytesOfWriteListFile) {
  testing_support::WorkingFolder folder;
  // The cases run from no lines and a single empty line to a 100000-byte line, so both empty
  // output and a long line are compared.
  const std::vector<std::vector<std::string>> cases = {
      {}, {""}, {"a", "", "b c"}, {std::string(100000, 'x'), "y"}};
  for (const auto& lines : cases) {
    base::writeListFile(kProgramPath, lines);
    // writeListFile's output is the reference. writeLineViews must write the same file, and
    // joinLineViews must build the same bytes in memory.
    const std::string expected = folder.readBytes(kOnDisk);
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    base::writeLineViews(kProgramPath, views);
    EXPECT_EQ(folder.readBytes(kOnDisk), expected);
    EXPECT_EQ(base::joinLineViews(views), expected);
  }
}

TEST(WriteLineViews, LinesOfAReadBufferAreWrittenStraightFromItWithTheSameBytes) {
  // What learning does to the lines of a file it read: one line taken out and put at the end
  // changed, a new line added; the file as read in every form of breaks.
  const struct {
    const char* why;
    std::string bytes;
  } rows[] = {
      {.why = "CR LF throughout", .bytes = "a\r\nbb\r\n\r\nccc\r\nd\r\n"},
      {.why = "LF only", .bytes = "a\nbb\n\nccc\nd\n"},
      {.why = "mixed, no final break", .bytes = "a\r\nbb\rccc\n\r\nd"},
      {.why = "ends at a NUL byte", .bytes = std::string("a\r\nbb\r\nccc\r\nd\0e\r\n", 17)},
      {.why = "one line", .bytes = "a\r\n"},
  };
  testing_support::WorkingFolder folder;
  for (const auto& row : rows) {
    const base::TextBuffer buffer = base::TextBuffer::fromBytes(row.bytes);
    // Each line in turn is the one moved, so the first line, the last line and any empty line are
    // each taken out once.
    for (std::size_t moved = 0; moved < buffer.lines().size(); ++moved) {
      // A fresh copy of the views for each move. They still point into buffer, which lives through
      // the whole loop.
      std::vector<std::string_view> lines = buffer.lines();
      const std::string changed = std::string(lines[moved]) + "x;";
      const std::string added = "new^";
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(moved));
      lines.push_back(added);
      lines.push_back(changed);
      lines.push_back("");
      // writeListFile gets owned strings, so the expected bytes do not depend on the buffer at
      // all.
      base::writeListFile(kProgramPath, std::vector<std::string>(lines.begin(), lines.end()));
      const std::string expected = folder.readBytes(kOnDisk);
      // Passing buffer.bytes() lets writeLineViews take lines that point into the read bytes
      // straight from them. The output must still match byte for byte, even for files with LF
      // only, lone CRs or a NUL.
      base::writeLineViews(kProgramPath, lines, buffer.bytes());
      EXPECT_EQ(folder.readBytes(kOnDisk), expected) << row.why << ", line " << moved;
    }
  }
}

}  // namespace
