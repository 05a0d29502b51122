#pragma once
// A regular file opened and read whole without ever waiting. A named pipe with no writer would
// hold open(2) until one came (and a read until it closed), so the file is opened without
// blocking and then refused, like a folder or a device, by what fstat says the opened descriptor
// is (not by a look at the path before, which another program could change in between).
// O_NONBLOCK changes nothing for reading a regular file. The program's list files (by program
// paths) and the tools' whole files (by the paths the user names) are both read through here.
#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>

#include "base/descriptor.h"

namespace base {

/// The file opened for reading, with what fstat says of it in `info`; a descriptor below 0 when
/// it cannot be opened or is not a regular file.
Descriptor openRegularFile(const std::filesystem::path& path, struct stat& info);

/// Reads the descriptor to its end into a new `bytes` (one byte more than it holds at the least)
/// and gives the number of bytes read, or nothing on a read error. `sizeHint` (fstat's size) only
/// saves regrowing: one byte more shows at once whether the file grew, and the buffer doubles
/// until the end is reached. Its bytes are not zeroed first.
std::optional<std::size_t> readToEnd(int fd, std::size_t sizeHint, std::unique_ptr<char[]>& bytes);

}  // namespace base
