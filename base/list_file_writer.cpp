// The writing side of the list files: the atomic rewrite, the lock of a read-modify-write and the
// clean-up of temporary files that a killed writer left behind.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "base/descriptor.h"
#include "base/errors.h"
#include "base/list_file.h"
#include "base/paths.h"

namespace base {

namespace fs = std::filesystem;

namespace {

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string joinLines(const Lines& lines) {
  std::size_t size = 0;
  for (const auto& line : lines) size += line.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

// The permission bits a new file gets: the old file's, or those the umask leaves of rw-rw-rw-.
mode_t permissionsFor(const struct stat* old) {
  if (old) return old->st_mode & 07777;
  // The umask can only be read by setting it; the program changes it nowhere else.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

void syncFolder(const fs::path& folder) {
  // Makes the rename itself durable; a folder that cannot be opened or synced changes nothing.
  const Descriptor fd(
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

// The file a path finally names: a user who keeps Words.Dat elsewhere and links it into the
// folder wants that file updated, not the link replaced by a copy. A link that cannot be read
// is taken as the file itself.
fs::path followLinks(fs::path path) {
  constexpr int kMostHops = 40;  // the system's own limit on a chain of links
  for (int hop = 0; hop < kMostHops; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error)) || error) return path;
    const fs::path next = fs::read_symlink(path, error);
    if (error) return path;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

// A file nobody may write is one the user has frozen: refused even to root, who could write it
// anyway, since the program on the user's behalf should not overrule the user's own choice.
bool mayRewrite(const fs::path& target, const struct stat& info) {
  return (info.st_mode & 0222) != 0 && ::access(target.c_str(), W_OK) == 0;
}

// Whether the file holds a NUL byte. Reading stops at the first NUL, so whatever follows it was
// never read, and a rewrite from what was read would lose it.
bool holdsNul(const fs::path& target) {
  const Descriptor fd(::open(target.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return false;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    if (std::memchr(buffer, '\0', static_cast<std::size_t>(got))) return true;
  }
}

// The temporary files of a rewrite are named "." + name + "." + six letters or digits.
bool isTemporaryOf(std::string_view entry, std::string_view name) {
  constexpr std::size_t kSuffix = 6;
  if (entry.size() != name.size() + 2 + kSuffix || entry[0] != '.' ||
      entry.substr(1, name.size()) != name || entry[name.size() + 1] != '.')
    return false;
  for (const char c : entry.substr(name.size() + 2)) {
    const bool letterOrDigit =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit) return false;
  }
  return true;
}

// Removes the temporary files of the target. Only called with the target's lock held: every
// writer that shares the file holds that lock as long as its temporary file exists, so whatever
// is found now was left by a writer that died.
void removeTemporariesOf(const fs::path& target) {
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  const std::string name = target.filename().string();
  DIR* const listing = ::opendir(folder.c_str());
  if (!listing) return;
  while (const dirent* entry = ::readdir(listing)) {
    if (!isTemporaryOf(entry->d_name, name)) continue;
    struct stat info {};
    const fs::path stale = folder / entry->d_name;
    if (::lstat(stale.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(stale.c_str());
  }
  ::closedir(listing);
}

}  // namespace

void writeListFile(std::string_view programPath, const Lines& lines) {
  writeListText(programPath, joinLines(lines));
}

void writeListText(std::string_view programPath, std::string_view bytes) {
  writeListPieces(programPath, std::span<const std::string_view>(&bytes, 1));
}

namespace {

// Whether a NUL byte in the file on disk refuses the rewrite: always checked, skipped for a
// version the caller knows to be free of it, or not asked when the old content is discarded.
struct NulCheck {
  bool discardsOldContent = false;
  const FileIdentity* nulFreeVersion = nullptr;
};

void replaceAtomically(std::string_view programPath, std::span<const std::string_view> pieces,
                       NulCheck nulCheck) {
  const fs::path target = followLinks(resolvePath(programPath));
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && (!S_ISREG(old.st_mode) || !mayRewrite(target, old)))
    throw cannotCreateFile(programPath);
  const bool knownNulFree =
      nulCheck.discardsOldContent ||
      (nulCheck.nulFreeVersion && identityOf(old) == *nulCheck.nulFreeVersion);
  if (exists && !knownNulFree && holdsNul(target)) throw fileHoldsNul(programPath);

  std::string temporaryName =
      (target.parent_path() / ("." + target.filename().string() + ".XXXXXX"));
  Descriptor fd(::mkstemp(temporaryName.data()));
  if (fd.get() < 0) throw cannotCreateFile(programPath);

  const bool written =
      ::fchmod(fd.get(), permissionsFor(exists ? &old : nullptr)) == 0 &&
      std::all_of(pieces.begin(), pieces.end(),
                  [&fd](std::string_view piece) { return writeAll(fd.get(), piece); }) &&
      ::fsync(fd.get()) == 0 && fd.close() && ::rename(temporaryName.c_str(), target.c_str()) == 0;
  if (!written) {
    ::unlink(temporaryName.c_str());
    throw cannotCreateFile(programPath);
  }
  syncFolder(target.parent_path());
}

}  // namespace

void writeListPieces(std::string_view programPath, std::span<const std::string_view> pieces,
                     const FileIdentity* nulFreeVersion) {
  replaceAtomically(programPath, pieces, {.nulFreeVersion = nulFreeVersion});
}

void replaceListFile(std::string_view programPath, const Lines& lines) {
  const std::string bytes = joinLines(lines);
  const std::string_view text = bytes;
  replaceAtomically(programPath, std::span<const std::string_view>(&text, 1),
                    {.discardsOldContent = true});
}

FileLock::FileLock(std::string_view programPath) {
  const fs::path target = followLinks(resolvePath(programPath));
  const fs::path lockPath = target.parent_path() / ("." + target.filename().string() + ".lock");
  descriptor_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor_ < 0) return;
  int locked;
  do {
    locked = ::flock(descriptor_, LOCK_EX);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) removeTemporariesOf(target);
}

FileLock::~FileLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

void removeStaleTemporaryFiles(std::string_view programPath) { const FileLock lock(programPath); }

}  // namespace base
