/*
 * Runs conversation turns on the files under "Data base" in the current folder and reports the
 * path each turn took. restart builds a fresh Engine and keeps Words.Dat as it stood at the start.
 * The Engine holds a conversation with a clock that stands still and a random source with a fixed
 * seed. say snapshots the files a turn may write, then runs the turn with a TraceRecord attached.
 * It turns the recorded steps into a UTF-8 TurnPath, finding the answering line's number and where
 * its key stood in the phrase, and lists the lines each file gained or lost. describePath renders
 * that TurnPath as English lines.
 */
#include "kbtool/traced_conversation.h"

#include <algorithm>
#include <map>
#include <random>
#include <string_view>

#include "base/cp1251.h"
#include "base/file_bytes.h"
#include "base/text_case.h"
#include "conversation/conversation.h"
#include "engine/fragment_search.h"
#include "engine/key_line.h"
#include "kbtool/conversation_copy.h"
#include "toolkit/error_dispatch.h"
#include "toolkit/timer.h"

namespace kbtool {

namespace fs = std::filesystem;

namespace {

// Draws from a fixed seed: the clock's reseed at every turn is left out, so the same suite
// gives the same replies on every run.
class FixedSeedRandom final : public base::RandomSource {
 public:
  void reseed() override {}
  // A new distribution over [lo, hi], both ends included, is built at each call, so the draws
  // depend only on the shared generator and the order of calls.
  int uniform(int lo, int hi) override { return std::uniform_int_distribution(lo, hi)(generator_); }

 private:
  // restart builds a new Engine and so a new generator, so every restart starts again from the
  // same seed.
  std::mt19937 generator_{20260101u};
};

// Nothing ticks the clock, so no timer's job ever runs through the error dispatch; a turn's
// failure is caught where the turn runs.
class UnusedErrorBox final : public toolkit::ErrorBox {
 public:
  void showError(const std::string&, const std::string&) override {}
};

// The steps the engine reports, kept raw (cp1251) for one turn.
struct TraceRecord final : engine::TurnTrace {
  // say builds a new record for each turn, so these start false or empty at every turn. Each
  // override only sets its own fields.
  bool repeated = false, long_ = false, avoided = false;
  std::string insultFragment, topicFragment;
  std::optional<std::size_t> lineIndex;
  std::string lineText;
  bool branch = false;
  std::size_t drawn = 0, count = 0;
  std::string fallbackSource, fallbackReply;
  bool fellBack = false;

  void repeatedPhrase() override { repeated = true; }
  void insult(std::string_view fragment) override { insultFragment = fragment; }
  void topicMark(std::string_view fragment) override { topicFragment = fragment; }
  void longPhrase() override { long_ = true; }
  // If the engine reports more than one line in a turn, the last one wins.
  void keyLine(std::size_t index, std::string_view line, bool isBranch) override {
    lineIndex = index;
    lineText = line;
    branch = isBranch;
  }
  void alternative(std::size_t k, std::size_t n) override {
    drawn = k;
    count = n;
  }
  void fallback(std::string_view source, std::string_view reply) override {
    fellBack = true;
    fallbackSource = source;
    fallbackReply = reply;
  }
  void repeatAvoided() override { avoided = true; }
};

// The files a turn may write, relative to "Data base".
constexpr std::string_view kWrittenFiles[] = {"AI/Words.Dat", "AI/W1.Dat", "AI/W2.Dat",
                                              "AI/Collection.Dat"};

// A missing or unreadable file reads as empty, so a file created during a turn shows every line as
// added.
std::string bytesOf(std::string_view file) {
  return base::readFileBytes(fs::path("Data base") / file).value_or(std::string());
}

base::Lines linesOf(std::string_view file) { return base::splitLines(bytesOf(file)); }

// The lines of `after` missing from `before`, and those of `before` missing from `after`, each
// counted as often as it stands.
std::pair<base::Lines, base::Lines> lineChanges(base::Lines before, base::Lines after) {
  // Both lists are copies, and sorting them makes set_difference count repeats. A line standing
  // twice before and once after shows up once among the removed lines.
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  std::pair<base::Lines, base::Lines> changes;
  std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                      std::back_inserter(changes.first));
  std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                      std::back_inserter(changes.second));
  return changes;
}

std::string utf8(std::string_view cp1251) { return base::cp1251ToUtf8(cp1251); }

// "Data base\AI\W1.Dat" as the engine spells it -> "AI/W1.Dat".
std::string relativeName(std::string_view programPath) {
  // The part after the first backslash is kept. With no backslash, find gives npos and npos + 1
  // wraps to 0, so the whole name is kept.
  std::string name(programPath.substr(programPath.find('\\') + 1));
  std::replace(name.begin(), name.end(), '\\', '/');
  return name;
}

bool isWordCharacter(char c) {
  // A letter is a character whose upper and lower forms differ under base's case mapping; digits
  // count as well.
  return base::toUpper(c) != base::toLower(c) || (c >= '0' && c <= '9');
}

// "«ЕШЬ» in «слушаешь»": the fragment found in the phrase ending at `end` (counted from 1, as the
// search gives it), and the whole words of the phrase it stands in.
std::string foundInPhrase(std::string_view fragment, std::string_view phrase, std::size_t end) {
  // `end` counted from 1 is one past the fragment's last character counted from 0. For «ЕШЬ» in
  // "ты слушаешь", end is 11 and from is 8. The loops then widen from back to 3 and leave end at
  // 11, giving «слушаешь».
  std::size_t from = end - fragment.size();
  while (from > 0 && isWordCharacter(phrase[from - 1])) --from;
  while (end < phrase.size() && isWordCharacter(phrase[end])) ++end;
  return "«" + utf8(fragment) + "» in «" + utf8(phrase.substr(from, end - from)) + "»";
}

// Where the answering line's key stood in the phrase: the whole key, or each key word after the
// previous one, as the scans look for them.
std::vector<std::string> whereFound(std::string_view key, bool whole, const std::string& phrase) {
  const engine::PreparedPhrase prepared(phrase);
  // A whole key, like a branch key, is looked up as one fragment and gives at most one place.
  if (whole) {
    const auto end = prepared.find(key);
    return end ? std::vector<std::string>{foundInPhrase(key, phrase, *end)}
               : std::vector<std::string>{};
  }
  std::vector<std::string> found;
  std::size_t from = 0;
  // The key is split on blanks, and the empty words left by doubled blanks are skipped. The loop
  // stops at the first word not found, so `found` holds only the words up to that one, in order.
  for (std::size_t start = 0; start < key.size();) {
    // For the last word find gives npos, which min turns into the key's end.
    const std::size_t blank = std::min(key.find(' ', start), key.size());
    const std::string_view word = key.substr(start, blank - start);
    start = blank + 1;
    if (word.empty()) continue;
    const auto end = prepared.find(word, from);
    if (!end) break;
    found.push_back(foundInPhrase(word, phrase, *end));
    // The next word is looked for from where this one ended, so the words must stand in the phrase
    // in the key's order.
    from = *end;
  }
  return found;
}

}  // namespace

struct TracedConversation::Engine {
  Engine() {
    // The callback keeps the last shown user and program lines, and it captures `this`. The Engine
    // therefore must not move, which is why it lives behind a unique_ptr.
    talk.onLine = [this](const conversation::Line& shown) {
      (shown.who == conversation::Speaker::User ? userLine : cpuLine) = shown.text;
    };
  }

  UnusedErrorBox box;
  toolkit::ErrorDispatch errors{box, {}};
  // A clock standing still: the remarks that come with time are no part of a turn's path.
  toolkit::FakeClock clock{errors};
  FixedSeedRandom random;
  // Members are built in declaration order, so the clock and random source exist before the
  // conversation that is given them.
  conversation::Conversation talk{clock, random};
  std::string userLine, cpuLine;  // the last shown, cp1251
};

TracedConversation::TracedConversation(const fs::path& dataBase)
    : copy_(std::make_unique<ConversationCopy>(dataBase)) {
  // An engine exists before the first say.
  restart();
}

TracedConversation::~TracedConversation() = default;

void TracedConversation::restart() {
  // The old conversation is destroyed before the copy's files are reset under it.
  engine_.reset();
  copy_->reset();
  // Line numbers are reported against Words.Dat as it started, not as learning changes it during
  // the conversation.
  startWords_ = base::splitLines(copy_->startBytes("AI/Words.Dat"));
  engine_ = std::make_unique<Engine>();
}

TurnPath TracedConversation::say(const std::string& phrase) {
  std::map<std::string_view, std::string> before;
  // The snapshot is taken before the turn, so only this turn's writes are reported.
  for (const auto file : kWrittenFiles) before[file] = bytesOf(file);

  TraceRecord trace;
  engine_->talk.setTrace(&trace);
  TurnPath path;
  // The catch does not rethrow, so the trace is always detached afterwards. A failed turn still
  // gets a path from whatever was recorded and shown.
  try {
    engine_->talk.say(base::utf8ToCp1251(phrase));
  } catch (const std::exception& failure) {
    path.error = utf8(failure.what());
  }
  engine_->talk.setTrace(nullptr);

  // The phrase and reply come from the lines shown, not from the argument.
  path.phrase = utf8(engine_->userLine);
  path.reply = utf8(engine_->cpuLine);
  path.repeated = trace.repeated;
  path.longPhrase = trace.long_;
  path.insult = utf8(trace.insultFragment);
  path.topic = utf8(trace.topicFragment);
  path.repeatAvoided = trace.avoided;
  if (trace.lineIndex) {
    const engine::KeyLine line(trace.lineText);
    TurnPath::KeyLineHit hit;
    hit.key = utf8(line.scanKey());
    hit.branch = trace.branch;
    const std::size_t index = *trace.lineIndex;
    // If the line at the reported index is unchanged, that index is used; otherwise the first line
    // with the same text is searched for. If no start line matches, the line is marked copy-only.
    // Its number is then its index in the changed file plus 1, so index 4 gives 5.
    const auto same = index < startWords_.size() && startWords_[index] == trace.lineText
                          ? startWords_.begin() + static_cast<std::ptrdiff_t>(index)
                          : std::find(startWords_.begin(), startWords_.end(), trace.lineText);
    hit.inCopyOnly = same == startWords_.end();
    hit.number =
        (hit.inCopyOnly ? index : static_cast<std::size_t>(same - startWords_.begin())) + 1;
    const std::string& said = engine_->talk.state().UserPhrase;
    // A branch line is never a whole-key hit. For a main line, the whole scan key is looked up in
    // the phrase as the engine kept it. If that fails, the key words are located one by one.
    hit.wholeKey = !trace.branch && engine::PreparedPhrase(said).find(line.scanKey()).has_value();
    hit.foundIn = trace.branch ? whereFound(line.branchKey(), true, said)
                               : whereFound(line.scanKey(), hit.wholeKey, said);
    path.line = hit;
    path.drawn = trace.drawn;
    path.alternatives = trace.count;
    path.exitMarker = !trace.branch && line.exitMarker();
    path.followUp = utf8(engine_->talk.state().FollowUpPhrase);
  }
  if (trace.fellBack) {
    const std::string file = relativeName(trace.fallbackSource);
    const base::Lines source = linesOf(file);
    // The first line of the file, as it stands after the turn, that equals the reply gives the
    // number.
    const auto found = std::find(source.begin(), source.end(), trace.fallbackReply);
    path.fallback = TurnPath::FallbackHit{
        .file = file, .number = static_cast<std::size_t>(found - source.begin()) + 1};
  }
  for (const auto file : kWrittenFiles) {
    const std::string after = bytesOf(file);
    // Files the turn left unchanged get no line diff.
    if (after == before[file]) continue;
    const auto [added, removed] =
        lineChanges(base::splitLines(before[file]), base::splitLines(after));
    for (const auto& line : removed)
      path.written.push_back(std::string(file) + " - «" + utf8(line) + "»");
    for (const auto& line : added)
      path.written.push_back(std::string(file) + " + «" + utf8(line) + "»");
    // Any line gained by Words.Dat counts as a learned key, even if the same turn also removed
    // lines.
    if (file == "AI/Words.Dat" && !added.empty()) path.learnedKey = true;
  }
  return path;
}

std::vector<std::string> describePath(const TurnPath& path) {
  // The steps are listed in a fixed order: failure, repeat, insult, topic mark, long phrase, key
  // line, fallback, repeat avoided, and last the writes.
  std::vector<std::string> lines;
  if (!path.error.empty()) lines.push_back("the turn failed: " + path.error);
  if (path.repeated)
    lines.push_back("repeat: the phrase equals the previous one; reply from AI/Povtor.Dat");
  if (!path.insult.empty())
    lines.push_back("insult: fragment «" + path.insult + "»; reply from AI/X.Dat");
  if (!path.topic.empty())
    lines.push_back("topic mark: fragment «" + path.topic + "» (learning writes no general reply)");
  if (path.longPhrase) lines.push_back("long phrase: reply from AI/BigString.Dat");
  if (path.line) {
    const auto& hit = *path.line;
    const std::string where =
        "AI/Words.Dat:" + std::to_string(hit.number) +
        (hit.inCopyOnly ? " (as learning changed it in this conversation)" : "");
    const std::string how = hit.branch ? "branch line" : hit.wholeKey ? "whole key" : "key words";
    lines.push_back(how + " «" + hit.key + "» at " + where);
    std::string found;
    // The places are joined with ", ", and no "found" line is written when the key was located
    // nowhere.
    for (const auto& place : hit.foundIn) found += (found.empty() ? "" : ", ") + place;
    if (!found.empty()) lines.push_back("found: " + found);
    lines.push_back("alternative " + std::to_string(path.drawn) + " of " +
                    std::to_string(path.alternatives) +
                    (path.followUp.empty() ? "" : "; follow-up «" + path.followUp + "»"));
    if (path.exitMarker) lines.push_back("the line ends with \"@\": the exit sequence starts");
  }
  if (path.fallback)
    lines.push_back("fallback: no key answered; reply from " + path.fallback->file + ":" +
                    std::to_string(path.fallback->number));
  if (path.repeatAvoided)
    lines.push_back("the reply equalled the previous one: a line of AI/CPUpvt.dat was added");
  // There is always at least one line about writing, so a turn that changed nothing still says so.
  if (path.written.empty())
    lines.push_back("writes nothing");
  else
    for (const auto& change : path.written) lines.push_back("writes " + change);
  return lines;
}

}  // namespace kbtool
