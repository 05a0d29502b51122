#include "kbtool/folder_transfer.h"

#include <utility>

#include "base/file_bytes.h"
#include "base/text_conversion.h"
#include "kbtool/folder_access.h"

namespace kbtool {

namespace fs = std::filesystem;

TransferReport exportFolder(const fs::path& from, const fs::path& to) {
  TransferReport report;
  for (const auto& file : filesBelow(from)) {
    const auto bytes = base::readFileBytes(from / file);
    if (!bytes) {
      report.problems.push_back(file + ": cannot be read");
      continue;
    }
    std::string out = *bytes;
    if (isTextFile(file)) {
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
    ++report.files;
  }
  return report;
}

TransferReport importFolder(const fs::path& from, const fs::path& to) {
  TransferReport report;
  std::vector<std::pair<std::string, std::string>> converted;
  for (const auto& file : filesBelow(from)) {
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
    if (conversion.refusal)
      report.problems.push_back(file + ":" + std::to_string(conversion.refusal->line) + ": " +
                                conversion.refusal->why);
    else
      converted.emplace_back(file, std::move(conversion.bytes));
  }
  if (!report.problems.empty()) return report;
  for (const auto& [file, bytes] : converted) {
    if (!base::writeFileBytes(to / file, bytes))
      report.problems.push_back((to / file).string() + ": cannot be written");
    else
      ++report.files;
  }
  return report;
}

}  // namespace kbtool
