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
//   - a key word that fires inside other words: it stands inside a word (not at its start) after
//     a head that is no chain of Russian prefixes, a head of at most 3 letters (of any length for
//     a key word of at most 3 letters, an ending such as «ЕШЬ»), in a word of the base's own texts
//     or after 5 or more different heads in the dictionary («ЕШЬ» in «слушаешь», «ЗАЛ» in
//     «сказал»). A blank before a key word does not help: the key-word scan looks for each word
//     on its own, anywhere in the phrase. A two-letter word is judged only in a key without a
//     longer word, which narrows the match.
// Warnings: a key word inside dictionary words after fewer heads (rare words the author may
// accept). Heads that are prefixes («ЛЮБЛЮ» in «полюблю») or a compound's long first part
// («САМОЛЕТ» in «гидросамолет») are taken as the same word and not reported.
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

struct LintOptions {
  /// The word list that key words are judged against (one word a line, cp1251 or UTF-8); without
  /// it, the folder's own "AI/dictionary.dat"; without that, only the words of the base's own
  /// texts.
  std::optional<std::filesystem::path> dictionary;
};

/// The findings for the "Data base" folder (cp1251, or a UTF-8 export), by line.
std::vector<LintFinding> lintKnowledgeBase(const std::filesystem::path& dataBase,
                                           const LintOptions& options = {});

/// "AI/Words.Dat:12: fault: ... (fix: ...)".
std::string formatLintFinding(const LintFinding& finding);

}  // namespace kbtool
