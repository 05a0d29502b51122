// libFuzzer target: the list-file reader and writer on fuzzed bytes. The input is the file.
// Checks the reader (lines, line count, the NUL end, the file's real size) against a plain
// reference reading, and the writer's promises: a round trip gives the same lines and CR LF
// ends, and a file holding a NUL byte is never rewritten.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "base/list_file.h"
#include "base/text_buffer.h"
#include "tools/harness/files.h"

namespace {

namespace fs = std::filesystem;
using harness::check;
using harness::readBytes;
using harness::writeBytes;

constexpr std::string_view kProgramPath = "Data base\\AI\\Words.Dat";

// The reading rule, one character at a time: a NUL ends the text; CR LF, CR and LF end a line;
// the text after the last break is a line when it is not empty.
base::Lines referenceLines(std::string_view bytes) {
  base::Lines lines;
  std::string line;
  bool pending = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\0') break;
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      pending = false;
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      continue;
    }
    line += c;
    pending = true;
  }
  if (pending) lines.push_back(line);
  return lines;
}

const fs::path& workingFolder() {
  static const fs::path folder =
      harness::enterNewFolder(harness::memoryFolder(), "boltomir-fuzz-list", "Data base/AI");
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const fs::path file = workingFolder() / "Data base" / "AI" / "Words.Dat";
  writeBytes(file, bytes);

  const base::Lines expected = referenceLines(bytes);
  check(base::splitLines(bytes) == expected);
  const base::Lines lines = base::readListFile(kProgramPath);
  check(lines == expected);
  for (const auto& line : lines)
    check(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);

  const bool holdsNul = bytes.find('\0') != std::string_view::npos;
  std::string joined;
  for (const auto& line : expected) joined += line + "\r\n";
  check(base::countLines(bytes) == expected.size());
  check(base::countFileLines(kProgramPath) == expected.size());
  const base::LineViews views = base::lineViews(bytes);
  check(base::Lines(views.begin(), views.end()) == expected);
  for (const base::TextBuffer& buffer :
       {base::readTextFile(kProgramPath), base::TextBuffer::fromBytes(bytes)}) {
    check(base::Lines(buffer.lines().begin(), buffer.lines().end()) == expected);
    check(buffer.fileSize() == bytes.size());
    check(buffer.bytes() == bytes);
    check(buffer.endedAtNul() == holdsNul);
    check(buffer.text() == bytes.substr(0, bytes.find('\0')));
    check(buffer.canonical() == (joined == bytes));
  }
  try {
    base::writeListFile(kProgramPath, lines);
    check(!holdsNul);
  } catch (const base::Error&) {
    check(holdsNul);
    check(readBytes(file) == bytes);
    return 0;
  }
  check(readBytes(file) == joined);
  check(base::readListFile(kProgramPath) == lines);
  return 0;
}
