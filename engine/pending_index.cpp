/*
 * Builds a key index of one version of Words.Dat on a job handed to an IndexBuilder while learning
 * keeps changing the lines. Changes noted during the build are replayed onto the finished index
 * and its lines when takeIfDone hands them over. The job shares only its result slot with this
 * object, and stop and takeIfDone both drop that slot.
 */
#include "engine/pending_index.h"

#include <utility>

#include "base/line_scan.h"

namespace engine {

namespace {

// How many lines the job handles between two looks at whether it should stop: a stopped job
// should give its core back within a small fraction of a millisecond.
constexpr std::size_t kLinesBetweenStopChecks = 4096;

}  // namespace

void PendingIndex::setBuilder(std::unique_ptr<IndexBuilder> builder) {
  stop();
  builder_ = std::move(builder);
}

void PendingIndex::start(Source source) {
  stop();
  // Each build gets a fresh slot, and the job holds its own reference to it, so a build stopped
  // later writes only into a slot this object has already let go.
  result_ = std::make_shared<std::unique_ptr<Built>>();
  builder_->start([source = std::move(source), result = result_](std::stop_token stop) {
    *result = build(source, stop);
  });
}

std::unique_ptr<PendingIndex::Built> PendingIndex::build(const Source& source,
                                                         std::stop_token stop) {
  auto built = std::make_unique<Built>();
  if (source.lines) {
    built->lines = *source.lines;
  } else {
    // The lines as the file's reader makes them, then learning's changes to them.
    base::forEachLine(source.bytes, [&](std::string_view line, base::LineEnd) {
      built->lines.push_back(line);
      return built->lines.size() % kLinesBetweenStopChecks != 0 || !stop.stop_requested();
    });
    if (stop.stop_requested()) return nullptr;
    if (source.removed)
      built->lines.erase(built->lines.begin() + static_cast<std::ptrdiff_t>(*source.removed));
    built->lines.insert(built->lines.end(), source.appended.begin(), source.appended.end());
  }
  built->index = std::make_unique<WordsIndex>(built->lines, stop);
  if (stop.stop_requested()) return nullptr;
  return built;
}

void PendingIndex::moved(std::size_t position, std::string_view text) {
  if (running()) changes_.push_back({position, text});
}

void PendingIndex::appended(std::string_view text) {
  if (running()) changes_.push_back({std::nullopt, text});
}

std::unique_ptr<PendingIndex::Built> PendingIndex::takeIfDone() {
  if (!running() || !builder_->done()) return nullptr;
  builder_->wait();
  std::unique_ptr<Built> built = std::move(*result_);
  result_.reset();
  if (built) {
    // Changes are replayed in the order learning made them. A move erases the line at its old
    // position and adds the new text at the end, so lines a, b, c with a move of 0 become b, c and
    // the new text.
    for (const Change& change : changes_) {
      if (change.movedFrom) {
        built->lines.erase(built->lines.begin() + static_cast<std::ptrdiff_t>(*change.movedFrom));
        built->index->moved(*change.movedFrom, change.text);
      } else {
        built->index->appended(change.text);
      }
      built->lines.push_back(change.text);
    }
  }
  changes_.clear();
  return built;
}

void PendingIndex::wait() {
  if (running()) builder_->wait();
}

void PendingIndex::stop() {
  if (running()) builder_->cancel();
  result_.reset();
  changes_.clear();
}

}  // namespace engine
