// Builds the Speed Word dictionary "dictionary.dat" at build time: every inflected form of the
// Russian word list of Debian's hunspell-ru, as unmunch (hunspell-tools) spells them out, plus
// every word of the delivered knowledge base, so that whatever the bot itself says can be
// completed too. Words are lower-cased and de-duplicated, and written as cp1251 with CR LF.
//
// The order is the order of suggestion: the search shows the first entry that begins with the
// typed word, so the words a user is likely to type stand first. A word's weight is how often it
// occurs in Russian running text, Debian's fortunes-ru (sayings, jokes and dialogues), added to
// how often it occurs in the knowledge base (the phrases of a conversation), each as a frequency
// per word of its own text, so the two sources weigh the same however long each is. Words of
// equal weight, and the many forms that neither text holds, follow in the dictionary order of
// modes/dictionary_order.h (alphabetical). The texts only weigh: a word neither list holds is
// not added. A word that cp1251 cannot hold is left out, and the count is printed.
//
//   make_dictionary UNMUNCH DIC AFF TEXT_FOLDER OUTPUT KNOWLEDGE_FILE...
//
// TEXT_FOLDER holds the running text in UTF-8 files; its symbolic links and its ".dat" files (the
// fortune program's indexes) are passed over. Knowledge-base files are UTF-8; a word there is a
// run of letters, with single hyphens inside ("кто-то"). Exits with status 1 and a message when a
// file cannot be read or written.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/cp1251.h"
#include "base/text_case.h"
#include "modes/dictionary_order.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void die(const std::string& message) {
  std::cerr << "make_dictionary: " << message << "\n";
  std::exit(1);
}

bool isLetter(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0xC0 || c == 0xA8 || c == 0xB8;
}

/// The words of one cp1251 line: runs of letters, a hyphen kept only between two letters.
void collectWords(const std::string& line, std::vector<std::string>& words) {
  std::string word;
  for (std::size_t i = 0; i <= line.size(); ++i) {
    const unsigned char c = i < line.size() ? static_cast<unsigned char>(line[i]) : 0;
    const bool innerHyphen = c == '-' && !word.empty() && i + 1 < line.size() &&
                             isLetter(static_cast<unsigned char>(line[i + 1]));
    if (isLetter(c) || innerHyphen) {
      word += static_cast<char>(c);
    } else if (!word.empty()) {
      words.push_back(base::toLower(word));
      word.clear();
    }
  }
}

/// The lower-cased words of a UTF-8 line, added to `words`. A character cp1251 cannot hold costs
/// only the word it stands in: the line is split at ASCII characters that are neither letters nor
/// hyphens before it is converted. Counts such words in `leftOut`.
void collectWordsOfUtf8Line(const std::string& line, std::vector<std::string>& words,
                            std::size_t& leftOut) {
  std::string token;
  for (std::size_t i = 0; i <= line.size(); ++i) {
    const unsigned char c = i < line.size() ? static_cast<unsigned char>(line[i]) : ' ';
    if (c >= 0x80 || c == '-' || std::isalpha(c)) {
      token += static_cast<char>(c);
      continue;
    }
    if (token.empty()) continue;
    const base::StrictConversion converted = base::utf8ToCp1251Strict(token);
    if (converted.badOffset)
      ++leftOut;
    else
      collectWords(converted.text, words);
    token.clear();
  }
}

std::vector<std::string> wordsOfKnowledgeFile(const fs::path& path, std::size_t& leftOut) {
  std::ifstream file(path, std::ios::binary);
  if (!file) die("cannot read " + path.string());
  std::vector<std::string> words;
  for (std::string line; std::getline(file, line);) collectWordsOfUtf8Line(line, words, leftOut);
  return words;
}

/// The words of a fortune file, less its signature lines ("\t\t-- Author"): the same few names
/// stand under hundreds of sayings, and nobody types them the more for it.
std::vector<std::string> wordsOfRunningText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) die("cannot read " + path.string());
  std::vector<std::string> words;
  std::size_t ignored = 0;  // the running text only weighs words, it adds none
  for (std::string line; std::getline(file, line);) {
    const std::size_t text = line.find_first_not_of(" \t");
    if (text != std::string::npos && line.compare(text, 2, "--") == 0) continue;
    collectWordsOfUtf8Line(line, words, ignored);
  }
  return words;
}

/// Every form unmunch spells out of the word list, lower-cased cp1251.
std::vector<std::string> formsOfWordList(const std::string& unmunch, const std::string& dic,
                                         const std::string& aff, std::size_t& leftOut) {
  const std::string command = "'" + unmunch + "' '" + dic + "' '" + aff + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) die("cannot run " + unmunch);
  std::string unmunched;
  char buffer[1 << 16];
  for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    unmunched.append(buffer, got);
  if (pclose(pipe) != 0 || unmunched.empty()) die("unmunch gave no words for " + dic);

  std::vector<std::string> forms;
  std::istringstream lines(unmunched);
  for (std::string line; std::getline(lines, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (line.empty()) continue;
    const base::StrictConversion converted = base::utf8ToCp1251Strict(line);
    if (converted.badOffset)
      ++leftOut;
    else
      forms.push_back(base::toLower(converted.text));
  }
  return forms;
}

/// How often each word occurs in a text, per word of that text.
class Frequencies {
 public:
  void add(const std::vector<std::string>& words) {
    for (const std::string& word : words) ++counts_[word];
    total_ += words.size();
  }
  double of(const std::string& word) const {
    const auto found = counts_.find(word);
    return found == counts_.end() || total_ == 0 ? 0.0
                                                 : static_cast<double>(found->second) / total_;
  }
  std::size_t total() const { return total_; }

 private:
  std::unordered_map<std::string, std::size_t> counts_;
  std::size_t total_ = 0;
};

/// The running text's files: every regular file of the folder but the fortune indexes, in name
/// order so that the build reads them alike everywhere.
std::vector<fs::path> runningTextFiles(const fs::path& folder) {
  std::error_code error;
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    if (entry.is_regular_file() && !entry.is_symlink() && entry.path().extension() != ".dat")
      files.push_back(entry.path());
  if (error || files.empty()) die("no running text in " + folder.string());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) die("usage: make_dictionary UNMUNCH DIC AFF TEXT_FOLDER OUTPUT KNOWLEDGE_FILE...");
  const fs::path output = argv[5];
  std::size_t leftOut = 0;
  std::vector<std::string> words = formsOfWordList(argv[1], argv[2], argv[3], leftOut);
  const std::size_t fromWordList = words.size();

  Frequencies knowledge, runningText;
  for (int i = 6; i < argc; ++i) {
    std::vector<std::string> knowledgeWords = wordsOfKnowledgeFile(argv[i], leftOut);
    knowledge.add(knowledgeWords);
    words.insert(words.end(), knowledgeWords.begin(), knowledgeWords.end());
  }
  for (const fs::path& file : runningTextFiles(argv[4])) runningText.add(wordsOfRunningText(file));

  // Sorted by weight, heaviest first, then by their keys (dictionary_order.h) compared as plain
  // bytes. All words are in lower case, where a key stands for one word only, so equal keys are
  // the same word.
  struct Ranked {
    double weight;
    std::string key;
    std::size_t word;
  };
  std::vector<Ranked> ranked;
  ranked.reserve(words.size());
  for (std::size_t i = 0; i < words.size(); ++i)
    ranked.push_back(
        {knowledge.of(words[i]) + runningText.of(words[i]), modes::dictionaryKey(words[i]), i});
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    return std::tie(b.weight, a.key) < std::tie(a.weight, b.key);
  });
  std::vector<std::string> ordered;
  ordered.reserve(ranked.size());
  std::size_t weighed = 0;
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    if (i > 0 && ranked[i].key == ranked[i - 1].key) continue;
    if (ranked[i].weight > 0) ++weighed;
    ordered.push_back(std::move(words[ranked[i].word]));
  }

  std::string out;
  for (const std::string& word : ordered) out += word + "\r\n";
  std::error_code ignored;
  fs::create_directories(output.parent_path(), ignored);
  std::ofstream file(output, std::ios::binary | std::ios::trunc);
  if (!file.write(out.data(), static_cast<std::streamsize>(out.size())) || !file.flush())
    die("cannot write " + output.string());
  std::cout << "dictionary.dat: " << ordered.size() << " words (" << fromWordList
            << " forms from the word list, " << knowledge.total()
            << " words of the knowledge base), " << out.size() << " bytes; " << weighed
            << " words ordered by their frequency in " << runningText.total()
            << " words of running text and in the knowledge base; " << leftOut
            << " left out that cp1251 cannot hold\n";
  return 0;
}
