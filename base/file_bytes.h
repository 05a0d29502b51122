#pragma once
// Whole files as bytes, by real file system paths (not program paths): for the build's tools and
// the knowledge-base tool, which work on folders the user names.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

/// The bytes of the file, or nothing when it cannot be opened or read or is not a regular file:
/// a named pipe, a device or a folder is refused at once, never waited on (base/regular_file.h).
std::optional<std::string> readFileBytes(const std::filesystem::path& path);

/// Writes the bytes as the whole file, making its folders first, atomically: through a temporary
/// file in the same folder renamed over the old one, with the permissions a new file gets (0666
/// less the umask). A target that exists and is no plain regular file (a symbolic link such as
/// /dev/stdout, a pipe, a terminal) is written through in place, never replaced. False on any
/// failure, which leaves an old file as it was.
bool writeFileBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace base
