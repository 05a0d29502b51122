#include "kbtool/knowledge_lint.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "base/cp1251.h"
#include "base/file_bytes.h"
#include "base/list_file.h"
#include "base/text_case.h"
#include "base/text_conversion.h"
#include "engine/fragment_search.h"
#include "engine/key_line.h"
#include "engine/phrase_normaliser.h"
#include "engine/reply_selection.h"
#include "kbtool/folder_access.h"
#include "kbtool/unusable_lines.h"

namespace kbtool {

namespace fs = std::filesystem;

namespace {

constexpr const char* kWords = "AI/Words.Dat";

std::string utf8(std::string_view cp1251) { return base::cp1251ToUtf8(cp1251); }
std::string inQuotes(std::string_view cp1251) { return "«" + utf8(cp1251) + "»"; }

// A text file of the folder as cp1251 lines (converted when the folder is an export); nothing
// when it cannot be read.
std::optional<base::Lines> readLines(const fs::path& file, bool utf8Text) {
  auto bytes = base::readFileBytes(file);
  if (!bytes) return std::nullopt;
  if (utf8Text) *bytes = base::utf8TextToCp1251(*bytes).bytes;
  return base::splitLines(*bytes);
}

// The lines of Words.Dat that a scan can answer from.
bool answering(const engine::KeyLine& line) { return line.wellFormed() && line.hasAlternatives(); }

class Lint {
 public:
  Lint(const base::Lines& lines, std::vector<LintFinding>& findings)
      : lines_(lines), findings_(findings) {}

  void syntax();
  void shadowedMainKeys();
  void shadowedBranchKeys();
  void replyLoops();
  void keyWordsInsideWords(const base::Lines& dictionary, std::size_t commonWords);

 private:
  void add(std::size_t index, bool fault, std::string why, std::string fix) {
    findings_.push_back({kWords, index + 1, fault, std::move(why), std::move(fix)});
  }
  /// `later` can never answer: `earlier`'s key (a line of the same scan) is found in its key.
  void compareKeys(std::size_t earlier, std::string_view earlierKey, std::size_t later,
                   std::string_view laterKey);

  const base::Lines& lines_;
  std::vector<LintFinding>& findings_;
};

void Lint::syntax() {
  for (const auto& unusable : unusableLines(lines_)) {
    if (unusable.orphanBranch())
      add(unusable.index, true, unusable.why() + ": it never answers",
          "put it below the main line it follows up, or remove the \"_\"");
    else
      add(unusable.index, true, unusable.why() + ": the engine passes this line over",
          "write it as KEY^reply;reply|follow-up; (\"@\" last for the exit)");
  }
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const engine::KeyLine line(lines_[i]);
    if (!line.wellFormed()) continue;
    const std::string_view key = line.branchKey();
    if (base::toUpper(key) != key)
      add(i, true, "the key " + inQuotes(key) + " holds lower-case letters, which never match",
          "write it in upper case: " + inQuotes(base::toUpper(key)));
  }
}

void Lint::compareKeys(std::size_t earlier, std::string_view earlierKey, std::size_t later,
                       std::string_view laterKey) {
  const std::string at = "line " + std::to_string(earlier + 1);
  if (earlierKey == laterKey) {
    add(later, true,
        "the key " + inQuotes(laterKey) + " is the same as " + at + "'s: it never answers",
        "merge its replies into " + at);
  } else if (engine::FragmentSearch(earlierKey, laterKey)) {
    add(later, true,
        "never reached: " + at + "'s key " + inQuotes(earlierKey) + " is found in every phrase " +
            "that holds " + inQuotes(laterKey) + ", and " + at + " comes first",
        "move this line above " + at + ", or make " + at + "'s key longer");
  }
}

void Lint::shadowedMainKeys() {
  std::vector<std::size_t> main;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const engine::KeyLine line(lines_[i]);
    if (line.depth() != 0 || !answering(line)) continue;
    for (const std::size_t earlier : main) {
      const std::size_t before = findings_.size();
      compareKeys(earlier, engine::KeyLine(lines_[earlier]).scanKey(), i, line.scanKey());
      if (findings_.size() != before) break;  // one reason is enough
    }
    main.push_back(i);
  }
}

void Lint::shadowedBranchKeys() {
  // A branch scan at depth d starts after the line that answered at depth d - 1 and runs to the
  // end of the block: an earlier line of depth d shadows a later one when no line of depth d - 1
  // stands between them (every scan that reaches the later one passes the earlier one first).
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const engine::KeyLine line(lines_[i]);
    if (line.depth() == 0 || !answering(line)) continue;
    for (std::size_t j = i; j-- > 0;) {
      const engine::KeyLine earlier(lines_[j]);
      if (earlier.depth() < line.depth()) break;
      if (earlier.depth() != line.depth() || !answering(earlier)) continue;
      const std::size_t before = findings_.size();
      compareKeys(j, earlier.branchKey(), i, line.branchKey());
      if (findings_.size() != before) break;
    }
  }
}

void Lint::replyLoops() {
  // Which line answers each reply when another copy of the program hears it.
  const base::LineViews views(lines_.begin(), lines_.end());
  std::map<std::pair<std::size_t, std::size_t>, std::string> answeredBy;  // (from, to) -> reply
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const engine::KeyLine line(lines_[i]);
    if (line.depth() != 0 || !answering(line)) continue;
    for (std::size_t k = 1; k <= line.alternativeCount(); ++k) {
      const std::string_view reply = line.alternative(k).reply;
      const engine::PreparedPhrase heard(engine::normalisePhrase(reply));
      const auto answer = engine::mainScans(views, heard);
      if (!answer) continue;
      if (*answer == i) {
        add(i, true,
            "the reply " + inQuotes(reply) + " is answered by its own line: two copies talking " +
                "repeat it for ever",
            "reword the reply so that it does not hold " + inQuotes(line.scanKey()));
        continue;
      }
      answeredBy.emplace(std::pair(i, *answer), std::string(reply));
    }
  }
  for (const auto& [pair, reply] : answeredBy) {
    const auto [from, to] = pair;
    if (from > to) continue;
    const auto back = answeredBy.find({to, from});
    if (back == answeredBy.end()) continue;
    add(to, true,
        "this line and line " + std::to_string(from + 1) + " answer each other (" +
            inQuotes(reply) + " is answered here, " + inQuotes(back->second) +
            " there): two copies talking go round for ever",
        "reword one of the two replies");
  }
}

// Russian prefixes: a key word inside a word after them is mostly the same word («ЛЮБЛЮ» in
// «полюблю»), so the author probably meant it.
bool isPrefixes(std::string_view head, int depth = 0) {
  static const std::vector<std::string> prefixes = [] {
    std::vector<std::string> list;
    for (const char* p : {"БЕЗ", "БЕС", "В", "ВО", "ВЗ", "ВС", "ВОЗ", "ВОС", "ВЫ", "ДО", "ЗА", "ИЗ",
                          "ИС", "К", "НА", "НАД", "НАДО", "НЕ", "НИ", "НИЗ", "НИС", "О", "ОБ",
                          "ОБО", "ОТ", "ОТО", "ПЕРЕ", "ПО", "ПОД", "ПОДО", "ПРЕ", "ПРЕД", "ПРИ",
                          "ПРО", "РАЗ", "РАС", "С", "СО", "СУ", "У", "ЧЕРЕЗ",
                          // before a vowel they take a hard sign: «съешь», «объешь»
                          "СЪ", "ВЪ", "ВЗЪ", "ИЗЪ", "ОБЪ", "ОТЪ", "ПОДЪ", "НАДЪ", "ПРЕДЪ", "РАЗЪ"})
      list.push_back(base::utf8ToCp1251(p));
    return list;
  }();
  if (head.empty()) return true;
  if (depth == 2) return false;
  return std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string& prefix) {
    return head.starts_with(prefix) && isPrefixes(head.substr(prefix.size()), depth + 1);
  });
}

// Where a key word fires inside other words: a few of the words, the common ones first.
struct InsideWords {
  std::vector<std::string> examples;  // the shortest of the most common kind found
  bool inCommonWord = false;
  void add(const std::string& word, bool common) {
    if (common && !inCommonWord) examples.clear();
    inCommonWord = inCommonWord || common;
    if (common != inCommonWord) return;
    if (std::find(examples.begin(), examples.end(), word) != examples.end()) return;
    examples.push_back(word);
    std::sort(examples.begin(), examples.end(), [](const auto& a, const auto& b) {
      return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    if (examples.size() > 3) examples.pop_back();
  }
};

// A key word fires "inside" a word when it stands there after letters that are no chain of
// prefixes and no compound's first part: a head of at most this many letters, or any head for
// a key word this short (an ending such as «ЕШЬ» fires after any stem).
constexpr std::size_t kShortHead = 3;
constexpr std::size_t kShortWord = 3;
// A key word of at least this many letters that fires inside no common word narrows the other
// words of its key («МНЕ ГРУСТНО» answers «зимнее» only beside «грустно»); a shorter one
// («ХОЧУ», «БРАТ») is met too often to narrow them.
constexpr std::size_t kAnchorLetters = 5;

// A key word that ends with the phrase's closing sign («ТЫ?») is found only where a word of the
// phrase ends with it, at the phrase's end (the phrase always ends with one of them), so it
// narrows the other words of its key as a long word does («КТО ТЫ?» needs the phrase to end with
// «ты?» besides «виктор»).
bool endsWithPhraseEnd(std::string_view word) {
  return word.size() >= 2 && std::string_view(".!?").find(word.back()) != std::string_view::npos;
}

// A number narrows a key too: few phrases hold one («МНЕ 2» answers «мне 25»).
bool holdsDigit(std::string_view word) {
  return std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

using KeyWords = std::map<std::string, std::vector<std::size_t>>;

// Looks for every key word inside `words`, at the heads above.
class InsideSearch {
 public:
  explicit InsideSearch(const KeyWords& keyWords) : shortWords_(256 * 256), longWords_(256 * 256) {
    for (const auto& entry : keyWords) {
      const std::string& word = entry.first;
      (word.size() <= kShortWord ? shortWords_ : longWords_)[pairOf(word, 0)].push_back(&word);
    }
  }

  /// Looks inside words [first, last); `common` says whether people meet them.
  template <typename Words>
  void scan(Words first, Words last, bool common, std::map<std::string, InsideWords>& found) {
    std::string upper;
    for (; first != last; ++first) {
      const std::string& entry = *first;
      upper.assign(entry);
      for (char& c : upper) c = base::toUpper(c);
      for (std::size_t p = 1; p + 1 < upper.size(); ++p) {
        look(shortWords_, upper, entry, p, common, found);
        if (p <= kShortHead) look(longWords_, upper, entry, p, common, found);
      }
    }
  }

 private:
  // The key words by their first two characters.
  using Table = std::vector<std::vector<const std::string*>>;
  static unsigned pairOf(std::string_view text, std::size_t p) {
    return static_cast<unsigned char>(text[p]) * 256u + static_cast<unsigned char>(text[p + 1]);
  }
  static void look(const Table& table, const std::string& upper, const std::string& entry,
                   std::size_t p, bool common, std::map<std::string, InsideWords>& found) {
    const auto& candidates = table[pairOf(upper, p)];
    if (candidates.empty()) return;
    const std::string_view head = std::string_view(upper).substr(0, p);
    for (const std::string* word : candidates) {
      if (upper.compare(p, word->size(), *word) != 0) continue;
      if (head.find('-') != std::string_view::npos || isPrefixes(head)) continue;
      found[*word].add(entry, common);
    }
  }

  Table shortWords_, longWords_;
};

// The words of the base's own texts: what its authors and users write.
base::Lines baseTextWords(const base::Lines& lines) {
  std::set<std::string> words;
  for (const auto& line : lines) {
    const engine::KeyLine keyLine(line);
    const std::string_view text =
        keyLine.hasCaret() ? std::string_view(line).substr(line.find('^') + 1) : line;
    std::string word;
    for (const char c : text) {
      const bool letter = base::toUpper(c) != base::toLower(c);
      if (letter) word += base::toLower(c);
      if (!letter && !word.empty()) words.insert(std::exchange(word, {}));
    }
    if (!word.empty()) words.insert(word);
  }
  return base::Lines(words.begin(), words.end());
}

void Lint::keyWordsInsideWords(const base::Lines& dictionary, std::size_t commonWords) {
  // The key words to judge: every word of a key. A blank before a word keeps the whole key from
  // matching inside a word, but not the key-word scan, which looks for each word on its own.
  KeyWords keyWords;
  std::map<std::size_t, std::vector<std::string>>
      narrowingWordsOf;  // of a line, by the rules above
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const engine::KeyLine line(lines_[i]);
    if (!answering(line)) continue;
    std::vector<std::string_view> words;
    std::size_t longest = 0;
    for (std::string_view key = line.branchKey(); !key.empty();) {
      const std::size_t blank = key.find(' ');
      words.push_back(key.substr(0, blank));
      longest = std::max(longest, words.back().size());
      key = blank == std::string_view::npos ? std::string_view() : key.substr(blank + 1);
    }
    // A two-letter word («ТЫ», «НЕ») narrowed by a longer word of the same key seldom misfires:
    // the longer word must be found after it too.
    for (const std::string_view word : words) {
      if (word.size() >= 2 && (word.size() > 2 || longest <= 2))
        keyWords[std::string(word)].push_back(i);
      if (words.size() > 1 &&
          (word.size() >= kAnchorLetters || endsWithPhraseEnd(word) || holdsDigit(word)))
        narrowingWordsOf[i].emplace_back(word);
    }
  }
  std::map<std::string, InsideWords> inside;
  InsideSearch search(keyWords);
  // The base's own words are what its authors and users write: common by definition. The
  // dictionary stands in the order of use, so its head holds the words people meet.
  const base::Lines ownWords = baseTextWords(lines_);
  search.scan(ownWords.begin(), ownWords.end(), true, inside);
  const auto rare = dictionary.begin() + std::min(commonWords, dictionary.size());
  search.scan(dictionary.begin(), rare, true, inside);
  search.scan(rare, dictionary.end(), false, inside);
  // The key-word scan answers only when it finds every word of the key, so a narrowing word that
  // fires inside no common word anchors the key to phrases that really hold it.
  const auto anchorOf = [&](std::size_t line, const std::string& word) -> const std::string* {
    for (const std::string& candidate : narrowingWordsOf[line]) {
      if (candidate == word) continue;
      const auto found = inside.find(candidate);
      if (found == inside.end() || !found->second.inCommonWord) return &candidate;
    }
    return nullptr;
  };
  for (const auto& [word, where] : keyWords) {
    const auto hit = inside.find(word);
    if (hit == inside.end()) continue;
    std::string examples;
    for (const auto& example : hit->second.examples)
      examples += (examples.empty() ? "" : ", ") + inQuotes(example);
    const bool common = hit->second.inCommonWord;
    for (const std::size_t i : where) {
      const std::string* anchor = common ? anchorOf(i, word) : nullptr;
      add(i, common && !anchor,
          "the key word " + inQuotes(word) + " fires inside " +
              (common ? "common words" : "rare words") + ", such as " + examples +
              (anchor ? ", but only in a phrase that also holds " + inQuotes(*anchor) : ""),
          "use a longer or another word, or end a short answer with its closing sign («ДА.»); a "
          "key word is found anywhere in the phrase, even inside a word");
    }
  }
}

}  // namespace

std::vector<LintFinding> lintKnowledgeBase(const fs::path& dataBase, const LintOptions& options) {
  std::vector<LintFinding> findings;
  const bool utf8Text = isUtf8Export(dataBase);
  const auto wordsFile = findIgnoringCase(dataBase, kWords);
  if (!wordsFile) {
    findings.push_back({kWords, 0, true, "is missing", "export a knowledge base that has one"});
    return findings;
  }
  const auto lines = readLines(*wordsFile, utf8Text);
  if (!lines) {
    findings.push_back({kWords, 0, true, whyUnreadable(*wordsFile),
                        "replace it with a regular file that you may read"});
    return findings;
  }
  Lint lint(*lines, findings);
  lint.syntax();
  lint.shadowedMainKeys();
  lint.shadowedBranchKeys();
  lint.replyLoops();
  std::optional<fs::path> dictionary = options.dictionary;
  if (!dictionary) dictionary = findIgnoringCase(dataBase, "AI/dictionary.dat");
  const auto words = dictionary ? base::readFileBytes(*dictionary) : std::nullopt;
  // Without a dictionary the base's own words still show the worst misfires.
  lint.keyWordsInsideWords(
      !words
          ? base::Lines()
          : base::splitLines(readsAsUtf8(*words) ? base::utf8TextToCp1251(*words).bytes : *words),
      options.commonWords);
  std::stable_sort(findings.begin(), findings.end(),
                   [](const LintFinding& a, const LintFinding& b) { return a.line < b.line; });
  return findings;
}

std::string formatLintFinding(const LintFinding& finding) {
  return finding.file + (finding.line > 0 ? ":" + std::to_string(finding.line) : std::string()) +
         ": " + (finding.fault ? "fault: " : "warning: ") + finding.why +
         (finding.fix.empty() ? "" : " (fix: " + finding.fix + ")");
}

}  // namespace kbtool
