#include "engine/reply_selection.h"

#include <algorithm>
#include <cstdint>

#include "base/line_scan.h"

namespace engine {

namespace {

// A line that could answer at all: it has alternatives and follows the syntax. The syntax check
// runs only on a line whose key was found, so a scan reads little of each line.
bool answers(const KeyLine& line) { return line.wellFormed(); }

// Both main scans, fed one line at a time in file order.
class MainScan {
 public:
  explicit MainScan(const PreparedPhrase& phrase) : phrase_(phrase) {}

  /// Looks at line i; true when its whole key answers, which ends the scan.
  bool foundWhole(std::size_t i, std::string_view text) {
    if (!mayAnswer(text)) return false;
    const KeyLine line(text);
    if (!line.hasAlternatives()) return false;
    const std::string_view key = line.scanKey();
    if (phrase_.find(key) && answers(line)) {
      found_ = {i, text};
      return true;
    }
    if (!foundByWords_ && keyWordsFound(key, phrase_) && answers(line)) foundByWords_ = {i, text};
    return false;
  }
  std::optional<MainScanHit> result() const { return found_ ? found_ : foundByWords_; }

 private:
  // A first look that refuses almost every line of a large file: neither its whole key nor its
  // first key word can be found when the phrase cannot hold their first characters.
  bool mayAnswer(std::string_view text) const {
    if (text.size() < 2) return false;
    // Most lines: the key and its first word both begin with the line's first two characters,
    // so one look at the pair refuses both.
    if (text[0] != ' ' && text[1] != ' ' && text[1] != '^' && !phrase_.mayHold(text.substr(0, 2)))
      return false;
    const std::size_t caret = text.find('^', 1);
    if (caret == std::string_view::npos) return false;
    const std::string_view key = text.substr(0, caret);
    if (phrase_.mayHold(key)) return true;
    const std::size_t wordStart = key.find_first_not_of(' ');
    if (wordStart == std::string_view::npos) return false;
    const std::string_view word = key.substr(wordStart);
    return phrase_.mayHold(word.substr(0, word.find(' ')));
  }

  const PreparedPhrase& phrase_;
  std::optional<MainScanHit> found_;
  std::optional<MainScanHit> foundByWords_;
};

}  // namespace

BranchScanResult branchScan(const base::LineViews& lines, std::size_t after, std::size_t depth,
                            const PreparedPhrase& phrase) {
  std::size_t i = after + 1;
  for (; i < lines.size() && !lines[i].empty() && lines[i].front() == '_'; ++i) {
    const KeyLine line(lines[i]);
    if (line.depth() != depth || !line.hasAlternatives()) continue;
    if (phrase.find(line.branchKey()) && answers(line)) return {i, i};
  }
  return {std::nullopt, i};
}

std::optional<std::size_t> mainScans(const base::LineViews& lines, const PreparedPhrase& phrase) {
  MainScan scan(phrase);
  for (std::size_t i = 0; i < lines.size() && !scan.foundWhole(i, lines[i]); ++i) {
  }
  const auto hit = scan.result();
  return hit ? std::optional<std::size_t>(hit->index) : std::nullopt;
}

std::optional<MainScanHit> mainScansOverText(std::string_view bytes, const PreparedPhrase& phrase) {
  MainScan scan(phrase);
  std::size_t i = 0;
  base::forEachLine(
      bytes, [&](std::string_view line, base::LineEnd) { return !scan.foundWhole(i++, line); });
  return scan.result();
}

BranchScanResult branchScan(const base::Lines& lines, std::size_t after, std::size_t depth,
                            const PreparedPhrase& phrase) {
  return branchScan(base::LineViews(lines.begin(), lines.end()), after, depth, phrase);
}

std::optional<std::size_t> mainScans(const base::Lines& lines, const PreparedPhrase& phrase) {
  return mainScans(base::LineViews(lines.begin(), lines.end()), phrase);
}

bool keyWordsFound(std::string_view key, const PreparedPhrase& phrase) {
  bool anyWord = false;
  std::size_t from = 0;
  while (!key.empty()) {
    const std::size_t blank = key.find(' ');
    const std::string_view word = key.substr(0, blank);
    key = blank == std::string_view::npos ? std::string_view() : key.substr(blank + 1);
    if (word.empty()) continue;
    const auto found = phrase.find(word, from);
    if (!found) return false;
    from = *found;
    anyWord = true;
  }
  return anyWord;
}

void ReplySelection::select(TurnValues& turn, const PreparedPhrase& phrase) {
  if (repeats_.answerLongPhrase(random_.uniform(1, 6))) {
    if (trace_) trace_->longPhrase();
    return;
  }

  // The branch scan moves BranchLine on to the first line it examines before Words.Dat is read,
  // so a turn whose read fails leaves the branch where a finished scan would have started.
  const std::optional<std::size_t> branchStart = moveBranchLineOn();
  WordsFile words(cache_);
  if (state_.BranchDepth >= 1) {
    if (answerFromBranch(turn, phrase, words.lines(), branchStart)) return;
    state_.BranchDepth = 0;
  }
  if (answerFromMainLine(turn, words, words.mainScans(phrase))) return;

  turn.RemarkEligible = true;
  FallbackReply fallback = repeats_.fallback();
  state_.CpuPhrase = fallback.reply;
  if (trace_) trace_->fallback(fallback.source, fallback.reply);
  if (learningOn_) learning_.learn(turn, fallback, words);
  words.commit();
}

std::optional<std::size_t> ReplySelection::moveBranchLineOn() {
  if (state_.BranchDepth < 1) return std::nullopt;
  // BranchLine is only ever set to a line of the file; a negative one names no block.
  if (state_.BranchLine < 0) return std::nullopt;
  const std::size_t previous = static_cast<std::size_t>(state_.BranchLine);
  if (state_.BranchLine < INT32_MAX) state_.BranchLine += 1;
  return previous;
}

bool ReplySelection::answerFromBranch(TurnValues& turn, const PreparedPhrase& phrase,
                                      const base::LineViews& lines,
                                      std::optional<std::size_t> previousLine) {
  turn.RemarkEligible = false;
  const std::size_t after = previousLine ? *previousLine : lines.size();
  const BranchScanResult scan =
      branchScan(lines, after, static_cast<std::size_t>(state_.BranchDepth), phrase);
  state_.BranchLine = static_cast<int>(std::min<std::size_t>(scan.stop, INT32_MAX));
  if (!scan.line) return false;
  if (trace_) trace_->keyLine(*scan.line, lines[*scan.line], true);
  takeAlternative(KeyLine(lines[*scan.line]));
  state_.BranchDepth += 1;
  return true;
}

bool ReplySelection::answerFromMainLine(TurnValues& turn, WordsFile& words,
                                        std::optional<std::size_t> index) {
  if (!index) return false;
  const KeyLine line(words.line(*index));
  if (trace_) trace_->keyLine(*index, line.text(), false);
  takeAlternative(line);
  state_.BranchDepth += 1;
  state_.BranchLine = static_cast<int>(*index);
  host_.setTimerEnabled(EngineTimer::ExitSequence, line.exitMarker());
  turn.RemarkEligible = false;
  return true;
}

void ReplySelection::takeAlternative(const KeyLine& line) {
  const int count = static_cast<int>(line.alternativeCount());
  const int drawn = random_.uniform(1, count);
  if (trace_) trace_->alternative(static_cast<std::size_t>(drawn), line.alternativeCount());
  const Alternative chosen = line.alternative(static_cast<std::size_t>(drawn));
  state_.CpuPhrase = chosen.reply;
  if (chosen.hasFollowUp) state_.FollowUpPhrase = chosen.followUp;
}

}  // namespace engine
