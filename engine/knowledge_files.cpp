/*
 * Draws random lines from the knowledge files and appends lines to them. Every pick goes through
 * lineAt, which checks the count before it draws, and append reads, extends and rewrites the whole
 * file while it holds the file's lock.
 */
#include "engine/knowledge_files.h"

#include <utility>

#include "base/errors.h"

namespace engine {

std::string KnowledgeFiles::lineAt(const base::LineViews& lines, int lowest) {
  const auto count = static_cast<long long>(lines.size());
  // Checked before the draw, so a list too short for `lowest` draws nothing and raises that index.
  // Example: 5 lines with lowest 1 draws from 1..4.
  if (count <= lowest) throw base::listIndexOutOfBounds(lowest);
  return std::string(
      lines[static_cast<std::size_t>(random_.uniform(lowest, static_cast<int>(count - 1)))]);
}

std::string KnowledgeFiles::pick(std::string_view path) {
  return pickFrom(base::readTextFile(path).lines());
}

std::string KnowledgeFiles::pickFrom(const base::LineViews& lines) { return lineAt(lines, 0); }

std::string KnowledgeFiles::pickFrom(const base::Lines& lines) {
  // The views point into the caller's strings; the chosen line is copied into the returned string.
  return lineAt(base::LineViews(lines.begin(), lines.end()), 0);
}

std::string KnowledgeFiles::pickAfterHeader(std::string_view path) {
  return lineAt(base::readTextFile(path).lines(), 1);
}

void KnowledgeFiles::append(std::string_view path, std::string line) {
  // The lock covers both the read and the write, so an append from another copy cannot fall
  // between them.
  const base::FileLock lock(path);
  writeAppended(path, base::readTextFile(path), line);
}

void KnowledgeFiles::writeAppended(std::string_view path, const base::TextBuffer& text,
                                   std::string_view line) {
  base::LineViews lines = text.lines();
  lines.push_back(line);
  base::writeLineViews(path, lines, text.bytes(), text.nulFreeVersion());
}

}  // namespace engine
