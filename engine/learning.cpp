#include "engine/learning.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/text_buffer.h"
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
      : path_(path), lock_(path), text_(base::readTextFile(path)), line_(std::move(line)) {}

  void write() { KnowledgeFiles::writeAppended(path_, text_, line_); }

 private:
  std::string_view path_;
  base::FileLock lock_;
  base::TextBuffer text_;
  std::string line_;
};

}  // namespace

void Learning::learn(const TurnValues& turn, const FallbackReply& fallback, WordsFile& words) {
  if (turn.RawLength < kShortestLesson) return;
  // Each file holds one entry a line: a phrase with a line break would come back as two lines,
  // and one with a NUL byte would end the file's text there. Neither input field nor exchange
  // file can give one; a phrase piped in could.
  if (state_.UserPhrase.find_first_of(std::string_view("\0\r\n", 3)) != std::string::npos) return;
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
  const auto& known = fallback.sourceText.lines();
  if (std::find(known.begin(), known.end(), phrase) != known.end()) return {};
  if (fallback.reply.empty()) return {.stop = true, .target = std::nullopt};
  const bool question = fallback.reply.find('?') != std::string::npos;
  return {.target = question ? files::kW1 : files::kW2};
}

void Learning::learnKey(const TurnValues& turn, WordsFile& words) {
  const std::string key = keyForm(state_.UserPhrase);
  // A phrase of signs only ("!,,,.") has no key; a line "^" would break Words.Dat.
  if (key.empty()) return;
  const bool associate = turn.TurnDraw != 1 && !state_.LastCpuPhrase.empty();
  const std::string previousKey = associate ? keyForm(state_.LastCpuPhrase) : std::string();

  // One lookup answers both questions: is K known, and which line first has the previous
  // reply's key. The key line added for K can only be that line when the two keys are equal,
  // since no earlier line has key K.
  const WordsFile::KeyLookup found =
      words.findKeys(key, associate ? std::optional<std::string_view>(previousKey) : std::nullopt);
  if (found.keyKnown) return;

  words.append(key + "^");
  if (!associate) return;
  std::optional<std::size_t> previousLine = found.previousLine;
  if (!previousLine && previousKey == key) previousLine = words.lineCount() - 1;
  if (!previousLine) return;
  words.moveToEnd(*previousLine, state_.UserPhrase + ";");
}

}  // namespace engine
