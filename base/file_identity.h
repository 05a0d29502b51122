#pragma once
// The identity of one version of a file, told without reading it.
#include <sys/stat.h>

#include <cstdint>
#include <string_view>

namespace base {

/// What tells one version of a file from another without reading it: an atomic rename by any
/// program changes the inode, an edit in place changes the size or the times. Two identities
/// compare equal only when every field does; a default identity names no file.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = -1;
  std::int64_t modifiedNs = 0;
  std::int64_t changedNs = 0;
  bool operator==(const FileIdentity&) const = default;
};

/// The identity of the file at the program path; a default identity when it cannot be stat'ed.
FileIdentity fileIdentity(std::string_view programPath);

/// The identity of the file `info` describes.
FileIdentity identityOf(const struct stat& info);

}  // namespace base
