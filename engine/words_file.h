#pragma once
// Words.Dat for one turn. The file is locked for the whole reply selection and learning, read
// once and written at most once: every scan of the turn sees the same lines (no other copy of
// the program can write the file meanwhile), and learning's changes reach the disk in one atomic
// rewrite.
//
// The lines of the last turn stay in a WordsCache, and a turn takes them again instead of
// reading when the file is still the very one they came from: under the lock, the file's
// identity (device, inode, size, modification and change times in nanoseconds) must equal the
// one recorded when it was read or written. Another copy's atomic rewrite makes a new inode and
// an edit in place a new size or time. A version read while its time lay within a moment of the
// reading is not trusted (a second edit in place in the same tick of the file system's clock
// would keep the time), so it is read again next turn; a version this process wrote itself is a
// fresh inode, trusted at once (unless a line it wrote holds a NUL, CR or LF byte: read again,
// the text would end or the line break there). The first turn that finds the file unchanged starts
// building a WordsIndex, which finds the answering line without visiting every line; by default it
// is built on a thread of its own (index_builder.h) and a later turn takes it once it is ready,
// the turns before scanning every line as usual.
#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/list_file.h"
#include "base/text_buffer.h"
#include "engine/fragment_search.h"
#include "engine/index_builder.h"
#include "engine/pending_index.h"
#include "engine/words_index.h"

namespace engine {

/// Words.Dat as this process last saw it, carried from one turn to the next.
class WordsCache {
 public:
  /// A disabled cache makes every turn read the file afresh and scan every line. A file read
  /// while its times lay less than `settleTime` before the reading is read again next turn. The
  /// index is built by `builder`.
  explicit WordsCache(
      bool enabled = true, std::chrono::nanoseconds settleTime = std::chrono::milliseconds(100),
      std::unique_ptr<IndexBuilder> builder = std::make_unique<ThreadIndexBuilder>())
      : enabled_(enabled), settleTime_(settleTime), pending_(std::move(builder)) {}
  /// Stops an index being built and waits for its thread to end.
  ~WordsCache() = default;
  WordsCache(const WordsCache&) = delete;
  WordsCache& operator=(const WordsCache&) = delete;

  void setEnabled(bool enabled);
  bool enabled() const { return enabled_; }
  /// Versions read from now on are trusted once their times lie `settleTime` before the reading.
  void setSettleTime(std::chrono::nanoseconds settleTime) { settleTime_ = settleTime; }
  /// Builds the index with `builder` from now on; an index being built is dropped.
  void setIndexBuilder(std::unique_ptr<IndexBuilder> builder) {
    pending_.setBuilder(std::move(builder));
  }
  /// How many times a turn read the file (the others took the kept lines).
  std::size_t reads() const { return reads_; }
  /// The kept lines have their index.
  bool indexed() const { return index_ != nullptr; }
  /// An index of the kept lines is being built and was not yet taken by a turn.
  bool indexing() const { return pending_.running(); }
  /// Returns once the index being built is ready, so that the next turn on an unchanged file
  /// takes it (for tests and benchmarks; the program never waits for it).
  void waitForIndex() { pending_.wait(); }

  /// Reads the file for the turns to come as a turn does (under its lock, or not at all while
  /// the kept lines are still the file's), and gives its number of lines: a start-up that counts
  /// them spares the first turn a second read. Throws cannotOpenFile("Data base\AI\Words.Dat").
  std::size_t preload();

 private:
  friend class WordsFile;
  void forget();

  bool enabled_;
  std::chrono::nanoseconds settleTime_;
  bool trusted_ = false;
  std::size_t reads_ = 0;  // the lines are the file of `identity_`
  base::FileIdentity identity_;
  // The version of `identity_` holds no NUL byte, so rewriting it needs no second read.
  bool nulFree_ = false;
  // Shared with an index being built, which reads them (never changed in place, only let go).
  std::shared_ptr<base::TextBuffer> buffer_ = std::make_shared<base::TextBuffer>();
  // Lines learning made, which the views below may point into.
  std::shared_ptr<std::deque<std::string>> made_ = std::make_shared<std::deque<std::string>>();
  base::LineViews lines_;
  bool split_ = false;  // lines_ holds the lines of buffer_
  std::unique_ptr<WordsIndex> index_;
  // Before the lines are made, what a full pass over the bytes told: the number of lines, and
  // whether every line ends with CR LF and nothing follows the last one.
  std::optional<std::size_t> textLines_;
  bool textCanonical_ = false;
  // Learning's changes before the lines are made: a line of the bytes taken out, lines added at
  // the end. lines() applies them.
  std::optional<std::pair<std::size_t, std::string_view>> removed_;
  std::vector<std::string_view> appended_;
  // The index being built.
  PendingIndex pending_;
};

class WordsFile {
 public:
  /// Takes the lock and reads the file, or takes the cache's lines when the file is unchanged;
  /// throws cannotOpenFile("Data base\AI\Words.Dat").
  explicit WordsFile(WordsCache& cache);
  /// A disabled cache lets the file's bytes go with the turn.
  ~WordsFile();
  WordsFile(const WordsFile&) = delete;
  WordsFile& operator=(const WordsFile&) = delete;

  /// The lines; the bytes are split into them on the first call of a turn that reads.
  const base::LineViews& lines();
  /// lines().size(), without making the lines when a pass over the bytes counted them.
  std::size_t lineCount();
  /// Line i: the same as lines()[i], without splitting the bytes for the line mainScans found.
  std::string_view line(std::size_t i);

  /// The two main scans (mainScans in reply_selection.h): by the index when there is one,
  /// straight over the bytes when the lines were not made yet.
  std::optional<std::size_t> mainScans(const PreparedPhrase& phrase);
  /// Learning's lookup in one pass: whether a line's text before its first "^" is `key`, and the
  /// first line where it is `previousKey` (when one is given).
  struct KeyLookup {
    bool keyKnown = false;
    std::optional<std::size_t> previousLine;
  };
  KeyLookup findKeys(std::string_view key, std::optional<std::string_view> previousKey);

  /// Adds a line at the end.
  void append(std::string line);
  /// Moves the line at `index` to the end with `suffix` added to it.
  void moveToEnd(std::size_t index, std::string_view suffix);
  /// Writes the lines back when they were changed; throws cannotCreateFile, leaving the file as
  /// it was.
  void commit();

 private:
  /// Keeps a line learning made; the file's lines are no longer those read.
  std::string_view make(std::string line);
  /// Learning changed the lines before they were made.
  bool unsplitEdits() const;
  /// The version of the file the lines came from, when it is known to hold no NUL byte.
  const base::FileIdentity* nulFreeVersion() const;
  /// Starts building the index of the kept lines, from the lines or from the bytes.
  void startIndex();
  /// Takes the index once it is built, with the lines it indexes when they were not made yet.
  void takeIndexWhenBuilt();
  /// Counts the lines in one pass over the bytes, and tells whether a rewrite can take them.
  void measureText();
  /// Learning moved the line at `index` to the end (`text`), or, without one, added `text`.
  void noteChange(std::optional<std::size_t> index, std::string_view text);

  base::FileLock lock_;
  WordsCache& cache_;
  bool changed_ = false;
  // No line was given a NUL, CR or LF byte, which would read back otherwise than written.
  bool readsBackAsWritten_ = true;
  std::optional<std::pair<std::size_t, std::string_view>> found_;     // mainScans' line
  std::optional<std::pair<std::size_t, std::string_view>> previous_;  // findKeys' line
};

}  // namespace engine
