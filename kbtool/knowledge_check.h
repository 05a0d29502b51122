#pragma once
// The knowledge-base check of boltomir-kb: everything in a "Data base" folder that the program
// would stumble over, each with its file (relative to the folder, "/"-separated) and line.
//   - Words.Dat lines that every scan passes over, by the engine's own line syntax
//     (engine::KeyLine), and branch lines ("_") with no main line above them;
//   - lines that cp1251 cannot have come from: the unassigned byte 0x98, a NUL byte (which ends
//     the text, so the lines after it are never read), a line that reads as UTF-8 text;
//   - files that a turn, a remark or the exit needs, missing, unreadable, no regular file (a
//     named pipe, which the program refuses to open, is never waited on) or with too few lines;
//   - a Config.ini with fewer than 31 rows, or a colour or size row its reader rejects.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace kbtool {

struct Finding {
  std::string file;      // "AI/Words.Dat"
  std::size_t line = 0;  // from 1; 0 when the finding is about the whole file
  std::string why;       // English, UTF-8

  bool operator==(const Finding&) const = default;
};

/// The findings for the "Data base" folder `dataBase`, file by file in a fixed order, each
/// file's findings by line. A UTF-8 export is checked as import would write it (a character
/// cp1251 cannot hold is a finding).
std::vector<Finding> checkKnowledgeBase(const std::filesystem::path& dataBase);
/// The same, for a caller that has already told whether the folder is a UTF-8 export
/// (isUtf8Export), which reads every text file.
std::vector<Finding> checkKnowledgeBase(const std::filesystem::path& dataBase, bool utf8Export);

/// "AI/Words.Dat:12: empty key", or "AI/Pause.Dat: ..." for a whole-file finding.
std::string formatFinding(const Finding& finding);

}  // namespace kbtool
