// boltomir-kb: the tool for the people who write and keep Болтомир's knowledge bases.
//
//   boltomir-kb check [DIR]            every fault the program would stumble over, by file and line
//   boltomir-kb why [DIR] PHRASE...    the path each phrase takes through a real turn
//   boltomir-kb test [DIR] SUITE       a suite of conversations; a line for each failure
//   boltomir-kb lint [DIR] [OPTIONS]   rules that never answer or answer where they should not
//   boltomir-kb export DIR OUT         the folder as UTF-8 with LF, for any editor and VCS
//   boltomir-kb import OUT DIR         back to cp1251 with CR LF; refuses what cp1251 cannot hold
//   boltomir-kb stats [DIR]            the numbers of the program's statistics menu
//
// DIR is a "Data base" folder or a folder holding one, resolved the same way by every command;
// without it, the folder the program itself would work in (the current folder when it holds
// "Data base", else the per-user folder). check, why, test and lint also take an export.
// Exit status: 0 clean or done, 1 faults found, failures or refused, 2 wrong usage.
// Its own texts are printed in the terminal's character set, as the program's --console prints
// them; paths are printed as the file system has them.
#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp1251.h"
#include "base/errors.h"
#include "base/file_bytes.h"
#include "base/text_case.h"
#include "base/working_folder.h"
#include "console/terminal_text.h"
#include "kbtool/conversation_copy.h"
#include "kbtool/conversation_suite.h"
#include "kbtool/folder_access.h"
#include "kbtool/folder_transfer.h"
#include "kbtool/knowledge_check.h"
#include "kbtool/knowledge_lint.h"
#include "kbtool/statistics.h"
#include "kbtool/traced_conversation.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: boltomir-kb check [DIR]\n"
    "       boltomir-kb why [DIR] PHRASE...\n"
    "       boltomir-kb test [DIR] SUITE\n"
    "       boltomir-kb lint [DIR] [--warnings-only] [--dictionary FILE] [--common-words N]\n"
    "       boltomir-kb export DIR OUT\n"
    "       boltomir-kb import OUT DIR\n"
    "       boltomir-kb stats [DIR]\n"
    "       boltomir-kb --help | --version\n"
    "DIR is a \"Data base\" folder or a folder holding one; by default the folder the program\n"
    "works in (the current folder when it holds \"Data base\", else "
    "$XDG_DATA_HOME/boltomir).\n"
    "check, why, test and lint also read an export (OUT). See boltomir-kb(1).\n";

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

// Every command resolves a folder the user names by this one rule.
fs::path dataBaseOf(const std::optional<fs::path>& named) {
  return fs::absolute(kbtool::locateDataBase(named ? *named : defaultFolder()));
}

bool isFolder(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return true;
  std::fprintf(stderr, "boltomir-kb: %s is not a folder\n", folder.c_str());
  return false;
}

int check(const fs::path& dataBase) {
  if (!isFolder(dataBase)) return 1;
  const bool utf8Export = kbtool::isUtf8Export(dataBase);
  const auto findings = kbtool::checkKnowledgeBase(dataBase, utf8Export);
  for (const auto& finding : findings)
    std::printf("%s\n", local(kbtool::formatFinding(finding)).c_str());
  const char* form = utf8Export ? " (a UTF-8 export)" : "";
  if (findings.empty())
    std::printf("%s%s: no problems found\n", dataBase.c_str(), form);
  else
    std::printf("%s%s: %zu problem%s found\n", dataBase.c_str(), form, findings.size(),
                findings.size() == 1 ? "" : "s");
  return findings.empty() ? 0 : 1;
}

int why(const fs::path& dataBase, const std::vector<std::string>& phrases) {
  if (!isFolder(dataBase)) return 1;
  kbtool::TracedConversation conversation(dataBase);
  for (const auto& phrase : phrases) {
    const kbtool::TurnPath path = conversation.say(phrase);
    std::printf("%s\n", local("«" + path.phrase + "» → «" + path.reply + "»").c_str());
    for (const auto& line : kbtool::describePath(path)) std::printf("  %s\n", local(line).c_str());
  }
  return 0;
}

int test(const fs::path& dataBase, const fs::path& suiteFile) {
  if (!isFolder(dataBase)) return 1;
  const auto text = base::readFileBytes(suiteFile);
  if (!text) {
    std::fprintf(stderr, "boltomir-kb: %s cannot be read\n", suiteFile.c_str());
    return 2;
  }
  const kbtool::Suite suite = kbtool::parseSuite(*text);
  for (const auto& error : suite.errors)
    std::fprintf(stderr, "%s:%s\n", suiteFile.c_str(), local(error).c_str());
  if (!suite.errors.empty()) return 2;
  kbtool::TracedConversation conversation(dataBase);
  const auto result = kbtool::runSuite(suite, conversation, suiteFile.string());
  for (const auto& failure : result.failures) std::printf("%s\n", local(failure).c_str());
  std::printf("%zu passed, %zu failed\n", result.passed, result.failed);
  return result.failed == 0 ? 0 : 1;
}

// A whole number written in decimal digits only.
std::optional<std::size_t> countOf(const std::string& text) {
  std::size_t count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return count;
}

int lint(const std::vector<std::string>& arguments) {
  std::optional<fs::path> folder;
  kbtool::LintOptions options;
  bool warningsOnly = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--warnings-only")
      warningsOnly = true;
    else if (arguments[i] == "--dictionary" && i + 1 < arguments.size())
      options.dictionary = arguments[++i];
    else if (arguments[i] == "--common-words" && i + 1 < arguments.size()) {
      const auto count = countOf(arguments[++i]);
      if (!count) return usage();
      options.commonWords = *count;
    } else if (!folder && !arguments[i].starts_with("--"))
      folder = arguments[i];
    else
      return usage();
  }
  const fs::path dataBase = dataBaseOf(folder);
  if (!isFolder(dataBase)) return 1;
  std::error_code error;
  if (options.dictionary && !fs::is_regular_file(*options.dictionary, error)) {
    std::fprintf(stderr, "boltomir-kb: %s is not a file\n", options.dictionary->c_str());
    return 2;
  }
  auto findings = kbtool::lintKnowledgeBase(dataBase, options);
  std::size_t faults = 0;
  for (auto& finding : findings) {
    if (warningsOnly) finding.fault = false;
    faults += finding.fault ? 1 : 0;
    std::printf("%s\n", local(kbtool::formatLintFinding(finding)).c_str());
  }
  std::printf("%s: %zu fault%s, %zu warning%s\n", dataBase.c_str(), faults, faults == 1 ? "" : "s",
              findings.size() - faults, findings.size() - faults == 1 ? "" : "s");
  return faults == 0 ? 0 : 1;
}

void printList(const char* heading, const std::vector<std::string>& files) {
  if (files.empty()) return;
  std::printf("%s", heading);
  for (const auto& file : files) std::printf(" %s", file.c_str());
  std::printf("\n");
}

int transfer(const kbtool::TransferReport& report, const char* verb, const fs::path& to) {
  for (const auto& warning : report.warnings)
    std::fprintf(stderr, "warning: %s\n", local(warning).c_str());
  for (const auto& problem : report.problems) std::fprintf(stderr, "%s\n", local(problem).c_str());
  if (!report.problems.empty()) {
    std::fprintf(stderr, "boltomir-kb: %zu problem%s; %s\n", report.problems.size(),
                 report.problems.size() == 1 ? "" : "s",
                 report.files == 0 ? "nothing written" : "the other files were written");
    return 1;
  }
  std::printf("%s %zu files to %s\n", verb, report.files, to.c_str());
  printList("left as they were (not in the export):", report.kept);
  return 0;
}

int exportTo(const fs::path& dataBase, const fs::path& out) {
  if (!isFolder(dataBase)) return 1;
  return transfer(kbtool::exportFolder(dataBase, out), "exported", out);
}

// A folder import may write into: one named "Data base", or one already laid out as one. Any
// other folder would take the files where the program never looks for them.
bool isDataBaseFolder(const fs::path& folder) {
  return base::equalsIgnoringCase(folder.filename().string(), "Data base") ||
         kbtool::findIgnoringCase(folder, "AI/Words.Dat").has_value();
}

int importFrom(const fs::path& in, const fs::path& dataBase) {
  if (!isFolder(in)) return 1;
  if (const auto why = kbtool::whyNotAnExport(in)) {
    std::fprintf(stderr, "boltomir-kb: %s\n", why->c_str());
    return 1;
  }
  if (!isDataBaseFolder(dataBase)) {
    std::fprintf(stderr,
                 "boltomir-kb: %s holds no \"Data base\" folder; to make one, name it: "
                 "boltomir-kb import %s \"%s\"\n",
                 dataBase.c_str(), in.c_str(), (dataBase / "Data base").c_str());
    return 1;
  }
  return transfer(kbtool::importFolder(in, dataBase), "imported", dataBase);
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

// why and test: a first argument that is a folder names DIR when more arguments follow.
std::optional<fs::path> leadingFolder(std::vector<std::string>& arguments, std::size_t rest) {
  std::error_code error;
  if (arguments.size() <= rest || !fs::is_directory(arguments.front(), error)) return std::nullopt;
  fs::path folder = arguments.front();
  arguments.erase(arguments.begin());
  return folder;
}

int run(std::string_view command, std::vector<std::string> arguments) {
  const auto optionalFolder = [&]() -> std::optional<fs::path> {
    if (arguments.empty()) return std::nullopt;
    return fs::path(arguments.front());
  };
  if (command == "check" && arguments.size() <= 1) return check(dataBaseOf(optionalFolder()));
  if (command == "stats" && arguments.size() <= 1) return stats(dataBaseOf(optionalFolder()));
  if (command == "lint") return lint(arguments);
  if (command == "why" && !arguments.empty()) {
    const auto folder = leadingFolder(arguments, 1);
    return why(dataBaseOf(folder), arguments);
  }
  if (command == "test" && (arguments.size() == 1 || arguments.size() == 2)) {
    const auto folder =
        arguments.size() == 2 ? std::optional<fs::path>(arguments.front()) : std::nullopt;
    return test(dataBaseOf(folder), arguments.back());
  }
  if (command == "export" && arguments.size() == 2)
    return exportTo(dataBaseOf(fs::path(arguments[0])), arguments[1]);
  if (command == "import" && arguments.size() == 2)
    return importFrom(arguments[0], dataBaseOf(fs::path(arguments[1])));
  return usage();
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_CTYPE, "");
  if (argc < 2) return usage();
  const std::string_view command = argv[1];
  if (command == "--help" || command == "-h" || command == "help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (command == "--version") {
    std::printf("boltomir-kb %s\n", BOLTOMIR_VERSION);
    return 0;
  }
  try {
    return run(command, std::vector<std::string>(argv + 2, argv + argc));
  } catch (const kbtool::CopyError& failure) {
    std::fprintf(stderr, "boltomir-kb: %s\n", failure.what());
    return 1;
  }
}
