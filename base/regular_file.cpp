/*
 * Opens a path read-only without blocking and keeps the descriptor only when fstat shows a regular
 * file; readToEnd then reads from it until read returns zero, doubling a full buffer.
 */
#include "base/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace base {

Descriptor openRegularFile(const std::filesystem::path& path, struct stat& info) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() >= 0 && (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)))
    return Descriptor(-1);
  return fd;
}

std::optional<std::size_t> readToEnd(int fd, std::size_t sizeHint, std::unique_ptr<char[]>& bytes) {
  // A file of exactly sizeHint bytes ends without regrowing: with sizeHint 10 the capacity is 11,
  // ten bytes fill, and the next read has one byte of room and returns 0.
  std::size_t capacity = sizeHint + 1;
  bytes.reset(new char[capacity]);
  std::size_t filled = 0;
  for (;;) {
    if (filled == capacity) {
      std::unique_ptr<char[]> larger(new char[capacity * 2]);
      std::memcpy(larger.get(), bytes.get(), filled);
      bytes = std::move(larger);
      capacity *= 2;
    }
    const ssize_t got = ::read(fd, bytes.get() + filled, capacity - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) return filled;
    filled += static_cast<std::size_t>(got);
  }
}

}  // namespace base
