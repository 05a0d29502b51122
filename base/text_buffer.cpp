#include "base/text_buffer.h"

#include <sys/stat.h>

#include <cstring>

#include "base/descriptor.h"
#include "base/errors.h"
#include "base/line_scan.h"
#include "base/list_file.h"
#include "base/paths.h"
#include "base/regular_file.h"

namespace base {

namespace {

// The lines of the bytes; `canonical` tells whether every line ends with CR LF and nothing
// follows the last one (the NUL byte included); `textSize` where the text ends.
LineViews splitText(std::string_view bytes, bool* canonical, std::size_t* textSize) {
  LineViews lines;
  // A guess from the size saves most regrowing on large files; short lines only regrow.
  lines.reserve(bytes.size() / 32 + 4);
  bool allCrLf = true;
  const std::size_t size = forEachLine(bytes, [&](std::string_view line, LineEnd end) {
    lines.push_back(line);
    allCrLf = allCrLf && end == LineEnd::CrLf;
    return true;
  });
  if (canonical != nullptr) *canonical = allCrLf && size == bytes.size();
  if (textSize != nullptr) *textSize = size;
  return lines;
}

}  // namespace

FileIdentity identityOf(const struct stat& info) {
  FileIdentity identity;
  identity.device = static_cast<std::uint64_t>(info.st_dev);
  identity.inode = static_cast<std::uint64_t>(info.st_ino);
  identity.size = static_cast<std::int64_t>(info.st_size);
  identity.modifiedNs =
      static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
  identity.changedNs =
      static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1'000'000'000 + info.st_ctim.tv_nsec;
  return identity;
}

FileIdentity fileIdentity(std::string_view programPath) {
  struct stat info {};
  if (::stat(resolvePath(programPath).c_str(), &info) != 0) return {};
  return identityOf(info);
}

void TextBuffer::split() const {
  if (split_) return;
  lines_ = splitText(bytes(), &canonical_, &textSize_);
  split_ = true;
}

LineViews TextBuffer::takeLines() {
  split();
  return std::move(lines_);
}

TextBuffer TextBuffer::fromBytes(std::string_view bytes) {
  TextBuffer buffer;
  buffer.bytes_.reset(new char[bytes.size() + 1]);
  std::memcpy(buffer.bytes_.get(), bytes.data(), bytes.size());
  buffer.fileSize_ = bytes.size();
  buffer.identity_.size = static_cast<std::int64_t>(bytes.size());
  return buffer;
}

TextBuffer readTextFile(std::string_view programPath) {
  struct stat info {};
  const Descriptor fd = openRegularFile(resolvePath(programPath), info);
  if (fd.get() < 0) throw cannotOpenFile(programPath);
  TextBuffer buffer;
  buffer.identity_ = identityOf(info);
  const auto filled = readToEnd(fd.get(), static_cast<std::size_t>(info.st_size), buffer.bytes_);
  if (!filled) throw cannotOpenFile(programPath);
  buffer.fileSize_ = *filled;
  if (*filled != static_cast<std::size_t>(info.st_size)) {
    // It changed while it was read: the identity of what was read is the one after the read.
    struct stat after {};
    if (::fstat(fd.get(), &after) == 0) buffer.identity_ = identityOf(after);
  }
  return buffer;
}

void probeListFile(std::string_view programPath) {
  struct stat info {};
  if (openRegularFile(resolvePath(programPath), info).get() < 0) throw cannotOpenFile(programPath);
}

LineViews lineViews(std::string_view bytes) { return splitText(bytes, nullptr, nullptr); }

std::size_t countLines(std::string_view bytes) {
  std::size_t count = 0;
  forEachLine(bytes, [&count](std::string_view, LineEnd) {
    ++count;
    return true;
  });
  return count;
}

std::size_t countFileLines(std::string_view programPath) {
  // The bytes are counted where they lie: no line is made.
  return countLines(readTextFile(programPath).bytes());
}

namespace {

// The joined text in a buffer whose bytes are not zeroed before they are written.
std::size_t joinInto(std::span<const std::string_view> lines, std::unique_ptr<char[]>& buffer) {
  std::size_t size = 0;
  for (const auto line : lines) size += line.size() + 2;
  buffer.reset(new char[size + 1]);
  char* out = buffer.get();
  for (const auto line : lines) {
    std::memcpy(out, line.data(), line.size());
    out += line.size();
    *out++ = '\r';
    *out++ = '\n';
  }
  return size;
}

}  // namespace

std::string joinLineViews(std::span<const std::string_view> lines) {
  std::unique_ptr<char[]> buffer;
  const std::size_t size = joinInto(lines, buffer);
  return std::string(buffer.get(), size);
}

void writeLineViews(std::string_view programPath, std::span<const std::string_view> lines,
                    std::string_view buffer, const FileIdentity* nulFreeVersion) {
  // The pieces: runs of lines each followed by CR LF inside `buffer`, and the other lines with a
  // CR LF of their own.
  static constexpr std::string_view kCrLf = "\r\n";
  const char* const bufferEnd = buffer.data() + buffer.size();
  const auto first = reinterpret_cast<std::uintptr_t>(buffer.data());
  const auto end = reinterpret_cast<std::uintptr_t>(bufferEnd);
  auto inBuffer = [&](std::string_view line) {
    const auto at = reinterpret_cast<std::uintptr_t>(line.data());
    return !buffer.empty() && at >= first && at <= end && end - at >= line.size() + 2 &&
           line.data()[line.size()] == '\r' && line.data()[line.size() + 1] == '\n';
  };
  std::vector<std::string_view> pieces;
  const std::size_t mostPieces = 64 + lines.size() / 64;
  for (const std::string_view line : lines) {
    if (inBuffer(line)) {
      std::string_view& last = pieces.empty() ? pieces.emplace_back() : pieces.back();
      if (!last.empty() && last.data() + last.size() == line.data()) {
        last = std::string_view(last.data(), last.size() + line.size() + 2);
        continue;
      }
      if (last.empty())
        last = std::string_view(line.data(), line.size() + 2);
      else
        pieces.emplace_back(line.data(), line.size() + 2);
    } else {
      if (!line.empty()) pieces.push_back(line);
      pieces.push_back(kCrLf);
    }
    if (pieces.size() > mostPieces) break;
  }
  if (pieces.size() <= mostPieces) {
    writeListPieces(programPath, pieces, nulFreeVersion);
    return;
  }
  std::unique_ptr<char[]> joined;
  const std::size_t size = joinInto(lines, joined);
  const std::string_view text(joined.get(), size);
  writeListPieces(programPath, std::span<const std::string_view>(&text, 1), nulFreeVersion);
}

}  // namespace base
