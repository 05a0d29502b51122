#include "engine/words_file.h"

#include <time.h>

#include "engine/key_line.h"
#include "engine/knowledge_files.h"
#include "engine/reply_selection.h"

namespace engine {

namespace {

std::int64_t nowNs() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// A version whose times lie clearly before `takenNs` cannot be edited again without the times
// moving on: file systems stamp times from a clock that advances in ticks of a few
// milliseconds, so `settleNs` is well above one tick.
bool settled(const base::FileIdentity& identity, std::int64_t takenNs, std::int64_t settleNs) {
  return identity.size >= 0 && identity.modifiedNs + settleNs < takenNs &&
         identity.changedNs + settleNs < takenNs;
}

}  // namespace

void WordsCache::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) forget();
}

void WordsCache::forget() {
  trusted_ = false;
  identity_ = {};
  index_.reset();
  lines_.clear();
  split_ = false;
  made_.clear();
  buffer_ = {};
}

WordsFile::WordsFile(WordsCache& cache) : lock_(files::kWords), cache_(cache) {
  if (cache_.enabled_ && cache_.trusted_ && base::fileIdentity(files::kWords) == cache_.identity_) {
    // Unchanged since the last turn: the second turn on it builds the index.
    if (!cache_.index_) cache_.index_ = std::make_unique<WordsIndex>(lines());
    return;
  }
  const std::int64_t takenNs = nowNs();
  base::TextBuffer buffer = base::readTextFile(files::kWords);
  ++cache_.reads_;
  cache_.forget();
  cache_.identity_ = buffer.identity();
  cache_.buffer_ = std::move(buffer);
  cache_.trusted_ =
      cache_.enabled_ && settled(cache_.identity_, takenNs, cache_.settleTime_.count());
}

const base::LineViews& WordsFile::lines() {
  if (!cache_.split_) {
    cache_.lines_ = cache_.buffer_.takeLines();
    cache_.split_ = true;
  }
  return cache_.lines_;
}

std::string_view WordsFile::line(std::size_t i) {
  if (!cache_.split_ && found_ && found_->first == i) return found_->second;
  return lines()[i];
}

std::optional<std::size_t> WordsFile::mainScans(const PreparedPhrase& phrase) {
  if (cache_.index_) return cache_.index_->mainScans(phrase);
  if (cache_.split_) return engine::mainScans(cache_.lines_, phrase);
  const auto hit = mainScansOverText(cache_.buffer_.bytes(), phrase);
  if (!hit) return std::nullopt;
  found_.emplace(hit->index, hit->line);
  return hit->index;
}

WordsFile::KeyLookup WordsFile::findKeys(std::string_view key,
                                         std::optional<std::string_view> previousKey) {
  KeyLookup found;
  if (cache_.index_ && !key.empty() && (!previousKey || !previousKey->empty())) {
    found.keyKnown = cache_.index_->firstLineWithKey(key).has_value();
    if (previousKey) found.previousLine = cache_.index_->firstLineWithKey(*previousKey);
    return found;
  }
  const base::LineViews& lines = this->lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (learnedKeyEquals(lines[i], key)) {
      found.keyKnown = true;
      return found;
    }
    if (previousKey && !found.previousLine && learnedKeyEquals(lines[i], *previousKey))
      found.previousLine = i;
  }
  return found;
}

void WordsFile::append(std::string line) {
  // Until the lines are written, they are not the file's.
  lines();
  changed_ = true;
  cache_.trusted_ = false;
  const std::string_view text = cache_.made_.emplace_back(std::move(line));
  readsBackAsWritten_ = readsBackAsWritten_ && text.find('\0') == std::string_view::npos;
  cache_.lines_.push_back(text);
  if (cache_.index_) cache_.index_->appended(text);
}

void WordsFile::moveToEnd(std::size_t index, std::string_view suffix) {
  lines();
  changed_ = true;
  cache_.trusted_ = false;
  std::string moved(cache_.lines_[index]);
  moved += suffix;
  const std::string_view text = cache_.made_.emplace_back(std::move(moved));
  readsBackAsWritten_ = readsBackAsWritten_ && text.find('\0') == std::string_view::npos;
  cache_.lines_.erase(cache_.lines_.begin() + static_cast<std::ptrdiff_t>(index));
  cache_.lines_.push_back(text);
  if (cache_.index_) cache_.index_->moved(index, text);
}

void WordsFile::commit() {
  if (!changed_) return;
  base::writeLineViews(files::kWords, lines(), cache_.buffer_.bytes());
  changed_ = false;
  if (!cache_.enabled_) return;
  // Still under the lock: the file now holds exactly these lines, in a new inode that other
  // copies of the program only ever replace, never edit.
  cache_.identity_ = base::fileIdentity(files::kWords);
  cache_.trusted_ = cache_.identity_.size >= 0 && readsBackAsWritten_;
}

}  // namespace engine
