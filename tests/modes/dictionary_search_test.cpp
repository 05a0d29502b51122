// The Speed Word search through its sorted index gives the entry the plain forward search gives,
// for every start and prefix, whatever the order of the entries. The delivered dictionary holds
// every word once, in lower case, the words people type most first, and holds the words the bot
// says.
#include "modes/dictionary_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "base/list_file.h"
#include "base/text_case.h"
#include "modes/dictionary_order.h"
#include "tests/support/cp1251_literals.h"

namespace {

using testing_support::cp;

void sortInDictionaryOrder(std::vector<std::string>& entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
    return modes::compareDictionaryOrder(a, b) < 0;
  });
}

/// Every prefix of every entry in both letter cases, and some that match nothing.
std::vector<std::string> prefixesOf(const std::vector<std::string>& entries) {
  std::vector<std::string> prefixes = {cp("я"), "z", cp("ёё"), cp("жжжжжж")};
  for (const std::string& entry : entries)
    for (std::size_t n = 1; n <= entry.size(); ++n) {
      prefixes.push_back(entry.substr(0, n));
      prefixes.push_back(base::toUpper(entry.substr(0, n)));
      prefixes.push_back(entry.substr(0, n) + cp("я"));
    }
  std::sort(prefixes.begin(), prefixes.end());
  prefixes.erase(std::unique(prefixes.begin(), prefixes.end()), prefixes.end());
  return prefixes;
}

/// Through indexes whose blocks are one place, a few places, and larger than the list.
void expectSameAsPlain(const std::vector<std::string>& entries) {
  std::vector<modes::DictionarySearch> searches;
  for (const std::size_t block : {1, 3, 512}) searches.emplace_back(block);
  for (modes::DictionarySearch& search : searches) search.index(entries);
  for (const std::string& prefix : prefixesOf(entries))
    for (long long from = 0; from <= static_cast<long long>(entries.size()) + 1; ++from) {
      const long long expected = modes::plainDictionarySearch(entries, prefix, from);
      for (std::size_t s = 0; s < searches.size(); ++s)
        ASSERT_EQ(searches[s].find(entries, prefix, from), expected)
            << "prefix " << testing_support::utf8(prefix) << " from " << from << ", search " << s;
    }
}

TEST(DictionarySearchTest, HandMadeDictionariesGiveThePlainSearchesEntry) {
  struct Case {
    const char* why;
    std::vector<std::string> utf8Entries;
  };
  const Case cases[] = {
      {"alphabetical, with repeats and an empty line",
       {"", "а", "аб", "аб", "абв", "б", "е", "ель", "ёж", "ёлка", "ж"}},
      {"mixed letter case", {"Привет", "пример", "ПРИРОДА", "при-вет"}},
      {"frequent words first, a longer form before its stem",
       {"и", "привет", "при", "приятно", "прив", "пример", "природа", "абв", "а", "прив"}},
      {"the same word in both cases far apart", {"ёж", "ЕЖ", "еж", "Ёжик", "ЁЖ"}},
      {"many repeats of a few words, in falling order",
       [] {
         std::vector<std::string> words;
         for (int i = 200; i > 0; --i) words.push_back(std::to_string(i % 37) + "а");
         return words;
       }()},
      {"Latin, digits and punctuation", {"zz", "1", "B", "12", "z-z", "a", "ab"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<std::string> entries;
    for (const std::string& e : c.utf8Entries) entries.push_back(cp(e));
    expectSameAsPlain(entries);
  }
}

TEST(DictionarySearchTest, RandomDictionariesGiveThePlainSearchesEntry) {
  std::mt19937 draw(20261212);
  const std::string letters = cp("аеёжпрЕЁЖa-");
  for (int round = 0; round < 30; ++round) {
    // Sorted or not: a third of the rounds are alphabetical, the rest in the drawn order; every
    // fifth is longer than two blocks of the index.
    std::vector<std::string> entries(
        round % 5 == 4 ? 150 : std::uniform_int_distribution<int>(0, 40)(draw));
    for (std::string& entry : entries) {
      const int length = std::uniform_int_distribution<int>(0, 4)(draw);
      for (int i = 0; i < length; ++i)
        entry += letters[std::uniform_int_distribution<std::size_t>(0, letters.size() - 1)(draw)];
    }
    if (round % 3 == 0) sortInDictionaryOrder(entries);
    expectSameAsPlain(entries);
  }
}

TEST(DictionarySearchTest, AListChangedSinceItsIndexIsSearchedPlainly) {
  std::vector<std::string> entries = {cp("а"), cp("б"), cp("в")};
  modes::DictionarySearch search;
  search.index(entries);
  entries.push_back(cp("а"));
  EXPECT_EQ(search.find(entries, cp("а"), 1), 3);
}

class DeliveredDictionaryTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::filesystem::path path =
        std::filesystem::path(BOLTOMIR_BINARY_DIR) / "Data base" / "AI" / "dictionary.dat";
    entries_ = new std::vector<std::string>(base::readListFile(path.string()));
  }
  static void TearDownTestSuite() { delete entries_; }
  static std::vector<std::string>* entries_;
};
std::vector<std::string>* DeliveredDictionaryTest::entries_ = nullptr;

TEST_F(DeliveredDictionaryTest, HoldsEveryWordOnceInLowerCaseTheCommonFirst) {
  const std::vector<std::string>& entries = *entries_;
  ASSERT_GT(entries.size(), 1'000'000u);
  std::vector<std::string> sorted;
  sorted.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    ASSERT_FALSE(entries[i].empty()) << "line " << i + 1;
    ASSERT_EQ(entries[i], base::toLower(entries[i])) << "line " << i + 1;
    sorted.push_back(entries[i]);
  }
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a repeated word";
  // The bot's words, the word list's rare forms, and the most common words of all at the top.
  for (const char* word : {"здравствуйте", "привет", "пока", "ёлка", "кто-нибудь", "привадив"})
    EXPECT_TRUE(std::binary_search(sorted.begin(), sorted.end(), cp(word))) << word;
  const auto top = entries.begin() + 100;
  for (const char* word : {"и", "не", "что", "ты", "как"})
    EXPECT_NE(std::find(entries.begin(), top, cp(word)), top) << word << " not in the first 100";
}

TEST_F(DeliveredDictionaryTest, TheIndexGivesThePlainSearchesEntry) {
  const std::vector<std::string>& entries = *entries_;
  modes::DictionarySearch search;
  search.index(entries);
  // Beginnings spread over the whole dictionary, single letters that begin a tenth of it, and
  // words that match nothing; from the start, the first match and past it, the middle, the end.
  std::vector<std::string> prefixes = {cp("ъъъ"), cp("здравству"), "qqq",   cp("ЯЩ"),
                                       cp("п"),   cp("Е"),         cp("ё"), cp("при")};
  for (std::size_t i = 0; i < entries.size(); i += entries.size() / 24)
    prefixes.push_back(
        base::toUpper(entries[i].substr(0, std::min<std::size_t>(4, entries[i].size()))));
  const long long last = static_cast<long long>(entries.size()) - 1;
  for (const std::string& prefix : prefixes) {
    const long long first = modes::plainDictionarySearch(entries, prefix, 0);
    for (long long from : {0LL, first, first + 1, last / 3, last / 2, last}) {
      if (from < 0) continue;
      ASSERT_EQ(search.find(entries, prefix, from),
                modes::plainDictionarySearch(entries, prefix, from))
          << testing_support::utf8(prefix) << " from " << from;
    }
  }
}

}  // namespace
