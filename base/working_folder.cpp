#include "base/working_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "base/cp1251.h"
#include "base/text_case.h"

namespace base {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDataBase = "Data base";

// Whether the entry's name is `upperName` (upper-case cp1251) when letter case is ignored, as in
// program paths; a name that cp1251 cannot spell matches nothing.
bool namedIgnoringCase(const fs::path& entry, std::string_view upperName) {
  const auto spelled = utf8ToCp1251Strict(entry.filename().string());
  return !spelled.badOffset && toUpper(spelled.text) == upperName;
}

[[noreturn]] void fail(const fs::path& folder, const std::string& why) {
  const std::string named = folder.empty() ? std::string("\"\"") : folder.string();
  throw WorkingFolderError("Cannot use the working folder " + named + ": " + why);
}

fs::path perUserFolder(const WorkingFolderRequest& request) {
  // A relative XDG_DATA_HOME is invalid and ignored, as the base directory rules say.
  if (request.xdgDataHome && !request.xdgDataHome->empty() &&
      fs::path(*request.xdgDataHome).is_absolute())
    return fs::path(*request.xdgDataHome) / "boltomir";
  if (!request.home || request.home->empty())
    fail("~/.local/share/boltomir", "neither XDG_DATA_HOME nor HOME is set");
  return fs::path(*request.home) / ".local" / "share" / "boltomir";
}

void makeFolder(const fs::path& folder) {
  std::error_code error;
  if (fs::exists(folder, error) && !fs::is_directory(folder, error))
    fail(folder, "it is not a folder");
  fs::create_directories(folder, error);
  if (error) fail(folder, error.message());
}

// The first delivered "Data base" that exists, or null.
const fs::path* deliveredCopy(const WorkingFolderRequest& request) {
  std::error_code error;
  for (const auto& candidate : request.deliveredCandidates)
    if (fs::is_directory(candidate, error)) return &candidate;
  return nullptr;
}

bool isShared(const fs::path& relative) {
  const auto& shared = sharedFiles();
  return std::find(shared.begin(), shared.end(), relative) != shared.end();
}

// An absolute link, so that it still holds when the user moves the folder.
bool linkToDelivered(const fs::path& delivered, const fs::path& link) {
  std::error_code error;
  const fs::path target = fs::absolute(delivered, error);
  if (!error) fs::create_symlink(target, link, error);
  return !error;
}

// The delivered folder's contents into `target`, the shared files as links where the file
// system has them.
void copyDelivered(const fs::path& source, const fs::path& target, std::error_code& error) {
  fs::recursive_directory_iterator it(source, fs::directory_options::follow_directory_symlink,
                                      error);
  for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
    const fs::path relative = it->path().lexically_relative(source);
    const fs::path copy = target / relative;
    if (it->is_directory(error))
      fs::create_directory(copy, it->path(), error);
    else if (!isShared(relative) || !linkToDelivered(it->path(), copy))
      fs::copy_file(it->path(), copy, error);
  }
}

void seed(const fs::path& folder, const WorkingFolderRequest& request) {
  const fs::path* source = deliveredCopy(request);
  if (source == nullptr) {
    std::string looked;
    for (const auto& candidate : request.deliveredCandidates)
      looked += (looked.empty() ? "" : ", ") + candidate.string();
    fail(folder, "no delivered knowledge base to seed it from (looked in: " +
                     (looked.empty() ? std::string("nowhere") : looked) + ")");
  }
  std::string pattern = (folder / ".Data base.seeding-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) fail(folder, std::strerror(errno));
  const fs::path staging = pattern;
  // mkdtemp makes the folder private; the knowledge base gets the user's usual permissions.
  const mode_t mask = umask(0);
  umask(mask);
  std::error_code error;
  fs::permissions(staging, static_cast<fs::perms>(0777 & ~mask), error);
  copyDelivered(*source, staging, error);
  if (!error) fs::rename(staging, folder / kDataBase, error);
  if (error) {
    std::error_code ignored;
    fs::remove_all(staging, ignored);
    fail(folder, "cannot copy the delivered knowledge base from " + source->string() + ": " +
                     error.message());
  }
}

// True when `folder` has an entry named `name` (UTF-8), letter case ignored as the program's
// paths are resolved; a dangling link counts too.
bool hasEntryIgnoringCase(const fs::path& folder, const std::string& name) {
  const std::string wanted = toUpper(utf8ToCp1251(name));
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (namedIgnoringCase(it->path(), wanted)) return true;
  return static_cast<bool>(error);  // an unreadable folder is left alone
}

// Each shared file that is gone from the folder's "Data base" altogether is linked again.
std::vector<fs::path> relinkMissingSharedFiles(const fs::path& folder,
                                               const WorkingFolderRequest& request) {
  std::vector<fs::path> relinked;
  const fs::path* source = deliveredCopy(request);
  if (source == nullptr) return relinked;
  std::error_code error;
  for (const auto& relative : sharedFiles()) {
    const fs::path link = folder / kDataBase / relative;
    if (!fs::is_directory(link.parent_path(), error) ||
        hasEntryIgnoringCase(link.parent_path(), relative.filename().string()) ||
        !fs::is_regular_file(*source / relative, error))
      continue;
    if (linkToDelivered(*source / relative, link)) relinked.push_back(relative);
  }
  return relinked;
}

}  // namespace

const std::vector<fs::path>& sharedFiles() {
  static const std::vector<fs::path> files{fs::path("AI") / "dictionary.dat"};
  return files;
}

bool holdsDataBase(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder / kDataBase, error)) return true;
  const std::string wanted = toUpper(kDataBase);
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (namedIgnoringCase(it->path(), wanted) && it->is_directory(error)) return true;
  return false;
}

namespace {

WorkingFolderChoice choose(const WorkingFolderRequest& request) {
  WorkingFolderChoice choice;
  if (request.dataDir) {
    // An empty name would be taken as the current folder by some calls and refused by others.
    if (request.dataDir->empty()) fail(*request.dataDir, "an empty name names no folder");
    std::error_code error;
    choice.folder = fs::absolute(*request.dataDir, error);
    if (error) fail(*request.dataDir, error.message());
    choice.reason = WorkingFolderChoice::Reason::CommandLine;
  } else if (holdsDataBase(request.currentFolder)) {
    choice.folder = request.currentFolder;
    choice.reason = WorkingFolderChoice::Reason::CurrentFolder;
    return choice;
  } else {
    choice.folder = perUserFolder(request);
    choice.reason = WorkingFolderChoice::Reason::PerUser;
  }
  makeFolder(choice.folder);
  if (!holdsDataBase(choice.folder)) {
    seed(choice.folder, request);
    choice.seeded = true;
  } else if (choice.reason == WorkingFolderChoice::Reason::PerUser) {
    choice.relinked = relinkMissingSharedFiles(choice.folder, request);
  }
  return choice;
}

}  // namespace

WorkingFolderChoice chooseWorkingFolder(const WorkingFolderRequest& request) {
  try {
    return choose(request);
  } catch (const fs::filesystem_error& failure) {
    // Whatever the file system refused that the steps above did not foresee is still a folder
    // that cannot be used, reported as such rather than ending the program.
    fail(failure.path1(), failure.code().message());
  }
}

std::vector<fs::path> deliveredDataCandidates(const fs::path& executable) {
  const fs::path bin = executable.parent_path();
  return {bin.parent_path() / "share" / "boltomir" / kDataBase, bin.parent_path() / kDataBase};
}

void enterWorkingFolder(const fs::path& folder) {
  std::error_code error;
  fs::current_path(folder, error);
  if (error) fail(folder, error.message());
}

}  // namespace base
