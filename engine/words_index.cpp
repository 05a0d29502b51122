/*
 * Indexes the lines so that the main scans and learning's key lookup find the first matching line
 * without visiting every line. Each line gets a slot, and its key (the text before its first "^")
 * is stored once in a hash table of strings. For each key, two chains link slots in increasing
 * order: the slots whose line can answer, and every slot with that key. The heads are the earliest
 * live slots. A moved line becomes a dead slot plus a new slot at the end, so positionOf and
 * slotOf translate between slots and line positions that skip the dead ones.
 */
#include "engine/words_index.h"

#include <algorithm>

#include "engine/key_line.h"
#include "engine/reply_selection.h"

namespace engine {

namespace {

// FNV-1a, extended one character at a time while the pieces of a phrase grow.
constexpr std::uint64_t kHashStart = 14695981039346656037ull;
std::uint64_t extend(std::uint64_t hash, char c) {
  return (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
}
// Starts from the same value and extends one character at a time, as forEachPiece does, so a
// piece's running hash equals hashOf of the same text and table lookups match insertions.
std::uint64_t hashOf(std::string_view text) {
  std::uint64_t hash = kHashStart;
  for (const char c : text) hash = extend(hash, c);
  return hash;
}

// The first word keyWordsFound looks for: the text up to the first blank, blanks skipped.
std::string_view firstWord(std::string_view key) {
  const std::size_t start = key.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  key.remove_prefix(start);
  return key.substr(0, key.find(' '));
}

// Calls visit(piece, hash) for every piece of the text no longer than `longest`.
template <typename Visit>
void forEachPiece(std::string_view text, std::size_t longest, Visit visit) {
  // Example: "ABC" with `longest` 2 visits A, AB, B, BC, C, each with its hash.
  for (std::size_t start = 0; start < text.size(); ++start) {
    std::uint64_t hash = kHashStart;
    const std::size_t end = std::min(text.size(), start + longest);
    for (std::size_t i = start; i < end; ++i) {
      hash = extend(hash, text[i]);
      visit(text.substr(start, i + 1 - start), hash);
    }
  }
}

}  // namespace

std::uint32_t WordsIndex::StringTable::find(std::string_view text, std::uint64_t hash) const {
  if (buckets_.empty()) return kNone;
  const std::size_t mask = buckets_.size() - 1;
  // Buckets hold an id plus 1, and 0 marks an empty bucket. Since insert keeps at most half the
  // buckets full, probing meets an empty one and the loop ends.
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const std::uint32_t entry = buckets_[i];
    if (entry == 0) return kNone;
    if (hashes_[entry - 1] == hash && texts_[entry - 1] == text) return entry - 1;
  }
}

std::uint32_t WordsIndex::StringTable::insert(std::string_view text, std::uint64_t hash) {
  // A duplicate text keeps its first id, so ids stay dense and in insertion order.
  if (const std::uint32_t id = find(text, hash); id != kNone) return id;
  if (2 * (texts_.size() + 1) > buckets_.size())
    grow(std::max<std::size_t>(64, buckets_.size() * 2));
  const auto id = static_cast<std::uint32_t>(texts_.size());
  texts_.push_back(text);
  hashes_.push_back(hash);
  const std::size_t mask = buckets_.size() - 1;
  std::size_t i = hash & mask;
  while (buckets_[i] != 0) i = (i + 1) & mask;
  buckets_[i] = id + 1;
  return id;
}

void WordsIndex::StringTable::reserve(std::size_t count) {
  texts_.reserve(count);
  hashes_.reserve(count);
  std::size_t buckets = 64;
  while (buckets < 2 * count) buckets *= 2;
  if (buckets > buckets_.size()) grow(buckets);
}

void WordsIndex::StringTable::grow(std::size_t buckets) {
  // Every stored text is placed again, because its bucket depends on the new mask.
  buckets_.assign(buckets, 0);
  const std::size_t mask = buckets_.size() - 1;
  for (std::size_t id = 0; id < texts_.size(); ++id) {
    std::size_t i = hashes_[id] & mask;
    while (buckets_[i] != 0) i = (i + 1) & mask;
    buckets_[i] = static_cast<std::uint32_t>(id + 1);
  }
}

WordsIndex::WordsIndex(const base::LineViews& lines, std::stop_token stop) {
  nextAnswering_.reserve(lines.size());
  nextLearned_.reserve(lines.size());
  answeringKey_.reserve(lines.size());
  learnedKey_.reserve(lines.size());
  dead_.reserve(lines.size());
  // Most lines have a key of their own: room for one each saves growing the tables.
  keys_.reserve(lines.size());
  firstWords_.reserve(lines.size());
  answering_.reserve(lines.size());
  learned_.reserve(lines.size());
  nextKeyWithWord_.reserve(lines.size());
  inWordList_.reserve(lines.size());
  firstKeyWithWord_.reserve(lines.size());
  // Asked to stop, the builder gives up within a moment.
  constexpr std::size_t kLinesBetweenStopChecks = 4096;
  for (std::size_t slot = 0; slot < lines.size(); ++slot) {
    // When stopped, the constructor returns with only the lines before this slot added.
    if (slot % kLinesBetweenStopChecks == 0 && stop.stop_requested()) return;
    add(static_cast<std::uint32_t>(slot), lines[slot]);
  }
}

std::uint32_t WordsIndex::keyOf(std::string_view key) {
  const std::uint32_t id = keys_.insert(key, hashOf(key));
  // A new key's id equals the number of keys so far, so the per-key vectors grow by one entry in
  // step with the table.
  if (id == answering_.size()) {
    answering_.emplace_back();
    learned_.emplace_back();
    nextKeyWithWord_.push_back(kNone);
    inWordList_.push_back(0);
  }
  return id;
}

void WordsIndex::link(std::vector<Chain>& chains, std::vector<std::uint32_t>& next,
                      std::uint32_t key, std::uint32_t slot) {
  Chain& chain = chains[key];
  // Slots arrive in increasing order, so appending at the tail keeps the head as the earliest slot
  // with the key.
  if (chain.head == kNone)
    chain.head = slot;
  else
    next[chain.tail] = slot;
  chain.tail = slot;
}

void WordsIndex::unlinkHead(std::vector<Chain>& chains, const std::vector<std::uint32_t>& next,
                            std::uint32_t key, std::uint32_t slot) {
  // Only the head is ever looked at, so a dead slot further on is skipped when it comes first.
  Chain& chain = chains[key];
  // A dead slot that is not the head stays linked. Example: chain 3→8→12 with 8 already dead: when
  // 3 dies, the head skips to 12.
  if (chain.head != slot) return;
  std::uint32_t head = next[slot];
  while (head != kNone && dead_[head]) head = next[head];
  chain.head = head;
  if (head == kNone) chain.tail = kNone;
}

void WordsIndex::add(std::uint32_t slot, std::string_view text) {
  // Every slot gets an entry here, even without a key, so the per-slot vectors stay indexed by
  // slot.
  nextAnswering_.push_back(kNone);
  nextLearned_.push_back(kNone);
  answeringKey_.push_back(kNone);
  learnedKey_.push_back(kNone);
  dead_.push_back(0);

  // Learning's key: the text before the first "^" wherever it stands (never empty here).
  const std::size_t caret = text.find('^');
  // With no caret, or with one at the start, the line has no key and joins no chain.
  if (caret == std::string_view::npos || caret == 0) return;
  const std::uint32_t learned = keyOf(text.substr(0, caret));
  learnedKey_[slot] = learned;
  link(learned_, nextLearned_, learned, slot);

  // The main scans' key: the same text, since the line does not begin with "^".
  const KeyLine line(text);
  // Only lines with alternatives in a well-formed layout can answer; every keyed line still counts
  // for learning's lookup.
  if (!line.hasAlternatives() || !line.wellFormed()) return;
  answeringKey_[slot] = learned;
  link(answering_, nextAnswering_, learned, slot);
  const std::string_view key = line.scanKey();
  longestKey_ = std::max(longestKey_, key.size());
  const std::string_view word = firstWord(key);
  // Each key joins its first word's list once, placed at the front.
  if (word.empty() || inWordList_[learned]) return;
  const std::uint32_t wordId = firstWords_.insert(word, hashOf(word));
  if (wordId == firstKeyWithWord_.size()) firstKeyWithWord_.push_back(kNone);
  nextKeyWithWord_[learned] = firstKeyWithWord_[wordId];
  firstKeyWithWord_[wordId] = learned;
  inWordList_[learned] = 1;
  longestWord_ = std::max(longestWord_, word.size());
}

std::size_t WordsIndex::positionOf(std::uint32_t slot) const {
  const auto deadBefore = std::lower_bound(deadSlots_.begin(), deadSlots_.end(), slot);
  return slot - static_cast<std::size_t>(deadBefore - deadSlots_.begin());
}

std::uint32_t WordsIndex::slotOf(std::size_t position) const {
  auto slot = static_cast<std::uint32_t>(position);
  // The inverse: position 5 becomes 5, then 6 past dead 2, then 7 past dead 5.
  for (const std::uint32_t dead : deadSlots_) {
    if (dead > slot) break;
    ++slot;
  }
  return slot;
}

std::optional<std::size_t> WordsIndex::mainScans(const PreparedPhrase& phrase) const {
  const std::string& upper = phrase.upper();
  std::uint32_t best = kNone;
  // An emptied chain's head is kNone, which never beats `best`. The smallest slot wins, so the
  // earliest matching line answers, and phrase.find confirms each hashed piece.
  forEachPiece(upper, longestKey_, [&](std::string_view piece, std::uint64_t hash) {
    const std::uint32_t key = keys_.find(piece, hash);
    if (key == kNone) return;
    const std::uint32_t slot = answering_[key].head;
    if (slot < best && phrase.find(piece)) best = slot;
  });
  if (best != kNone) return positionOf(best);

  // The word scan runs only when no key appeared whole in the phrase.
  forEachPiece(upper, longestWord_, [&](std::string_view piece, std::uint64_t hash) {
    const std::uint32_t word = firstWords_.find(piece, hash);
    if (word == kNone) return;
    for (std::uint32_t key = firstKeyWithWord_[word]; key != kNone; key = nextKeyWithWord_[key]) {
      const std::uint32_t slot = answering_[key].head;
      if (slot < best && keyWordsFound(keys_.text(key), phrase)) best = slot;
    }
  });
  if (best != kNone) return positionOf(best);
  return std::nullopt;
}

std::optional<std::size_t> WordsIndex::firstLineWithKey(std::string_view keyForm) const {
  const std::uint32_t key = keys_.find(keyForm, hashOf(keyForm));
  if (key == kNone || learned_[key].head == kNone) return std::nullopt;
  return positionOf(learned_[key].head);
}

void WordsIndex::moved(std::size_t position, std::string_view text) {
  const std::uint32_t slot = slotOf(position);
  dead_[slot] = 1;
  // Dead slots stay sorted so that positionOf can binary-search them.
  deadSlots_.insert(std::upper_bound(deadSlots_.begin(), deadSlots_.end(), slot), slot);
  if (answeringKey_[slot] != kNone)
    unlinkHead(answering_, nextAnswering_, answeringKey_[slot], slot);
  if (learnedKey_[slot] != kNone) unlinkHead(learned_, nextLearned_, learnedKey_[slot], slot);
  // The line now stands last, so its new text becomes the newest slot.
  appended(text);
}

void WordsIndex::appended(std::string_view text) {
  // The number of slots, counting dead ones, is the next slot.
  add(static_cast<std::uint32_t>(dead_.size()), text);
}

}  // namespace engine
