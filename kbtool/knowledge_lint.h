#pragma once
// The lint of boltomir-kb: rules of a knowledge base that can never answer, or answer where they
// should not, each with its file, line and a suggested fix. Faults make a conversation go wrong
// for sure; warnings are likely mistakes that an author may mean.
//
// Faults:
//   - a Words.Dat line the engine passes over (engine::KeyLine's syntax), a branch line with no
//     main line above it, a key with a lower-case letter (the search never matches one);
//   - a duplicate key, and a key never reached: an earlier line of the same scan (main lines; or
//     branch lines of one block and depth) whose key the engine finds inside this key, so every
//     phrase that holds this key holds that one and the earlier line answers first;
//   - a reply that its own line answers, and two lines each of whose replies the other answers:
//     two copies talking repeat them for ever (judged by the engine's own main scans, with the
//     reply as the phrase);
//   - a key word that fires inside common words: it stands inside a word (not at its start) after
//     a head that is no chain of Russian prefixes, a head of at most 3 letters (of any length for
//     a key word of at most 3 letters, an ending such as «ЕШЬ»), in a word of the base's own texts
//     or in one of the dictionary's first `commonWords` words («ЕШЬ» in «слушаешь», «ГОД» in
//     «сегодня»). The dictionary stands in the order of use (its head is the words people write),
//     so its rank tells a common word from a rare one. A blank before a key word does not help:
//     the key-word scan looks for each word on its own, anywhere in the phrase. A two-letter word
//     is judged only in a key without a longer word, which narrows the match.
// Warnings: a key word inside rarer dictionary words only; and a key word inside common words
// whose key holds a word that narrows it, since the key-word scan needs every word: a word of 5
// letters or more that fires inside no common word («МНЕ ГРУСТНО»), a last word with the
// phrase's closing sign («КТО ТЫ?»: the phrase must end with «ты?»), or a number («МНЕ 2»).
// Heads that are prefixes («ЛЮБЛЮ» in «полюблю») or a compound's long first part («САМОЛЕТ» in
// «гидросамолет») are taken as the same word and not reported. A key word that ends with a sign
// («ДА.») is found only where a word of the phrase ends at that sign; dictionary words hold no
// signs, so it is not judged.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kbtool {

struct LintFinding {
  std::string file;  // "AI/Words.Dat"
  std::size_t line = 0;
  bool fault = true;
  std::string why;  // English and the key in UTF-8
  std::string fix;
};

/// How many words from the start of a dictionary in the order of use are common words. The
/// delivered dictionary holds the words of the knowledge base and the words met at least twice in
/// its running text up to rank 18,983 (it moves a little as the base grows); the 20,013 words met
/// once follow alphabetically, then the forms no text holds.
constexpr std::size_t kCommonWords = 19000;

struct LintOptions {
  /// The word list that key words are judged against (one word a line, cp1251 or UTF-8); without
  /// it, the folder's own "AI/dictionary.dat"; without that, only the words of the base's own
  /// texts.
  std::optional<std::filesystem::path> dictionary;
  /// A key word inside one of the dictionary's first `commonWords` words is a fault, inside a
  /// later one a warning.
  std::size_t commonWords = kCommonWords;
};

/// The findings for the "Data base" folder (cp1251, or a UTF-8 export), by line.
std::vector<LintFinding> lintKnowledgeBase(const std::filesystem::path& dataBase,
                                           const LintOptions& options = {});

/// "AI/Words.Dat:12: fault: ... (fix: ...)".
std::string formatLintFinding(const LintFinding& finding);

}  // namespace kbtool
