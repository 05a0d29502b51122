#pragma once
// An index over the keys of Words.Dat lines kept in memory, so that a turn on an unchanged file
// finds its line without visiting every line. It answers exactly as the plain scans do:
//   - the main scans: every key the phrase could hold whole is a piece of the upper-cased
//     phrase, and every key whose words are found has its first word as such a piece; so the
//     pieces of the phrase are looked up (keys and first words), each candidate key is checked
//     with the same search the plain scan uses, and the earliest answering line wins;
//   - learning's lookup: the first line whose text before its first "^" is a given key form.
// Lines are numbered by slots in file order. A line that learning moves to the end gets a new
// slot and its old one is marked dead, so the slots stay in file order; a line's position in
// the file is its slot less the dead slots before it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string_view>
#include <vector>

#include "base/text_buffer.h"
#include "engine/fragment_search.h"

namespace engine {

class WordsIndex {
 public:
  /// Indexes the lines; the texts must outlive the index (it keeps views of the keys). When
  /// `stop` is requested meanwhile, the index is left with only some of the lines and must be
  /// dropped.
  explicit WordsIndex(const base::LineViews& lines, std::stop_token stop = {});

  /// The line the two main scans over the indexed lines would answer with.
  std::optional<std::size_t> mainScans(const PreparedPhrase& phrase) const;
  /// The first line whose text before its first "^" equals the key form, which must not be
  /// empty.
  std::optional<std::size_t> firstLineWithKey(std::string_view keyForm) const;

  /// The line at `position` left its place; `text` (which must outlive the index) was added at
  /// the end of the file.
  void moved(std::size_t position, std::string_view text);
  /// `text` (which must outlive the index) was added at the end of the file.
  void appended(std::string_view text);

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  // Strings to dense numbers, by open addressing on a 64-bit hash.
  class StringTable {
   public:
    std::uint32_t find(std::string_view text, std::uint64_t hash) const;
    std::uint32_t insert(std::string_view text, std::uint64_t hash);
    /// Room for `count` strings without growing.
    void reserve(std::size_t count);
    std::size_t size() const { return texts_.size(); }
    std::string_view text(std::uint32_t id) const { return texts_[id]; }

   private:
    void grow(std::size_t buckets);
    std::vector<std::string_view> texts_;
    std::vector<std::uint64_t> hashes_;
    std::vector<std::uint32_t> buckets_;  // id + 1; 0 is an empty bucket
  };

  // One chain of slots per key, in ascending order; the head is always a live slot.
  struct Chain {
    std::uint32_t head = kNone;
    std::uint32_t tail = kNone;
  };

  void add(std::uint32_t slot, std::string_view text);
  void link(std::vector<Chain>& chains, std::vector<std::uint32_t>& next, std::uint32_t key,
            std::uint32_t slot);
  void unlinkHead(std::vector<Chain>& chains, const std::vector<std::uint32_t>& next,
                  std::uint32_t key, std::uint32_t slot);
  std::uint32_t keyOf(std::string_view key);
  std::size_t positionOf(std::uint32_t slot) const;
  std::uint32_t slotOf(std::size_t position) const;

  StringTable keys_;
  StringTable firstWords_;
  std::vector<Chain> answering_;  // per key: lines that can answer with it as scan key
  std::vector<Chain> learned_;    // per key: lines whose text before "^" is the key
  std::vector<std::uint32_t> nextKeyWithWord_;   // per key: the next key of the same first word
  std::vector<std::uint8_t> inWordList_;         // per key
  std::vector<std::uint32_t> firstKeyWithWord_;  // per first word
  std::vector<std::uint32_t> nextAnswering_;     // per slot
  std::vector<std::uint32_t> nextLearned_;       // per slot
  std::vector<std::uint32_t> answeringKey_;      // per slot: its key, kNone if it cannot answer
  std::vector<std::uint32_t> learnedKey_;        // per slot: its key, kNone without one
  std::vector<std::uint8_t> dead_;               // per slot
  std::vector<std::uint32_t> deadSlots_;         // ascending
  std::size_t longestKey_ = 0;
  std::size_t longestWord_ = 0;
};

}  // namespace engine
