// Builds the Speed Word dictionary "dictionary.dat" at build time: every inflected form of the
// Russian word list of Debian's hunspell-ru, as unmunch (hunspell-tools) spells them out, plus
// every word of the delivered knowledge base, so that whatever the bot itself says can be
// completed too. Words are lower-cased, de-duplicated and sorted in the dictionary order of
// modes/dictionary_order.h, so that the words sharing a beginning stand together (the arrow keys
// step through them, and the search finds them by halving); written as cp1251 with CR LF. A word
// that cp1251 cannot hold is left out, and the count is printed.
//
//   make_dictionary UNMUNCH DIC AFF OUTPUT KNOWLEDGE_FILE...
//
// Knowledge-base files are UTF-8; a word there is a run of letters, with single hyphens inside
// ("кто-то"). Exits with status 1 and a message when a file cannot be read or written.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/cp1251.h"
#include "base/text_case.h"
#include "modes/dictionary_order.h"

namespace {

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

[[noreturn]] void die(const std::string& message) {
  std::cerr << "make_dictionary: " << message << "\n";
  std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) die("usage: make_dictionary UNMUNCH DIC AFF OUTPUT KNOWLEDGE_FILE...");
  const std::string command =
      std::string("'") + argv[1] + "' '" + argv[2] + "' '" + argv[3] + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) die(std::string("cannot run ") + argv[1]);
  std::string unmunched;
  char buffer[1 << 16];
  for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    unmunched.append(buffer, got);
  if (pclose(pipe) != 0 || unmunched.empty())
    die(std::string("unmunch gave no words for ") + argv[2]);

  std::vector<std::string> words;
  std::size_t fromWordList = 0, leftOut = 0;
  std::istringstream lines(unmunched);
  for (std::string line; std::getline(lines, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (line.empty()) continue;
    const base::StrictConversion converted = base::utf8ToCp1251Strict(line);
    if (converted.badOffset) {
      ++leftOut;
      continue;
    }
    words.push_back(base::toLower(converted.text));
    ++fromWordList;
  }

  std::vector<std::string> knowledgeWords;
  for (int i = 5; i < argc; ++i) {
    std::ifstream file(argv[i], std::ios::binary);
    if (!file) die(std::string("cannot read ") + argv[i]);
    for (std::string line; std::getline(file, line);) {
      // Split at ASCII characters that are neither letters nor hyphens first, so that a
      // character cp1251 cannot hold costs only the word it stands in.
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
          collectWords(converted.text, knowledgeWords);
        token.clear();
      }
    }
  }
  words.insert(words.end(), knowledgeWords.begin(), knowledgeWords.end());

  // Sorted by their keys (dictionary_order.h), compared as plain bytes. All words are in lower
  // case, where a key stands for one word only, so equal keys are the same word.
  std::vector<std::pair<std::string, std::size_t>> keys;
  keys.reserve(words.size());
  for (std::size_t i = 0; i < words.size(); ++i)
    keys.emplace_back(modes::dictionaryKey(words[i]), i);
  std::sort(keys.begin(), keys.end());
  std::vector<std::string> sorted;
  sorted.reserve(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (i == 0 || keys[i].first != keys[i - 1].first)
      sorted.push_back(std::move(words[keys[i].second]));
  words = std::move(sorted);

  std::string out;
  for (const std::string& word : words) out += word + "\r\n";
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(argv[4]).parent_path(), ignored);
  std::ofstream file(argv[4], std::ios::binary | std::ios::trunc);
  if (!file.write(out.data(), static_cast<std::streamsize>(out.size())) || !file.flush())
    die(std::string("cannot write ") + argv[4]);
  std::cout << "dictionary.dat: " << words.size() << " words (" << fromWordList
            << " forms from the word list, " << knowledgeWords.size()
            << " words of the knowledge base), " << out.size() << " bytes; " << leftOut
            << " left out that cp1251 cannot hold\n";
  return 0;
}
