#include "engine/words_file.h"

#include <time.h>

#include <cstring>

#include "base/line_scan.h"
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

std::size_t WordsCache::preload() {
  WordsFile words(*this);
  return words.lineCount();
}

void WordsCache::forget() {
  pending_.stop();
  trusted_ = false;
  identity_ = {};
  nulFree_ = false;
  index_.reset();
  lines_.clear();
  split_ = false;
  textLines_.reset();
  textCanonical_ = false;
  removed_.reset();
  appended_.clear();
  // An index being built may still read the old ones: it keeps them alive until it has stopped.
  made_ = std::make_shared<std::deque<std::string>>();
  buffer_ = std::make_shared<base::TextBuffer>();
}

WordsFile::WordsFile(WordsCache& cache) : lock_(files::kWords), cache_(cache) {
  if (cache_.enabled_ && cache_.trusted_ && base::fileIdentity(files::kWords) == cache_.identity_) {
    // Unchanged since the last turn: from now on the index is worth building.
    if (!cache_.index_ && !cache_.pending_.running()) startIndex();
    takeIndexWhenBuilt();
    return;
  }
  const std::int64_t takenNs = nowNs();
  base::TextBuffer buffer = base::readTextFile(files::kWords);
  ++cache_.reads_;
  cache_.forget();
  cache_.identity_ = buffer.identity();
  cache_.nulFree_ = std::memchr(buffer.bytes().data(), '\0', buffer.bytes().size()) == nullptr;
  cache_.buffer_ = std::make_shared<base::TextBuffer>(std::move(buffer));
  cache_.trusted_ =
      cache_.enabled_ && settled(cache_.identity_, takenNs, cache_.settleTime_.count());
}

WordsFile::~WordsFile() {
  if (!cache_.enabled_) cache_.forget();
}

const base::LineViews& WordsFile::lines() {
  if (!cache_.split_) {
    cache_.lines_ = cache_.buffer_->takeLines();
    if (cache_.removed_)
      cache_.lines_.erase(cache_.lines_.begin() +
                          static_cast<std::ptrdiff_t>(cache_.removed_->first));
    cache_.lines_.insert(cache_.lines_.end(), cache_.appended_.begin(), cache_.appended_.end());
    cache_.removed_.reset();
    cache_.appended_.clear();
    cache_.split_ = true;
  }
  return cache_.lines_;
}

void WordsFile::startIndex() {
  PendingIndex::Source source;
  if (cache_.split_) {
    source.lines = cache_.lines_;
  } else {
    // The builder splits the bytes itself, so this turn does not.
    source.bytes = cache_.buffer_->bytes();
    if (cache_.removed_) source.removed = cache_.removed_->first;
    source.appended = cache_.appended_;
  }
  source.owners = {cache_.buffer_, cache_.made_};
  cache_.pending_.start(std::move(source));
}

void WordsFile::takeIndexWhenBuilt() {
  const std::unique_ptr<PendingIndex::Built> built = cache_.pending_.takeIfDone();
  if (!built) return;
  if (!cache_.split_) {
    // The builder's lines are the bytes' lines with every change of learning applied.
    cache_.lines_ = std::move(built->lines);
    cache_.removed_.reset();
    cache_.appended_.clear();
    cache_.split_ = true;
  }
  cache_.index_ = std::move(built->index);
}

void WordsFile::noteChange(std::optional<std::size_t> index, std::string_view text) {
  if (cache_.index_) {
    if (index)
      cache_.index_->moved(*index, text);
    else
      cache_.index_->appended(text);
  } else if (index) {
    cache_.pending_.moved(*index, text);
  } else {
    cache_.pending_.appended(text);
  }
}

bool WordsFile::unsplitEdits() const {
  return !cache_.split_ && (cache_.removed_ || !cache_.appended_.empty());
}

std::size_t WordsFile::lineCount() {
  if (cache_.split_) return lines().size();
  // Changes before the lines are made come only after a pass that counted them.
  if (!cache_.textLines_) measureText();
  return *cache_.textLines_ - (cache_.removed_ ? 1 : 0) + cache_.appended_.size();
}

void WordsFile::measureText() {
  std::size_t count = 0;
  bool allCrLf = true;
  const std::string_view bytes = cache_.buffer_->bytes();
  const std::size_t textSize = base::forEachLine(bytes, [&](std::string_view, base::LineEnd end) {
    ++count;
    allCrLf = allCrLf && end == base::LineEnd::CrLf;
    return true;
  });
  cache_.textLines_ = count;
  cache_.textCanonical_ = allCrLf && textSize == bytes.size();
}

std::string_view WordsFile::line(std::size_t i) {
  if (!cache_.split_ && !unsplitEdits() && found_ && found_->first == i) return found_->second;
  return lines()[i];
}

std::optional<std::size_t> WordsFile::mainScans(const PreparedPhrase& phrase) {
  if (cache_.index_) return cache_.index_->mainScans(phrase);
  if (cache_.split_ || unsplitEdits()) return engine::mainScans(lines(), phrase);
  const auto hit = mainScansOverText(cache_.buffer_->bytes(), phrase);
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
  if (!cache_.split_ && !unsplitEdits()) {
    // Straight over the bytes, which also tells how many lines there are and whether a rewrite
    // can take them as they are.
    std::size_t i = 0;
    bool allCrLf = true;
    const std::string_view bytes = cache_.buffer_->bytes();
    const std::size_t textSize =
        base::forEachLine(bytes, [&](std::string_view line, base::LineEnd end) {
          if (learnedKeyEquals(line, key)) {
            found.keyKnown = true;
            return false;
          }
          if (previousKey && !found.previousLine && learnedKeyEquals(line, *previousKey)) {
            found.previousLine = i;
            previous_.emplace(i, line);
          }
          allCrLf = allCrLf && end == base::LineEnd::CrLf;
          ++i;
          return true;
        });
    if (!found.keyKnown) {
      cache_.textLines_ = i;
      cache_.textCanonical_ = allCrLf && textSize == bytes.size();
    }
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

std::string_view WordsFile::make(std::string line) {
  // Until the lines are written, they are not the file's.
  changed_ = true;
  cache_.trusted_ = false;
  const std::string_view text = cache_.made_->emplace_back(std::move(line));
  // A NUL byte would end the text when the file is read again, a CR or LF would break the line.
  readsBackAsWritten_ = readsBackAsWritten_ &&
                        text.find_first_of(std::string_view("\0\r\n", 3)) == std::string_view::npos;
  return text;
}

void WordsFile::append(std::string line) {
  if (!cache_.split_ && cache_.textLines_) {
    cache_.appended_.push_back(make(std::move(line)));
    noteChange(std::nullopt, cache_.appended_.back());
    return;
  }
  lines();
  const std::string_view text = make(std::move(line));
  cache_.lines_.push_back(text);
  noteChange(std::nullopt, text);
}

void WordsFile::moveToEnd(std::size_t index, std::string_view suffix) {
  if (!cache_.split_ && cache_.textLines_ && !cache_.removed_) {
    // A line of the bytes that the lookup saw, or one added this turn.
    if (index < *cache_.textLines_ && previous_ && previous_->first == index) {
      cache_.removed_ = previous_;
      cache_.appended_.push_back(make(std::string(previous_->second) + std::string(suffix)));
      noteChange(index, cache_.appended_.back());
      return;
    }
    if (index >= *cache_.textLines_) {
      const auto added =
          cache_.appended_.begin() + static_cast<std::ptrdiff_t>(index - *cache_.textLines_);
      const std::string_view text = make(std::string(*added) + std::string(suffix));
      cache_.appended_.erase(added);
      cache_.appended_.push_back(text);
      noteChange(index, text);
      return;
    }
  }
  lines();
  const std::string_view text = make(std::string(cache_.lines_[index]) + std::string(suffix));
  cache_.lines_.erase(cache_.lines_.begin() + static_cast<std::ptrdiff_t>(index));
  cache_.lines_.push_back(text);
  noteChange(index, text);
}

const base::FileIdentity* WordsFile::nulFreeVersion() const {
  return cache_.nulFree_ ? &cache_.identity_ : nullptr;
}

void WordsFile::commit() {
  if (!changed_) return;
  if (!cache_.split_ && cache_.textCanonical_) {
    // The bytes as read, without the line taken out, then the lines added: a few pieces.
    const std::string_view bytes = cache_.buffer_->bytes();
    std::vector<std::string_view> pieces;
    if (cache_.removed_) {
      const std::string_view removed = cache_.removed_->second;
      const auto start = static_cast<std::size_t>(removed.data() - bytes.data());
      pieces.push_back(bytes.substr(0, start));
      pieces.push_back(bytes.substr(start + removed.size() + 2));
    } else {
      pieces.push_back(bytes);
    }
    for (const std::string_view line : cache_.appended_) {
      pieces.push_back(line);
      pieces.push_back("\r\n");
    }
    base::writeListPieces(files::kWords, pieces, nulFreeVersion());
  } else {
    base::writeLineViews(files::kWords, lines(), cache_.buffer_->bytes(), nulFreeVersion());
  }
  changed_ = false;
  if (!cache_.enabled_) return;
  // Still under the lock: the file now holds exactly these lines, in a new inode that other
  // copies of the program only ever replace, never edit.
  cache_.identity_ = base::fileIdentity(files::kWords);
  cache_.nulFree_ = readsBackAsWritten_;
  cache_.trusted_ = cache_.identity_.size >= 0 && readsBackAsWritten_;
}

}  // namespace engine
