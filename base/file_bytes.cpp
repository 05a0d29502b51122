#include "base/file_bytes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <system_error>

#include "base/regular_file.h"

namespace base {

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
  struct stat info {};
  const Descriptor fd = openRegularFile(path, info);
  if (fd.get() < 0) return std::nullopt;
  std::unique_ptr<char[]> bytes;
  const auto size = readToEnd(fd.get(), static_cast<std::size_t>(info.st_size), bytes);
  if (!size) return std::nullopt;
  return std::string(bytes.get(), *size);
}

bool writeFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ignored;
  const auto type = std::filesystem::symlink_status(path, ignored).type();
  if (type != std::filesystem::file_type::not_found &&
      type != std::filesystem::file_type::regular) {
    // A link (/dev/stdout), a pipe or a terminal is written through, as it is: replacing it
    // would put a plain file in its place.
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
  }
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  // A temporary file beside the target, renamed over it once complete: a failure half way, or a
  // program reading the folder meanwhile, never sees a cut file.
  std::string temporary = path.string() + ".XXXXXX";
  const int descriptor = mkstemp(temporary.data());
  if (descriptor < 0) return false;
  // mkstemp makes the file private; give it what a newly created file would have.
  const mode_t mask = umask(0);
  umask(mask);
  bool written = fchmod(descriptor, 0666 & ~mask) == 0;
  for (std::size_t done = 0; written && done < bytes.size();) {
    const ssize_t count = ::write(descriptor, bytes.data() + done, bytes.size() - done);
    written = count > 0;
    if (written) done += static_cast<std::size_t>(count);
  }
  written = ::close(descriptor) == 0 && written;
  if (written) written = std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!written) std::filesystem::remove(temporary, ignored);
  return written;
}

}  // namespace base
