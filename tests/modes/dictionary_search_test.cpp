// The Speed Word search by halving over a dictionary in the dictionary order gives the entry the
// plain forward search gives, for every start and prefix; other dictionaries are searched plainly.
// The delivered dictionary is in that order, in lower case, without repeats, and holds the words
// the bot says.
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
  return prefixes;
}

void expectSameAsPlain(const std::vector<std::string>& entries, bool ordered) {
  modes::DictionarySearch search;
  search.index(entries);
  ASSERT_EQ(search.ordered(), ordered);
  for (const std::string& prefix : prefixesOf(entries))
    for (long long from = 0; from <= static_cast<long long>(entries.size()) + 1; ++from)
      ASSERT_EQ(search.find(entries, prefix, from),
                modes::plainDictionarySearch(entries, prefix, from))
          << "prefix " << testing_support::utf8(prefix) << " from " << from;
}

TEST(DictionarySearchTest, HandMadeDictionariesGiveThePlainSearchesEntry) {
  struct Case {
    const char* why;
    std::vector<std::string> utf8Entries;
    bool ordered;
  };
  const Case cases[] = {
      {"ordered, with repeats and an empty line",
       {"", "а", "аб", "аб", "абв", "б", "е", "ель", "ёж", "ёлка", "ж"},
       true},
      {"ordered in mixed letter case", {"Привет", "пример", "ПРИРОДА", "при-вет"}, false},
      {"mixed case kept in order", {"а", "Аб", "аБв", "АБВГ", "б"}, true},
      {"file order of an unsorted dictionary",
       {"привет", "пример", "природа", "абв", "при"},
       false},
      {"Latin, digits and punctuation", {"1", "12", "a", "ab", "B", "z-z", "zz"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::vector<std::string> entries;
    for (const std::string& e : c.utf8Entries) entries.push_back(cp(e));
    expectSameAsPlain(entries, c.ordered);
  }
}

TEST(DictionarySearchTest, RandomOrderedDictionariesGiveThePlainSearchesEntry) {
  std::mt19937 draw(20261212);
  const std::string letters = cp("аеёжпрЕЁЖa-");
  for (int round = 0; round < 30; ++round) {
    std::vector<std::string> entries(std::uniform_int_distribution<int>(0, 40)(draw));
    for (std::string& entry : entries) {
      const int length = std::uniform_int_distribution<int>(0, 4)(draw);
      for (int i = 0; i < length; ++i)
        entry += letters[std::uniform_int_distribution<std::size_t>(0, letters.size() - 1)(draw)];
    }
    sortInDictionaryOrder(entries);
    expectSameAsPlain(entries, true);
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

TEST_F(DeliveredDictionaryTest, IsOrderedLowerCaseWithoutRepeatsAndHoldsTheBotsWords) {
  const std::vector<std::string>& entries = *entries_;
  ASSERT_GT(entries.size(), 1'000'000u);
  modes::DictionarySearch search;
  search.index(entries);
  EXPECT_TRUE(search.ordered());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    ASSERT_FALSE(entries[i].empty()) << "line " << i + 1;
    ASSERT_EQ(entries[i], base::toLower(entries[i])) << "line " << i + 1;
    if (i > 0) {
      ASSERT_NE(entries[i - 1], entries[i]) << "line " << i + 1;
    }
  }
  for (const char* word : {"здравствуйте", "привет", "пока", "ёлка", "кто-нибудь"})
    EXPECT_TRUE(std::binary_search(entries.begin(), entries.end(), cp(word),
                                   [](const std::string& a, const std::string& b) {
                                     return modes::compareDictionaryOrder(a, b) < 0;
                                   }))
        << word;
}

TEST_F(DeliveredDictionaryTest, HalvingGivesThePlainSearchesEntry) {
  const std::vector<std::string>& entries = *entries_;
  modes::DictionarySearch search;
  search.index(entries);
  // Beginnings spread over the whole dictionary, from each place, and words that match nothing.
  std::vector<std::string> prefixes = {cp("ъъъ"), cp("здравству"), "qqq", cp("ЯЩ")};
  for (std::size_t i = 0; i < entries.size(); i += entries.size() / 24)
    prefixes.push_back(
        base::toUpper(entries[i].substr(0, std::min<std::size_t>(4, entries[i].size()))));
  const long long last = static_cast<long long>(entries.size()) - 1;
  for (const std::string& prefix : prefixes) {
    const long long first = modes::plainDictionarySearch(entries, prefix, 0);
    for (long long from : {0LL, first, first + 1, last}) {
      if (from < 0) continue;
      ASSERT_EQ(search.find(entries, prefix, from),
                modes::plainDictionarySearch(entries, prefix, from))
          << testing_support::utf8(prefix) << " from " << from;
    }
  }
}

}  // namespace
