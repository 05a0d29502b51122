#include "toolkit/text_list.h"

#include <limits>
#include <utility>

#include "base/errors.h"
#include "base/line_scan.h"

namespace toolkit {

std::string_view TextList::get(long long index) const {
  if (index < 0 || index >= static_cast<long long>(ends_.size()))
    throw base::listIndexOutOfBounds(index);
  return (*this)[static_cast<std::size_t>(index)];
}

void TextList::take(base::TextBuffer buffer, std::string_view programPath) {
  const std::string_view bytes = buffer.bytes();
  // A line's end is kept in 32 bits; the text (up to its NUL byte) must fit.
  constexpr std::size_t kLargestText = std::numeric_limits<std::uint32_t>::max();
  if (bytes.size() > kLargestText && bytes.find('\0') > kLargestText)
    throw base::cannotOpenFile(programPath);
  // One pass to count the lines, so the ends take exactly their room, and one to find them.
  std::vector<std::uint32_t> ends;
  ends.reserve(base::countLines(bytes));
  base::forEachLine(bytes, [&](std::string_view line, base::LineEnd) {
    ends.push_back(static_cast<std::uint32_t>(line.data() + line.size() - bytes.data()));
    return true;
  });
  // Nothing above can fail once the new lines are made: the list changes only here.
  buffer_ = std::move(buffer);
  text_ = ends.empty() ? nullptr : buffer_.bytes().data();
  ends_ = std::move(ends);
}

void TextList::loadFromFile(std::string_view programPath) {
  take(base::readTextFile(programPath), programPath);
}

void TextList::assignLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) {
    joined += line;
    joined += "\r\n";
  }
  take(base::TextBuffer::fromBytes(joined), "");
}

void TextList::clear() {
  buffer_ = base::TextBuffer();
  text_ = nullptr;
  ends_ = {};
}

std::vector<std::string> TextList::copyLines() const {
  std::vector<std::string> lines;
  lines.reserve(ends_.size());
  for (std::size_t i = 0; i < ends_.size(); ++i) lines.emplace_back((*this)[i]);
  return lines;
}

}  // namespace toolkit
