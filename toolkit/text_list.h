#pragma once
// A hidden list of lines read whole from a file and only ever read afterwards: the Speed Word
// dictionary. The file's bytes stay in one buffer and each line is a view into it; beside the
// buffer the list keeps one 32-bit number a line (where the line ends), so a dictionary takes
// little more memory than its file. The reading rule is the one of every other file
// (base/text_buffer.h): CR, LF and CR LF each end a line, a final line break makes no extra line,
// and a NUL byte ends the text. Access by index is bounds-checked with the toolkit's own message.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/text_buffer.h"

namespace toolkit {

class TextList {
 public:
  /// The line at index; throws "List index out of bounds (%d)" outside 0..count-1. The view is
  /// valid until the list is loaded, assigned or cleared again.
  std::string_view get(long long index) const;
  /// The line at index, unchecked (index below size()).
  std::string_view operator[](std::size_t index) const {
    const std::size_t begin = index == 0 ? 0 : nextStart(ends_[index - 1]);
    return {text_ + begin, ends_[index] - begin};
  }
  std::size_t count() const { return ends_.size(); }
  std::size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  /// Where the text of the lines lies: another load gives another buffer.
  const char* data() const { return text_; }

  /// Replaces the lines by the file's; on failure ("Cannot open file %s") the list is unchanged.
  /// A text of 4 GiB or more is refused with the same message.
  void loadFromFile(std::string_view programPath);
  /// Replaces the lines by these, as if read from a file holding each followed by CR LF (a line
  /// holding a line break or a NUL byte therefore reads back as the reading rule makes it).
  void assignLines(const std::vector<std::string>& lines);
  void clear();
  /// A copy of every line, for small lists and checks.
  std::vector<std::string> copyLines() const;

 private:
  void take(base::TextBuffer buffer, std::string_view programPath);
  /// Where the line after the one ending at `end` begins: past its CR LF, CR or LF.
  std::size_t nextStart(std::uint32_t end) const {
    return end + (text_[end] == '\r' && text_[end + 1] == '\n' ? 2 : 1);
  }

  base::TextBuffer buffer_;
  const char* text_ = nullptr;       // the buffer's bytes
  std::vector<std::uint32_t> ends_;  // where each line ends, before its break
};

}  // namespace toolkit
