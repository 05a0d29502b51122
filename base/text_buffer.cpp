#include "base/text_buffer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/errors.h"
#include "base/list_file.h"
#include "base/paths.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace base {

namespace {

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

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Calls onBreak(position, isCrLf) for every line break of the text in order; a CR LF pair is one
// break at the CR. The break bytes are found sixteen at a time where the processor allows.
template <typename OnBreak>
void forEachBreak(std::string_view text, OnBreak onBreak) {
  const char* const data = text.data();
  const std::size_t size = text.size();
  std::size_t skipTo = 0;  // a LF at a position below this one belongs to a CR LF already seen
  auto at = [&](std::size_t i) {
    if (i < skipTo) return;
    const bool crLf = data[i] == '\r' && i + 1 < size && data[i + 1] == '\n';
    skipTo = i + (crLf ? 2 : 1);
    onBreak(i, crLf);
  };
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i lineFeed = _mm_set1_epi8('\n');
  const __m128i carriageReturn = _mm_set1_epi8('\r');
  for (; i + 16 <= size; i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(chunk, lineFeed), _mm_cmpeq_epi8(chunk, carriageReturn))));
    while (mask != 0) {
      at(i + static_cast<std::size_t>(__builtin_ctz(mask)));
      mask &= mask - 1;
    }
  }
#endif
  for (; i < size; ++i)
    if (data[i] == '\n' || data[i] == '\r') at(i);
}

std::string_view upToNul(std::string_view bytes) {
  if (const void* nul = std::memchr(bytes.data(), '\0', bytes.size()))
    return bytes.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - bytes.data()));
  return bytes;
}

// The lines of a text without NUL; `canonical` tells whether every break is CR LF and the text
// ends with one (or is empty).
LineViews splitText(std::string_view text, bool* canonical) {
  LineViews lines;
  // A guess from the size saves most regrowing on large files; short lines only regrow.
  lines.reserve(text.size() / 32 + 4);
  std::size_t start = 0;
  bool allCrLf = true;
  forEachBreak(text, [&](std::size_t at, bool crLf) {
    lines.emplace_back(text.data() + start, at - start);
    allCrLf = allCrLf && crLf;
    start = at + (crLf ? 2 : 1);
  });
  if (start < text.size()) {
    lines.emplace_back(text.data() + start, text.size() - start);
    allCrLf = false;
  }
  if (canonical != nullptr) *canonical = allCrLf;
  return lines;
}

}  // namespace

FileIdentity fileIdentity(std::string_view programPath) {
  struct stat info {};
  if (::stat(resolvePath(programPath).c_str(), &info) != 0) return {};
  return identityOf(info);
}

void TextBuffer::split() {
  const std::string_view text = upToNul({bytes_.get(), fileSize_});
  textSize_ = text.size();
  lines_ = splitText(text, &canonical_);
  canonical_ = canonical_ && !endedAtNul();
}

TextBuffer TextBuffer::fromBytes(std::string_view bytes) {
  TextBuffer buffer;
  buffer.bytes_.reset(new char[bytes.size() + 1]);
  std::memcpy(buffer.bytes_.get(), bytes.data(), bytes.size());
  buffer.fileSize_ = bytes.size();
  buffer.identity_.size = static_cast<std::int64_t>(bytes.size());
  buffer.split();
  return buffer;
}

TextBuffer readTextFile(std::string_view programPath) {
  TextBuffer buffer = TextBuffer::readBytes(programPath);
  buffer.split();
  return buffer;
}

TextBuffer TextBuffer::readBytes(std::string_view programPath) {
  const Descriptor fd(::open(resolvePath(programPath).c_str(), O_RDONLY | O_CLOEXEC));
  struct stat info {};
  if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
    throw cannotOpenFile(programPath);
  TextBuffer buffer;
  buffer.identity_ = identityOf(info);
  // The size from fstat is only a hint: one byte more shows at once whether the file grew, and
  // the buffer doubles until the end is reached. Its bytes are not zeroed first.
  std::size_t capacity = static_cast<std::size_t>(info.st_size) + 1;
  buffer.bytes_.reset(new char[capacity]);
  std::size_t filled = 0;
  for (;;) {
    if (filled == capacity) {
      std::unique_ptr<char[]> larger(new char[capacity * 2]);
      std::memcpy(larger.get(), buffer.bytes_.get(), filled);
      buffer.bytes_ = std::move(larger);
      capacity *= 2;
    }
    const ssize_t got = ::read(fd.get(), buffer.bytes_.get() + filled, capacity - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw cannotOpenFile(programPath);
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  buffer.fileSize_ = filled;
  if (filled != static_cast<std::size_t>(info.st_size)) {
    // It changed while it was read: the identity of what was read is the one after the read.
    struct stat after {};
    if (::fstat(fd.get(), &after) == 0) buffer.identity_ = identityOf(after);
  }
  buffer.textSize_ = filled;
  return buffer;
}

LineViews lineViews(std::string_view bytes) { return splitText(upToNul(bytes), nullptr); }

std::size_t countLines(std::string_view bytes) {
  const std::string_view text = upToNul(bytes);
  std::size_t count = 0;
  std::size_t start = 0;
  forEachBreak(text, [&](std::size_t at, bool crLf) {
    ++count;
    start = at + (crLf ? 2 : 1);
  });
  return count + (start < text.size() ? 1 : 0);
}

std::size_t countFileLines(std::string_view programPath) {
  // The bytes are counted where they lie: no line is made.
  const TextBuffer buffer = TextBuffer::readBytes(programPath);
  return countLines({buffer.bytes_.get(), buffer.fileSize_});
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

void writeLineViews(std::string_view programPath, std::span<const std::string_view> lines) {
  std::unique_ptr<char[]> buffer;
  const std::size_t size = joinInto(lines, buffer);
  writeListText(programPath, {buffer.get(), size});
}

}  // namespace base
