// How many letters of an everyday word must be typed before the delivered dictionary suggests it,
// for the words of data/suites/speed_word_words.txt. The suggestion is what a search from the
// first entry finds, as after every typed letter; a word never suggested before it is typed whole
// costs all its letters, and one the dictionary lacks fails the test. Prints a line a word, the
// median and the worst, and fails above the bounds below. Run alone to read the figures:
//   build/test/tests/modes_tests --gtest_filter='SpeedWordWords*'
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "base/list_file.h"
#include "modes/dictionary_search.h"
#include "tests/support/cp1251_literals.h"

namespace {

namespace fs = std::filesystem;
using testing_support::cp;
using testing_support::utf8;

// In alphabetical order half these words need five letters or more, and nearly half more than
// five (37 of 77), where typing is nearly done. With the words people type first, half come with
// three letters, and at most one in five may need more than five. The worst is only reported:
// a word whose shorter form is itself a common word («здравствуй» in «здравствуйте») is not
// suggested before it is typed past that form, whatever the order.
constexpr std::size_t kMedianBound = 3;
constexpr std::size_t kManyLetters = 5;
constexpr double kShareNeedingManyBound = 0.2;

std::vector<std::string> everydayWords() {
  const fs::path path = fs::path(BOLTOMIR_SOURCE_DIR) / "data" / "suites" / "speed_word_words.txt";
  std::vector<std::string> words;
  for (const std::string& line : base::readListFile(path.string()))
    if (!line.empty() && line.front() != '#') words.push_back(cp(line));
  return words;
}

struct Measure {
  std::size_t letters = 0;  // typed before the word is the suggestion, or all of them
  bool suggested = false;   // whether it ever was, the whole word included
  std::string afterThree;   // the suggestion after three letters
};

Measure lettersToSuggestion(const std::vector<std::string>& entries,
                            const modes::DictionarySearch& search, const std::string& word) {
  Measure measure;
  measure.letters = word.size();
  for (std::size_t n = 1; n <= word.size(); ++n) {
    const long long found = search.find(entries, word.substr(0, n), 0);
    if (n == std::min<std::size_t>(3, word.size()) && found >= 0)
      measure.afterThree = entries[static_cast<std::size_t>(found)];
    if (found >= 0 && entries[static_cast<std::size_t>(found)] == word) {
      measure.letters = n;
      measure.suggested = true;
      break;
    }
  }
  return measure;
}

TEST(SpeedWordWordsTest, EverydayWordsAreSuggestedAfterFewLetters) {
  const fs::path path = fs::path(BOLTOMIR_BINARY_DIR) / "Data base" / "AI" / "dictionary.dat";
  const std::vector<std::string> entries = base::readListFile(path.string());
  modes::DictionarySearch search;
  search.index(entries);
  const std::vector<std::string> words = everydayWords();
  ASSERT_GE(words.size(), 50u);

  std::vector<std::size_t> letters;
  std::size_t worst = 0, needingMany = 0;
  std::string worstWord;
  for (const std::string& word : words) {
    EXPECT_NE(std::find(entries.begin(), entries.end(), word), entries.end())
        << utf8(word) << " is not in the dictionary";
    const Measure m = lettersToSuggestion(entries, search, word);
    letters.push_back(m.letters);
    if (m.letters > kManyLetters) ++needingMany;
    if (m.letters > worst) {
      worst = m.letters;
      worstWord = word;
    }
    std::cout << utf8(word) << ": " << m.letters << " of " << word.size()
              << (m.suggested ? "" : " (never suggested)") << "; after three letters «"
              << utf8(m.afterThree) << "»\n";
  }
  std::vector<std::size_t> sorted = letters;
  std::sort(sorted.begin(), sorted.end());
  const std::size_t median = sorted[sorted.size() / 2];
  std::cout << words.size() << " words: median " << median << " letters, worst " << worst << " («"
            << utf8(worstWord) << "»), " << needingMany << " need more than " << kManyLetters
            << "\n";
  EXPECT_LE(median, kMedianBound);
  EXPECT_LE(static_cast<double>(needingMany), kShareNeedingManyBound * words.size());
}

}  // namespace
