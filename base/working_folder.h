#pragma once
// The folder the program works in, chosen before anything else, so that every relative program
// path ("Data base\AI\Words.Dat") resolves there and a conversation never changes the installed
// files or the build tree. In this order:
//   1. the folder given on the command line (--data-dir DIR), made when missing;
//   2. the current folder, when it holds "Data base" (a folder laid out for the program works
//      unchanged);
//   3. the per-user folder $XDG_DATA_HOME/boltomir, or ~/.local/share/boltomir when
//      XDG_DATA_HOME is unset, empty or not absolute.
// A chosen folder without "Data base" (cases 1 and 3) is seeded once from the delivered copy;
// a folder that has one is never written to by the choice, but for the shared files below.
//
// Shared files are delivered files the program only reads, too large to copy for every user:
// the Speed Word dictionary, AI/dictionary.dat (16 MB). Seeding makes each a symbolic link to the
// delivered copy, so that an upgrade of the installed copy reaches every user at once; where no
// link can be made (a file system without them), it is copied. In the per-user folder (case 3),
// the program's own, a shared file that is missing altogether is linked again at the next start:
// deleting it is how a user reseeds it. A file, or a link, the user put in its place is kept; a
// folder given with --data-dir, the user's own, is left as it is.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace base {

/// A folder that cannot be made, seeded or entered. The message is UTF-8 and names the folder
/// and the reason, for the terminal and a message box.
class WorkingFolderError : public std::runtime_error {
 public:
  explicit WorkingFolderError(const std::string& message) : std::runtime_error(message) {}
};

/// What the choice looks at; main() fills it from the command line and the environment, tests
/// from a temporary folder.
struct WorkingFolderRequest {
  std::optional<std::filesystem::path> dataDir;  // --data-dir
  std::filesystem::path currentFolder;
  std::optional<std::string> xdgDataHome;  // $XDG_DATA_HOME, when set
  std::optional<std::string> home;         // $HOME, when set
  /// Where the delivered "Data base" may lie, best first; the first that exists is copied.
  std::vector<std::filesystem::path> deliveredCandidates;
};

struct WorkingFolderChoice {
  enum class Reason { CommandLine, CurrentFolder, PerUser };
  std::filesystem::path folder;
  Reason reason = Reason::CurrentFolder;
  bool seeded = false;  // "Data base" was copied into it now
  /// Shared files (relative to "Data base") that were missing and were linked again now.
  std::vector<std::filesystem::path> relinked;
};

/// The shared files, relative to "Data base", "/"-separated as they are delivered.
const std::vector<std::filesystem::path>& sharedFiles();

/// True when `folder` holds a folder named "Data base" (letter case ignored, as program paths).
bool holdsDataBase(const std::filesystem::path& folder);

/// Chooses, makes and seeds the working folder by the rules above; does not enter it. Seeding
/// copies into a temporary folder beside it and renames that to "Data base", so an interrupted
/// copy never leaves a half knowledge base that would then count as seeded. Throws
/// WorkingFolderError when the folder cannot be made or seeded, or when no delivered copy exists.
/// Linking a missing shared file again is no error when it fails: the folder works without it.
WorkingFolderChoice chooseWorkingFolder(const WorkingFolderRequest& request);

/// The places of the delivered "Data base" for a program file at `executable`: installed,
/// <prefix>/share/boltomir/Data base beside <prefix>/bin; in the build tree, the build's own
/// "Data base" one folder above the program's.
std::vector<std::filesystem::path> deliveredDataCandidates(const std::filesystem::path& executable);

/// Makes `folder` the current directory; throws WorkingFolderError when it cannot.
void enterWorkingFolder(const std::filesystem::path& folder);

}  // namespace base
