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
//   - a key word that fires inside other words: it stands inside (not at the start of) a word of
//     the dictionary, other than after one of Russian's prefixes («ЕШЬ» in «слушаешь», «ДА» in
//     «когда»); a key word written after a blank is matched only at a word's start and is safe.
// Warnings: a key word inside dictionary words only after a prefix («ЛЮБЛЮ» in «полюблю»), which
// is mostly what the author meant.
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
  /// it, the folder's own "AI/dictionary.dat"; without that, that rule is left out.
  std::optional<std::filesystem::path> dictionary;
};

/// The findings for the "Data base" folder (cp1251, or a UTF-8 export), by line.
std::vector<LintFinding> lintKnowledgeBase(const std::filesystem::path& dataBase,
                                           const LintOptions& options = {});

/// "AI/Words.Dat:12: fault: ... (fix: ...)".
std::string formatLintFinding(const LintFinding& finding);

}  // namespace kbtool
