#include "engine/learning.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/key_line.h"
#include "engine/knowledge_files.h"
#include "engine/phrase_normaliser.h"

namespace engine {

namespace {

constexpr std::size_t kShortestLesson = 5;

// A general reply about to be appended: the file is locked and read before anything of the turn
// is written, so a file that cannot be read fails the turn with nothing changed, and written
// last.
class PendingAppend {
 public:
  PendingAppend(std::string_view path, std::string line)
      : path_(path), lock_(path), lines_(base::readListFile(path)), line_(std::move(line)) {}

  void write() {
    lines_.push_back(std::move(line_));
    base::writeListFile(path_, lines_);
  }

 private:
  std::string_view path_;
  base::FileLock lock_;
  base::Lines lines_;
  std::string line_;
};

}  // namespace

void Learning::learn(const TurnValues& turn, const FallbackReply& fallback, WordsFile& words) {
  if (turn.RawLength < kShortestLesson) return;
  std::optional<std::string_view> generalTarget;
  if (!turn.TopicHit) {
    const GeneralReply general = decideGeneralReply(fallback);
    if (general.stop) return;
    generalTarget = general.target;
  }
  learnKey(turn, words);
  // Every file is read before the first write; then Words.Dat, then the general reply. A crash
  // between the two renames leaves a key without its general reply, as a topic phrase leaves
  // it, and saying the phrase again adds the general reply.
  std::optional<PendingAppend> append;
  if (generalTarget) append.emplace(*generalTarget, state_.UserPhrase);
  words.commit();
  if (append) append->write();
}

Learning::GeneralReply Learning::decideGeneralReply(const FallbackReply& fallback) const {
  const std::string& phrase = state_.UserPhrase;
  const auto& known = fallback.sourceLines;
  if (std::find(known.begin(), known.end(), phrase) != known.end()) return {};
  if (fallback.reply.empty()) return {.stop = true, .target = std::nullopt};
  const bool question = fallback.reply.find('?') != std::string::npos;
  return {.target = question ? files::kW1 : files::kW2};
}

void Learning::learnKey(const TurnValues& turn, WordsFile& words) {
  const std::string key = keyForm(state_.UserPhrase);
  const bool associate = turn.TurnDraw != 1 && !state_.LastCpuPhrase.empty();
  const std::string previousKey = associate ? keyForm(state_.LastCpuPhrase) : std::string();

  // One pass answers both questions: is K known, and which line first has the previous reply's
  // key. The key line added for K can only be that line when the two keys are equal, since no
  // earlier line has key K.
  const base::Lines& lines = words.lines();
  std::optional<std::size_t> previousLine;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (learnedKeyEquals(lines[i], key)) return;
    if (associate && !previousLine && learnedKeyEquals(lines[i], previousKey)) previousLine = i;
  }

  base::Lines& changed = words.change();
  changed.push_back(key + "^");
  if (!associate) return;
  if (!previousLine && previousKey == key) previousLine = changed.size() - 1;
  if (!previousLine) return;
  std::string moved = std::move(changed[*previousLine]);
  changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(*previousLine));
  changed.push_back(std::move(moved) + state_.UserPhrase + ";");
}

}  // namespace engine
