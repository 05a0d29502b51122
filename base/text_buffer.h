#pragma once
// A list file read whole into one buffer, its lines as views into that buffer: no allocation per
// line, and each byte is looked at a small constant number of times (the read, one pass for a NUL
// byte, one pass for the line breaks). The reading rule is the one of list_file.h: CR, LF and
// CR LF each end a line, a final line break makes no extra line, and a NUL byte ends the text.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_identity.h"

namespace base {

using LineViews = std::vector<std::string_view>;

class TextBuffer {
 public:
  TextBuffer() = default;
  TextBuffer(TextBuffer&&) noexcept = default;
  TextBuffer& operator=(TextBuffer&&) noexcept = default;

  /// The lines by the reading rule, views into this buffer (valid while it lives, and moves
  /// with it). The bytes are split on the first call of this or of the three below.
  const LineViews& lines() const {
    split();
    return lines_;
  }
  /// The lines, taken out of the buffer (lines() is empty afterwards); the views stay valid
  /// while the buffer lives.
  LineViews takeLines();
  /// Every byte of the file, the NUL byte and what follows it included.
  std::string_view bytes() const { return {bytes_.get(), fileSize_}; }
  /// The text the lines come from: the bytes up to the first NUL byte.
  std::string_view text() const {
    split();
    return {bytes_.get(), textSize_};
  }
  /// How many bytes the file really had when it was read, the NUL byte and what follows it
  /// included.
  std::size_t fileSize() const { return fileSize_; }
  /// The text ended at a NUL byte before the end of the file: the lines hold fewer bytes than
  /// the file, and whatever follows the NUL is not part of them.
  bool endedAtNul() const {
    split();
    return textSize_ < fileSize_;
  }
  /// The identity of the file that was read (from the descriptor the bytes came from).
  const FileIdentity& identity() const { return identity_; }
  /// The identity of the version read when it holds no NUL byte, for a rewrite's NUL check
  /// (writeListPieces); nothing when it held one.
  const FileIdentity* nulFreeVersion() const { return endedAtNul() ? nullptr : &identity_; }
  /// Every line ends with CR LF in the file, nothing follows the last one and there is no NUL:
  /// writing the lines back would give the same bytes.
  bool canonical() const {
    split();
    return canonical_;
  }

  /// The buffer over bytes already in memory (copied), as if read from a file of that content.
  static TextBuffer fromBytes(std::string_view bytes);

 private:
  friend TextBuffer readTextFile(std::string_view programPath);
  void split() const;

  std::unique_ptr<char[]> bytes_;
  std::size_t fileSize_ = 0;
  FileIdentity identity_;
  // Filled by split().
  mutable bool split_ = false;
  mutable std::size_t textSize_ = 0;
  mutable LineViews lines_;
  mutable bool canonical_ = true;
};

/// Reads the file whole (its lines are made when first asked for); throws
/// cannotOpenFile(programPath) when it cannot be opened or read or is not a regular file.
TextBuffer readTextFile(std::string_view programPath);

/// Checks that the file can be opened for reading and is a regular file, without reading it;
/// throws cannotOpenFile(programPath) otherwise.
void probeListFile(std::string_view programPath);

/// The lines of the bytes by the reading rule, as views into them (the text stops at a NUL).
LineViews lineViews(std::string_view bytes);

/// The number of lines of the bytes by the reading rule, without making them.
std::size_t countLines(std::string_view bytes);

/// The lines of the file, counted in one pass over its bytes; throws cannotOpenFile.
std::size_t countFileLines(std::string_view programPath);

/// The lines each followed by CR LF, in one string.
std::string joinLineViews(std::span<const std::string_view> lines);

/// writeListFile for lines held as views: the same bytes, the same atomic replacement and the
/// same errors. Lines that follow each other in memory with CR LF between them (the lines of a
/// buffer read from a file written by this program) are written straight from there, as a few
/// large pieces; when there would be many pieces, the text is joined into one buffer first.
/// `nulFreeVersion` as for writeListPieces.
void writeLineViews(std::string_view programPath, std::span<const std::string_view> lines,
                    std::string_view buffer = {}, const FileIdentity* nulFreeVersion = nullptr);

}  // namespace base
