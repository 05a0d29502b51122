#pragma once
// Reply selection for a phrase that passed the insult filter, in this order:
//   1. the long-phrase rule with a draw r from 1..6 (BigString.Dat; the branch context stays);
//   2. when BranchDepth is 1 or more, the branch scan: the lines of depth BranchDepth after
//      BranchLine, down to the end of the block (the first line not beginning with "_");
//   3. the first main scan: the first line whose whole key (depth marks included) is found;
//   4. the second main scan: the first line whose key words are all found one after another
//      (both main scans run as one pass over the lines);
//   5. otherwise the no-match fallback, then learning.
// Words.Dat is read once, under its lock, for steps 2 to 5 together, and written at most once;
// a turn on a file unchanged since the last turn takes the lines kept from it (words_file.h).
// A reply from a line takes a drawn alternative and its follow-up (FollowUpPhrase), sets the
// branch context, clears RemarkEligible, and for the main scans applies the exit-marker rule:
// T4 is enabled when the line ends with "@" and disabled otherwise. A branch reply leaves T4
// alone, with or without a follow-up. Lines that break the syntax are passed over.
// Every file error propagates; what was changed before it stays changed.
#include <cstddef>
#include <optional>

#include "base/list_file.h"
#include "base/random_source.h"
#include "base/text_buffer.h"
#include "engine/conversation_state.h"
#include "engine/dialogue_host.h"
#include "engine/fragment_search.h"
#include "engine/key_line.h"
#include "engine/learning.h"
#include "engine/repeat_handling.h"
#include "engine/turn_trace.h"
#include "engine/turn_values.h"
#include "engine/words_file.h"

namespace engine {

class ReplySelection {
 public:
  /// `sharedCache`, when given, is the Words.Dat lines kept for every conversation of the
  /// process (one thread); otherwise this selection keeps its own.
  ReplySelection(ConversationState& state, DialogueHost& host, base::RandomSource& random,
                 RepeatHandling& repeats, Learning& learning, WordsCache* sharedCache = nullptr)
      : state_(state),
        host_(host),
        random_(random),
        repeats_(repeats),
        learning_(learning),
        cache_(sharedCache != nullptr ? *sharedCache : ownCache_) {}

  /// Sets CpuPhrase, and as above FollowUpPhrase, BranchDepth, BranchLine, RemarkEligible, T4.
  void select(TurnValues& turn, const PreparedPhrase& phrase);

  /// The Words.Dat lines kept between turns.
  WordsCache& wordsCache() { return cache_; }
  /// Tells which rule answered to `trace` (nothing: no observer).
  void setTrace(TurnTrace* trace) { trace_ = trace; }
  /// Off: an unanswered phrase gets its fallback reply but teaches nothing (Words.Dat, W1.Dat
  /// and W2.Dat stay as they are), for a bot that strangers talk to.
  void setLearning(bool learning) { learningOn_ = learning; }

 private:
  /// With a branch pending, moves BranchLine on by one (the branch scan's first step) and gives
  /// the line it held; nothing when no branch is pending or BranchLine names no line.
  std::optional<std::size_t> moveBranchLineOn();
  /// The branch scan after `previousLine` (nothing: no block, the scan ends at once).
  bool answerFromBranch(TurnValues& turn, const PreparedPhrase& phrase,
                        const base::LineViews& lines, std::optional<std::size_t> previousLine);
  bool answerFromMainLine(TurnValues& turn, WordsFile& words, std::optional<std::size_t> line);
  void takeAlternative(const KeyLine& line);

  ConversationState& state_;
  DialogueHost& host_;
  base::RandomSource& random_;
  RepeatHandling& repeats_;
  Learning& learning_;
  WordsCache ownCache_;
  WordsCache& cache_;
  TurnTrace* trace_ = nullptr;
  bool learningOn_ = true;
};

/// The scans over the lines of Words.Dat as read, each giving the index of the answering line.
/// The branch scan: the first line after `after` of exactly `depth` marks whose branch key is
/// found, within the block; `stop` is where the scan ended (the answering line, or the first
/// line outside the block, or the line count).
struct BranchScanResult {
  std::optional<std::size_t> line;
  std::size_t stop = 0;
};
BranchScanResult branchScan(const base::LineViews& lines, std::size_t after, std::size_t depth,
                            const PreparedPhrase& phrase);
/// Both main scans in one pass over the lines: the first line whose whole key is found, or,
/// when no whole key is found, the first line whose key words are found. The same answer as a
/// scan by whole keys followed by a scan by key words, with each line read once.
std::optional<std::size_t> mainScans(const base::LineViews& lines, const PreparedPhrase& phrase);
/// The main scans straight over the bytes of the file, each line looked at as the reading rule
/// finds it (no list of lines is made): the answering line's index and text.
struct MainScanHit {
  std::size_t index = 0;
  std::string_view line;
};
std::optional<MainScanHit> mainScansOverText(std::string_view bytes, const PreparedPhrase& phrase);
/// The same scans over lines held as strings.
BranchScanResult branchScan(const base::Lines& lines, std::size_t after, std::size_t depth,
                            const PreparedPhrase& phrase);
std::optional<std::size_t> mainScans(const base::Lines& lines, const PreparedPhrase& phrase);
/// The key words one after another in the phrase, each from the position after the previous
/// word's match, each with a fresh count. Empty words (a key ending with a blank, two blanks in
/// a row) are skipped; a key without words never matches.
bool keyWordsFound(std::string_view key, const PreparedPhrase& phrase);

}  // namespace engine
