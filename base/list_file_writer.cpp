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
#include <optional>
#include <string>
#include <system_error>

#include "base/cp1251.h"
#include "base/descriptor.h"
#include "base/errors.h"
#include "base/list_file.h"
#include "base/paths.h"
#include "base/text_case.h"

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

// Letter case is ignored as in program paths; a name that cp1251 cannot spell must match exactly.
bool sameNameIgnoringCase(const fs::path& a, const fs::path& b) {
  const std::string first = a.filename().string();
  const std::string second = b.filename().string();
  if (first == second) return true;
  const auto firstSpelled = utf8ToCp1251Strict(first);
  const auto secondSpelled = utf8ToCp1251Strict(second);
  return !firstSpelled.badOffset && !secondSpelled.badOffset &&
         toUpper(firstSpelled.text) == toUpper(secondSpelled.text);
}

// Where a write of the path goes. A path that is no symbolic link is written itself. A link is
// written through to the file it finally names only when that is the user's own arrangement:
// the file bears the link's name (letter case aside), is a regular file and belongs to this
// user. So Words.Dat linked to ~/Sync/bot/Words.Dat keeps its file up to date, while a knowledge
// base from someone else, whose W2.Dat links to ../../.profile, cannot reach that file: a link
// that fails the rule, a dangling one or a chain that never ends gives nothing.
std::optional<fs::path> writeTarget(const fs::path& path) {
  constexpr int kMostHops = 40;  // the system's own limit on a chain of links
  std::error_code error;
  if (!fs::is_symlink(fs::symlink_status(path, error)) || error) return path;
  fs::path target = path;
  for (int hop = 0; hop < kMostHops; ++hop) {
    const fs::path next = fs::read_symlink(target, error);
    if (error) return std::nullopt;
    target = next.is_absolute() ? next : target.parent_path() / next;
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0) return std::nullopt;
    if (S_ISLNK(info.st_mode)) continue;
    const bool usersOwn =
        S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && sameNameIgnoringCase(target, path);
    return usersOwn ? std::optional<fs::path>(target) : std::nullopt;
  }
  return std::nullopt;
}

// A file nobody may write is one the user has frozen: refused even to root, who could write it
// anyway, since the program on the user's behalf should not overrule the user's own choice.
bool mayRewrite(const fs::path& target, const struct stat& info) {
  return (info.st_mode & 0222) != 0 && ::access(target.c_str(), W_OK) == 0;
}

// Whether the file holds a NUL byte. Reading stops at the first NUL, so whatever follows it was
// never read, and a rewrite from what was read would lose it.
bool holdsNul(const fs::path& target) {
  // Never waits on a named pipe put in the file's place since it was looked at.
  const Descriptor fd(::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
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

// How a rewrite treats the old file: whether a NUL byte in it refuses the rewrite (always
// checked, skipped for a version the caller knows to be free of it, or not asked when the old
// content is discarded), and whether the file may be rewritten in place when no temporary file
// can take its place.
struct WriteMode {
  bool discardsOldContent = false;
  const FileIdentity* nulFreeVersion = nullptr;
  bool inPlaceWhenNoTemporary = false;
};

bool writePieces(int fd, std::span<const std::string_view> pieces) {
  return std::all_of(pieces.begin(), pieces.end(),
                     [fd](std::string_view piece) { return writeAll(fd, piece); });
}

// The old file rewritten through its own inode, for a file whose folder this user may not write
// (or whose name leaves no room for a temporary one): the new bytes go over the old from the
// start and the rest is cut off after them, so a reader in another copy sees the new text's
// first line, or the old one's, but never an empty file. Not atomic: kept for a short text whose
// old content is discarded anyway. Opened without waiting and checked to be the very file that
// was looked at, not a pipe or another file put there since.
bool rewriteInPlace(const fs::path& target, const struct stat& old,
                    std::span<const std::string_view> pieces) {
  Descriptor fd(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  struct stat opened {};
  if (fd.get() < 0 || ::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
      opened.st_dev != old.st_dev || opened.st_ino != old.st_ino)
    return false;
  off_t size = 0;
  for (const auto piece : pieces) size += static_cast<off_t>(piece.size());
  return writePieces(fd.get(), pieces) && ::ftruncate(fd.get(), size) == 0 &&
         ::fsync(fd.get()) == 0 && fd.close();
}

void replaceAtomically(std::string_view programPath, std::span<const std::string_view> pieces,
                       WriteMode mode) {
  const auto found = writeTarget(resolvePath(programPath));
  if (!found) throw cannotCreateFile(programPath);
  const fs::path& target = *found;
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && (!S_ISREG(old.st_mode) || !mayRewrite(target, old)))
    throw cannotCreateFile(programPath);
  const bool knownNulFree =
      mode.discardsOldContent || (mode.nulFreeVersion && identityOf(old) == *mode.nulFreeVersion);
  if (exists && !knownNulFree && holdsNul(target)) throw fileHoldsNul(programPath);

  const bool inPlaceAllowed = exists && mode.inPlaceWhenNoTemporary;
  std::string temporaryName =
      (target.parent_path() / ("." + target.filename().string() + ".XXXXXX"));
  Descriptor fd(::mkstemp(temporaryName.data()));
  if (fd.get() < 0) {
    if (inPlaceAllowed && rewriteInPlace(target, old, pieces)) return;
    throw cannotCreateFile(programPath);
  }

  const bool written = ::fchmod(fd.get(), permissionsFor(exists ? &old : nullptr)) == 0 &&
                       writePieces(fd.get(), pieces) && ::fsync(fd.get()) == 0 && fd.close();
  // A rename can be refused where the file could still be written: a file of another user in a
  // folder with the sticky bit, such as /tmp.
  const bool renamed = written && ::rename(temporaryName.c_str(), target.c_str()) == 0;
  if (!renamed) ::unlink(temporaryName.c_str());
  if (!renamed && !(written && inPlaceAllowed && rewriteInPlace(target, old, pieces)))
    throw cannotCreateFile(programPath);
  if (renamed) syncFolder(target.parent_path());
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
                    {.discardsOldContent = true, .inPlaceWhenNoTemporary = true});
}

FileLock::FileLock(std::string_view programPath) {
  // A link that may not be written through is locked beside itself: the write then refuses it.
  const fs::path path = resolvePath(programPath);
  const fs::path target = writeTarget(path).value_or(path);
  const fs::path lockPath = target.parent_path() / ("." + target.filename().string() + ".lock");
  // Not through a link of its own, nor waiting on a pipe put in its place.
  descriptor_ =
      ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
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
