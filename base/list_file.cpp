#include "base/list_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "base/errors.h"
#include "base/paths.h"
#include "base/text_buffer.h"

namespace base {

namespace fs = std::filesystem;

namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  /// Closes now and tells whether the close succeeded (a late write error shows up here).
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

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
mode_t permissionsFor(const fs::path& target) {
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) return old.st_mode & 07777;
  // The umask can only be read by setting it; the program changes it nowhere else.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

void syncFolder(const fs::path& folder) {
  // Makes the rename itself durable; a folder that cannot be opened or synced changes nothing.
  const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) ::fsync(fd.get());
}

}  // namespace

Lines splitLines(std::string_view bytes) {
  const LineViews views = lineViews(bytes);
  return Lines(views.begin(), views.end());
}

Lines readListFile(std::string_view programPath) {
  const TextBuffer buffer = readTextFile(programPath);
  return Lines(buffer.lines().begin(), buffer.lines().end());
}

void writeListFile(std::string_view programPath, const Lines& lines) {
  writeListText(programPath, joinLines(lines));
}

void writeListText(std::string_view programPath, std::string_view bytes) {
  writeListPieces(programPath, std::span<const std::string_view>(&bytes, 1));
}

void writeListPieces(std::string_view programPath, std::span<const std::string_view> pieces) {
  const fs::path target = resolvePath(programPath);
  std::string temporaryName =
      (target.parent_path() / ("." + target.filename().string() + ".XXXXXX"));
  Descriptor fd(::mkstemp(temporaryName.data()));
  if (fd.get() < 0) throw cannotCreateFile(programPath);

  const bool written =
      ::fchmod(fd.get(), permissionsFor(target)) == 0 &&
      std::all_of(pieces.begin(), pieces.end(),
                  [&fd](std::string_view piece) { return writeAll(fd.get(), piece); }) &&
      ::fsync(fd.get()) == 0 && fd.close() && ::rename(temporaryName.c_str(), target.c_str()) == 0;
  if (!written) {
    ::unlink(temporaryName.c_str());
    throw cannotCreateFile(programPath);
  }
  syncFolder(target.parent_path());
}

FileLock::FileLock(std::string_view programPath) {
  const fs::path target = resolvePath(programPath);
  const fs::path lockPath = target.parent_path() / ("." + target.filename().string() + ".lock");
  descriptor_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor_ < 0) return;
  while (::flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) {
  }
}

FileLock::~FileLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace base
