/*
 * Generates deterministic knowledge bases for the benchmarks, and reads files with bare system
 * calls for comparison. writeKnowledgeBase builds a Words.Dat of exactly the requested line count,
 * plus one-line companion files. enterKnowledgeBase goes through one process-wide Folders
 * instance, which writes each size once under a mkdtemp root and caches its Layout by line count.
 * Every call makes that size's folder the working folder. bareRead counts the line feeds of a file
 * after one read.
 */
#include "bench/generated_base.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>

#include "base/cp1251.h"
#include "base/list_file.h"

namespace generated {

namespace fs = std::filesystem;

std::string cp(std::string_view utf8) { return base::utf8ToCp1251(utf8); }

// Keys are made of the letters А..П only; the phrases of the cases use Р..Я (without the letters
// of the case keys), so only the lines meant to answer can answer.
const std::string kKeyLetters = cp("АБВГДЕЖЗИЙКЛМНОП");
const std::string kPhraseLetters = cp("РСТУФХЧШЫЬЯ");

Layout writeKnowledgeBase(const fs::path& folder, std::size_t lineCount) {
  Generator random;
  // The branch block takes up to kBlock lines but leaves room for the head and last lines. With 10
  // lines, block is 6: two head lines, five random block lines and the _ЭХ line make 8, then one
  // main line and the last line make exactly 10.
  Layout layout{lineCount, std::min(kBlock, lineCount - 4), {}};
  base::Lines words;
  words.reserve(lineCount);
  words.push_back(cp("ЩУР^Первая строка.;"));
  words.push_back(cp("ЦЫЦ^Ветка начинается.;"));
  // Block lines alternate between one and two leading underscores by the parity of i.
  for (std::size_t i = 0; i + 1 < layout.block; ++i)
    words.push_back(std::string(1 + i % 2, '_') + random.word(kKeyLetters, 3, 8) + "^" +
                    cp("Ответ ветки.;"));
  words.push_back(cp("_ЭХ^Конец ветки.;"));
  while (words.size() + 1 < lineCount) {
    // About one main line in ten becomes a branch line with a leading underscore.
    const bool branch = random.next() % 10 == 0;
    std::string key = random.word(kKeyLetters, 3, 8);
    for (int extra = static_cast<int>(random.next() % 3); extra > 0; --extra)
      key += " " + random.word(kKeyLetters, 2, 7);
    // middleKey is the first non-branch key placed once half the lines exist, so it lies mid-file.
    if (!branch && layout.middleKey.empty() && words.size() >= lineCount / 2)
      layout.middleKey = key;
    std::string line = (branch ? "_" : "") + key + "^";
    for (int k = 1 + static_cast<int>(random.next() % 3); k > 0; --k)
      line +=
          cp("Ответ номер ") + std::to_string(words.size()) + (k == 2 ? cp(".|Кстати.;") : ".;");
    words.push_back(std::move(line));
  }
  words.push_back(cp("ЮШ ЪЯ^Последняя строка.;"));

  const fs::path ai = folder / "Data base" / "AI";
  fs::create_directories(ai);
  auto write = [&ai](const char* name, const base::Lines& lines) {
    base::writeListFile((ai / name).string(), lines);
  };
  write("Words.Dat", words);
  write("Povtor.Dat", {cp("Ты повторяешься.")});
  write("X.Dat", {cp("Не надо так.")});
  write("Collection.Dat", {});
  write("BigString.Dat", {cp("Много слов.")});
  write("W1.Dat", {cp("Не знаю.")});
  write("W2.Dat", {cp("Понятно.")});
  write("CPUpvt.dat", {cp("Опять.")});
  return layout;
}

namespace {

class Folders {
 public:
  ~Folders() {
    std::error_code ignored;
    if (!root_.empty()) fs::remove_all(root_, ignored);
  }
  const Layout& enter(std::size_t lines) {
    if (root_.empty()) {
      std::string pattern = (fs::temp_directory_path() / "boltomir-bench-XXXXXX").string();
      if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
      root_ = pattern;
    }
    const fs::path folder = root_ / std::to_string(lines);
    // A line count is generated only once per process; later calls just change the working folder
    // to it.
    if (!layouts_.contains(lines)) layouts_.emplace(lines, writeKnowledgeBase(folder, lines));
    fs::current_path(folder);
    return layouts_.at(lines);
  }

 private:
  fs::path root_;
  std::map<std::size_t, Layout> layouts_;
};

Folders& folders() {
  static Folders instance;
  return instance;
}

}  // namespace

const Layout& enterKnowledgeBase(std::size_t lines) { return folders().enter(lines); }

BareText bareRead(const std::string& path) {
  BareText text;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0) throw std::runtime_error("bare read: cannot open");
  text.bytes.reset(new char[static_cast<std::size_t>(info.st_size) + 1]);
  // Asking for one byte past st_size lets the single read take the whole file; size holds what
  // read returned, not st_size.
  const ssize_t got = ::read(fd, text.bytes.get(), static_cast<std::size_t>(info.st_size) + 1);
  ::close(fd);
  if (got < 0) throw std::runtime_error("bare read: read failed");
  text.size = static_cast<std::size_t>(got);
  const char* p = text.bytes.get();
  const char* const end = p + text.size;
  while ((p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr) {
    ++text.lineFeeds;
    ++p;
  }
  return text;
}

}  // namespace generated
