/*
 * Carries a whole folder between the program's form and the editors' form. Both directions list
 * files with filesBelow, warn about non-regular entries without opening them, convert only the
 * files isTextFile takes, and copy the rest byte for byte. Export first refuses a target holding
 * stale files, then writes file by file past failures. Import reads and converts every file in
 * memory first and writes only when none failed, so one bad character leaves the target untouched.
 */
#include "kbtool/folder_transfer.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "base/file_bytes.h"
#include "base/text_conversion.h"
#include "kbtool/folder_access.h"

namespace kbtool {

namespace fs = std::filesystem;

namespace {

// The files of `to` missing from `written`; both lists sorted.
std::vector<std::string> filesBesides(const fs::path& to, const std::vector<std::string>& written) {
  std::vector<std::string> besides;
  const auto present = filesBelow(to);
  // set_difference needs both lists sorted, as filesBelow gives them; the target's hidden files
  // are not listed, so they never count.
  std::set_difference(present.begin(), present.end(), written.begin(), written.end(),
                      std::back_inserter(besides));
  return besides;
}

// What no reader opens is left out of the copy, and said so: the copy would lack it unnoticed.
void warnOfOtherEntries(const fs::path& from, TransferReport& report) {
  for (const auto& entry : otherEntriesBelow(from))
    report.warnings.push_back(entry + ": " + whyUnreadable(from / entry) + "; left out");
}

}  // namespace

TransferReport exportFolder(const fs::path& from, const fs::path& to) {
  TransferReport report;
  const auto files = filesBelow(from);
  // Checked before anything is written: a target holding "AI/Old.Dat" that the source lacks gets
  // nothing.
  const auto stale = filesBesides(to, files);
  if (!stale.empty()) {
    for (const auto& file : stale)
      report.problems.push_back((to / file).string() +
                                ": not part of the knowledge base; export into an empty folder, "
                                "or remove it first (it would come back at the next import)");
    return report;
  }
  warnOfOtherEntries(from, report);
  for (const auto& file : files) {
    const auto bytes = base::readFileBytes(from / file);
    if (!bytes) {
      report.problems.push_back(file + ": cannot be read");
      continue;
    }
    std::string out = *bytes;
    if (isTextFile(file)) {
      // Only a warning: the file is still converted and written.
      if (!base::roundTripsExactly(*bytes))
        report.warnings.push_back(file +
                                  ": a line end other than CR LF or a NUL byte; import will "
                                  "write it back with CR LF after every line");
      out = base::cp1251TextToUtf8(*bytes);
    }
    if (!base::writeFileBytes(to / file, out)) {
      report.problems.push_back((to / file).string() + ": cannot be written");
      continue;
    }
    // Counts only the files actually written.
    ++report.files;
  }
  return report;
}

std::optional<std::string> whyNotAnExport(const fs::path& from) {
  // The search for Words.Dat ignores letter case; only then is the text form read, stopping at the
  // first text file that is not UTF-8.
  if (!findIgnoringCase(from, "AI/Words.Dat"))
    return from.string() + " is not an export of a knowledge base (it has no AI/Words.Dat)";
  if (const auto cp1251 = textFormBelow(from).notUtf8)
    return from.string() + " is not an export: " + *cp1251 +
           " is not UTF-8 (a \"Data base\" folder in cp1251?)";
  return std::nullopt;
}

TransferReport importFolder(const fs::path& from, const fs::path& to) {
  TransferReport report;
  if (const auto why = whyNotAnExport(from)) {
    report.problems.push_back(*why);
    return report;
  }
  warnOfOtherEntries(from, report);
  std::vector<std::pair<std::string, std::string>> converted;
  const auto files = filesBelow(from);
  for (const auto& file : files) {
    const auto bytes = base::readFileBytes(from / file);
    if (!bytes) {
      report.problems.push_back(file + ": cannot be read");
      continue;
    }
    if (!isTextFile(file)) {
      converted.emplace_back(file, *bytes);
      continue;
    }
    auto conversion = base::utf8TextToCp1251(*bytes);
    // The refused file is skipped while reading goes on, so every file that cannot be converted is
    // named, each with its first refused line.
    if (conversion.refusal)
      report.problems.push_back(file + ":" + std::to_string(conversion.refusal->line) + ": " +
                                conversion.refusal->why);
    else
      converted.emplace_back(file, std::move(conversion.bytes));
  }
  // Any problem ends the import before the first write, with `kept` still empty.
  if (!report.problems.empty()) return report;
  // Taken before writing, against the export's own list: the target's files that this import will
  // not replace.
  report.kept = filesBesides(to, files);
  for (const auto& [file, bytes] : converted) {
    // A failed write does not stop the others, so the target can end up partly replaced.
    if (!base::writeFileBytes(to / file, bytes))
      report.problems.push_back((to / file).string() + ": cannot be written");
    else
      ++report.files;
  }
  return report;
}

}  // namespace kbtool
