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

Lines splitLines(std::string_view bytes) {
  const LineViews views = lineViews(bytes);
  return Lines(views.begin(), views.end());
}

Lines readListFile(std::string_view programPath) {
  const TextBuffer buffer = readTextFile(programPath);
  return Lines(buffer.lines().begin(), buffer.lines().end());
}

}  // namespace base
