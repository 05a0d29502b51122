// boltomir-kb: the tool for the people who write and keep Болтомир's knowledge bases.
//
//   boltomir-kb check [DIR]       every fault the program would stumble over, with file and line
//   boltomir-kb export DIR OUT    the folder as UTF-8 with LF, for any editor and version control
//   boltomir-kb import OUT DIR    back to cp1251 with CR LF; refuses what cp1251 cannot hold
//   boltomir-kb stats [DIR]       the numbers of the program's statistics menu
//
// DIR is a "Data base" folder or a folder holding one; without it, the folder the program itself
// would work in (the current folder when it holds "Data base", else the per-user folder).
// Exit status: 0 clean or done, 1 faults found or refused, 2 wrong usage.
// Its own texts are printed in the terminal's character set, as the program's --console prints
// them; paths are printed as the file system has them.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/cp1251.h"
#include "base/errors.h"
#include "base/working_folder.h"
#include "console/terminal_text.h"
#include "kbtool/folder_access.h"
#include "kbtool/folder_transfer.h"
#include "kbtool/knowledge_check.h"
#include "kbtool/statistics.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: boltomir-kb check [DIR]\n"
    "       boltomir-kb export DIR OUT\n"
    "       boltomir-kb import OUT DIR\n"
    "       boltomir-kb stats [DIR]\n"
    "DIR is a \"Data base\" folder or a folder holding one; by default the folder the program\n"
    "works in (the current folder when it holds \"Data base\", else "
    "$XDG_DATA_HOME/boltomir).\n";

// UTF-8 text of the tool's own as the terminal's.
std::string local(const std::string& utf8) {
  static const console::TerminalText terminal = console::TerminalText::forCurrentLocale();
  return terminal.toTerminal(base::utf8ToCp1251(utf8));
}

int usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

fs::path defaultFolder() {
  const fs::path current = fs::current_path();
  if (base::holdsDataBase(current)) return current;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && fs::path(xdg).is_absolute()) return fs::path(xdg) / "boltomir";
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr ? home : ".") / ".local" / "share" / "boltomir";
}

fs::path dataBaseOf(int argc, char** argv, int index) {
  return kbtool::locateDataBase(index < argc ? fs::path(argv[index]) : defaultFolder());
}

bool isFolder(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return true;
  std::fprintf(stderr, "boltomir-kb: %s is not a folder\n", folder.c_str());
  return false;
}

int check(const fs::path& dataBase) {
  if (!isFolder(dataBase)) return 1;
  const auto findings = kbtool::checkKnowledgeBase(dataBase);
  for (const auto& finding : findings)
    std::printf("%s\n", local(kbtool::formatFinding(finding)).c_str());
  if (findings.empty())
    std::printf("%s: no problems found\n", dataBase.c_str());
  else
    std::printf("%s: %zu problem%s found\n", dataBase.c_str(), findings.size(),
                findings.size() == 1 ? "" : "s");
  return findings.empty() ? 0 : 1;
}

int transfer(const kbtool::TransferReport& report, const char* verb, const fs::path& to) {
  for (const auto& warning : report.warnings)
    std::fprintf(stderr, "warning: %s\n", warning.c_str());
  for (const auto& problem : report.problems) std::fprintf(stderr, "%s\n", problem.c_str());
  if (!report.problems.empty()) {
    std::fprintf(stderr, "boltomir-kb: %zu problem%s; %s\n", report.problems.size(),
                 report.problems.size() == 1 ? "" : "s",
                 report.files == 0 ? "nothing written" : "the other files were written");
    return 1;
  }
  std::printf("%s %zu files to %s\n", verb, report.files, to.c_str());
  return 0;
}

int stats(const fs::path& dataBase) {
  if (!isFolder(dataBase)) return 1;
  // The window's statistics job reads "Data base\AI\..." below the working folder.
  std::error_code error;
  fs::current_path(dataBase.parent_path().empty() ? fs::path(".") : dataBase.parent_path(), error);
  if (error || !base::holdsDataBase(fs::current_path())) {
    std::fprintf(stderr, "boltomir-kb: %s is not a folder named \"Data base\"\n", dataBase.c_str());
    return 1;
  }
  try {
    for (const auto& caption : kbtool::statisticsCaptions())
      std::printf("%s\n", local(caption).c_str());
  } catch (const base::Error& failure) {
    std::fprintf(stderr, "boltomir-kb: %s\n", local(base::cp1251ToUtf8(failure.what())).c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_CTYPE, "");
  if (argc < 2) return usage();
  const std::string_view command = argv[1];
  if (command == "check" && argc <= 3) return check(dataBaseOf(argc, argv, 2));
  if (command == "stats" && argc <= 3) return stats(fs::absolute(dataBaseOf(argc, argv, 2)));
  if (command == "export" && argc == 4) {
    const fs::path from = kbtool::locateDataBase(argv[2]);
    if (!isFolder(from)) return 1;
    return transfer(kbtool::exportFolder(from, argv[3]), "exported", argv[3]);
  }
  if (command == "import" && argc == 4) {
    if (!isFolder(argv[2])) return 1;
    return transfer(kbtool::importFolder(argv[2], argv[3]), "imported", argv[3]);
  }
  return usage();
}
