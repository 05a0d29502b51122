#pragma once
// What the benchmarks share: knowledge bases generated with Words.Dat files of a given number of
// lines, and the bare read of a file that turns are measured against, written with system calls
// only.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace generated {

std::string cp(std::string_view utf8);

inline constexpr std::size_t kBlock = 1000;

class Generator {
 public:
  std::string word(const std::string& alphabet, int shortest, int longest) {
    const int length = shortest + static_cast<int>(next() % (longest - shortest + 1));
    std::string text;
    for (int i = 0; i < length; ++i) text += alphabet[next() % alphabet.size()];
    return text;
  }
  std::uint64_t next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return state_ >> 33;
  }

 private:
  std::uint64_t state_ = 42;
};

// Keys are made of the letters А..П only; the phrases of the cases use Р..Я (without the letters
// of the case keys), so only the lines meant to answer can answer.
extern const std::string kKeyLetters;
extern const std::string kPhraseLetters;

// A knowledge base: Words.Dat begins with the line "ЩУР^Первая строка.;" and a branch block of
// `block` lines after "ЦЫЦ^Ветка начинается.;" ending with "_ЭХ^Конец ветки.;", and ends with
// "ЮШ ЪЯ^Последняя строка.;"; the other files hold a line each.
struct Layout {
  std::size_t lines;
  std::size_t block;      // lines of the branch block after line 1
  std::string middleKey;  // the key of a main line in the middle, the bot's previous reply
};

/// The knowledge base of `lines` lines in a folder of its own, made on first use and removed at
/// exit; the working folder becomes that folder.
const Layout& enterKnowledgeBase(std::size_t lines);

/// Writes the knowledge base into `folder`.
Layout writeKnowledgeBase(const std::filesystem::path& folder, std::size_t lineCount);

// The bytes of a file by one read(2) into a fresh buffer, and the count of its line feeds.
struct BareText {
  std::unique_ptr<char[]> bytes;
  std::size_t size = 0;
  std::size_t lineFeeds = 0;
};

/// open + fstat + one read(2) of the whole file into a fresh buffer + one memchr pass counting
/// the line feeds.
BareText bareRead(const std::string& path);

}  // namespace generated
