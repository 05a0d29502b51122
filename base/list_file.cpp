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

bool readAll(int fd, std::size_t expectedSize, std::string& bytes) {
  // The size from fstat is only a hint: read on until the end, in case the file grew.
  bytes.resize(expectedSize + 1);
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  return true;
}

}  // namespace

Lines splitLines(std::string_view bytes) {
  if (const void* nul = std::memchr(bytes.data(), '\0', bytes.size()))
    bytes = bytes.substr(0, static_cast<const char*>(nul) - bytes.data());
  Lines lines;
  // A cheap count of the breaks saves regrowing the list on files of a million lines.
  const auto lineFeeds = std::count(bytes.begin(), bytes.end(), '\n');
  lines.reserve(lineFeeds > 0 ? lineFeeds : std::count(bytes.begin(), bytes.end(), '\r'));
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  while (p < end) {
    const char* lineEnd = p;
    while (lineEnd < end && *lineEnd != '\n' && *lineEnd != '\r') ++lineEnd;
    lines.emplace_back(p, lineEnd);
    const bool crLf = end - lineEnd >= 2 && lineEnd[0] == '\r' && lineEnd[1] == '\n';
    p = lineEnd + (crLf ? 2 : 1);
  }
  return lines;
}

Lines readListFile(std::string_view programPath) {
  const fs::path path = resolvePath(programPath);
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat info {};
  if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
    throw cannotOpenFile(programPath);
  std::string bytes;
  if (!readAll(fd.get(), static_cast<std::size_t>(info.st_size), bytes))
    throw cannotOpenFile(programPath);
  return splitLines(bytes);
}

}  // namespace base
