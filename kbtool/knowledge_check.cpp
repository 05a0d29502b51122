#include "kbtool/knowledge_check.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "base/cp1251.h"
#include "base/errors.h"
#include "base/file_bytes.h"
#include "base/list_file.h"
#include "base/paths.h"
#include "base/text_conversion.h"
#include "kbtool/folder_access.h"
#include "kbtool/unusable_lines.h"
#include "shell/settings.h"
#include "toolkit/line_list.h"

namespace kbtool {

namespace {

namespace fs = std::filesystem;

// What a file must hold for the program to use it.
enum class Need {
  Exist,           // read whole before it is written (Collection.Dat, Log.dat); may be empty
  Lines,           // picked from: at least one line
  HeaderAndLines,  // a header line and at least one line after it (AI.dat)
};

struct KnowledgeFile {
  const char* name;  // spelled as the program spells it, below "Data base"
  Need need;
};

constexpr KnowledgeFile kFiles[] = {
    {"AI/Words.Dat", Need::Exist},     {"AI/Povtor.Dat", Need::Lines},
    {"AI/X.Dat", Need::Lines},         {"AI/Collection.Dat", Need::Exist},
    {"AI/BigString.Dat", Need::Lines}, {"AI/W1.Dat", Need::Lines},
    {"AI/W2.Dat", Need::Lines},        {"AI/CPUpvt.dat", Need::Lines},
    {"AI/Pause.Dat", Need::Lines},     {"AI/AI.dat", Need::HeaderAndLines},
    {"AI/Begin.dat", Need::Lines},     {"AI/Log.dat", Need::Exist},
    {"ini/Config.ini", Need::Exist},
};

// The settings rows that are read as integers (colours and font sizes), and the rows the file
// must have so that the last one read, the exchange path, is in its place.
constexpr int kIntegerRows[] = {7, 8, 9, 12, 13, 14, 15, 16, 17, 21, 25};
constexpr std::size_t kConfigRows = 31;

// The bytes of a file checked line by line for what cp1251 text cannot hold. Lines are counted
// by the reading rule (CR, LF and CR LF), up to and including a NUL byte.
void checkBytes(const std::string& file, std::string_view bytes, std::vector<Finding>& findings) {
  const std::size_t nul = bytes.find('\0');
  const std::string_view read = bytes.substr(0, nul);
  std::size_t number = 0;
  for (const auto& line : base::splitLines(read)) {
    ++number;
    if (line.find('\x98') != std::string::npos)
      findings.push_back({file, number, "byte 0x98, which has no character in cp1251"});
    else if (readsAsUtf8(line))
      findings.push_back({file, number, "the line reads as UTF-8; the program reads cp1251"});
  }
  if (nul != std::string_view::npos) {
    const std::size_t line = base::splitLines(read).size() +
                             (read.empty() || read.back() == '\n' || read.back() == '\r' ? 1 : 0);
    findings.push_back({file, line, "a NUL byte, which ends the text: the rest is never read"});
  }
}

void checkWords(const std::string& file, const base::Lines& lines, std::vector<Finding>& findings) {
  for (const auto& unusable : unusableLines(lines))
    findings.push_back({file, unusable.index + 1, unusable.why()});
}

void checkConfig(const std::string& file, const base::Lines& rows, std::vector<Finding>& findings) {
  if (rows.size() < kConfigRows)
    findings.push_back({file, 0,
                        "has " + std::to_string(rows.size()) + " rows; the program reads " +
                            std::to_string(kConfigRows)});
  // The program's own reader decides what it rejects.
  toolkit::LineList configFile;
  for (const auto& row : rows) configFile.add(row);
  const shell::Settings settings(configFile);
  for (const int row : kIntegerRows) {
    if (static_cast<std::size_t>(row) > rows.size()) break;
    try {
      settings.IntegerValue(row);
    } catch (const base::Error& rejected) {
      findings.push_back(
          {file, static_cast<std::size_t>(row), base::cp1251ToUtf8(rejected.what())});
    }
  }
}

}  // namespace

std::vector<Finding> checkKnowledgeBase(const fs::path& dataBase) {
  return checkKnowledgeBase(dataBase, isUtf8Export(dataBase));
}

std::vector<Finding> checkKnowledgeBase(const fs::path& dataBase, bool utf8) {
  std::vector<Finding> findings;
  // An export is checked as import would write it.
  for (const auto& known : kFiles) {
    const std::string file = known.name;
    const auto path = findIgnoringCase(dataBase, file);
    auto bytes = path ? base::readFileBytes(*path) : std::nullopt;
    if (!bytes) {
      findings.push_back({file, 0, path ? whyUnreadable(*path) : "is missing"});
      continue;
    }
    if (utf8) {
      auto conversion = base::utf8TextToCp1251(*bytes);
      if (conversion.refusal) {
        findings.push_back({file, conversion.refusal->line, conversion.refusal->why});
        continue;
      }
      bytes = std::move(conversion.bytes);
    }
    checkBytes(file, *bytes, findings);
    const base::Lines lines = base::splitLines(*bytes);
    if (known.need == Need::Lines && lines.empty())
      findings.push_back({file, 0, "is empty; the program picks a line from it"});
    if (known.need == Need::HeaderAndLines && lines.size() < 2)
      findings.push_back({file, 0, "needs a header line and at least one line after it"});
    if (file == "AI/Words.Dat") checkWords(file, lines, findings);
    if (file == "ini/Config.ini") checkConfig(file, lines, findings);
  }
  return findings;
}

std::string formatFinding(const Finding& finding) {
  return finding.file + (finding.line > 0 ? ":" + std::to_string(finding.line) : std::string()) +
         ": " + finding.why;
}

}  // namespace kbtool
