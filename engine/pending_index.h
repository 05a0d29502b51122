#pragma once
// The key index of one version of Words.Dat while it is being built beside the turns. The turns
// go on without it, scanning every line as usual, and learning may change the lines meanwhile:
// each change is noted here and applied to the index, and to the lines it was built over, when
// the finished index is taken, so what is handed over indexes the lines as they are then.
//
// What the job reads must stay as it is while it runs: the bytes of the version read and the
// lines learning made are never changed in place, and the job keeps them alive itself (the
// source's owners), so a build that is stopped needs no waiting for. A version that is no
// longer current is stopped, never handed over.
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/text_buffer.h"
#include "engine/index_builder.h"
#include "engine/words_index.h"

namespace engine {

class PendingIndex {
 public:
  /// The lines to index: those already made, or the bytes of the file with the changes learning
  /// made before the lines were made (a line of the bytes taken out, lines added at the end).
  struct Source {
    std::optional<base::LineViews> lines;
    std::string_view bytes;
    std::optional<std::size_t> removed;
    std::vector<std::string_view> appended;
    // What the views above point into, kept alive by the job.
    std::vector<std::shared_ptr<const void>> owners;
  };
  /// A finished index and the lines it indexes.
  struct Built {
    std::unique_ptr<WordsIndex> index;
    base::LineViews lines;
  };

  explicit PendingIndex(std::unique_ptr<IndexBuilder> builder) : builder_(std::move(builder)) {}
  ~PendingIndex() { stop(); }
  PendingIndex(const PendingIndex&) = delete;
  PendingIndex& operator=(const PendingIndex&) = delete;

  /// Builds with `builder` from now on (a build under way is stopped).
  void setBuilder(std::unique_ptr<IndexBuilder> builder);
  /// A build was started and not yet taken or stopped.
  bool running() const { return result_ != nullptr; }
  /// Starts building an index of `source`; a build under way is stopped first.
  void start(Source source);
  /// Learning moved the line at `position` to the end, now `text`.
  void moved(std::size_t position, std::string_view text);
  /// Learning added `text` at the end.
  void appended(std::string_view text);
  /// The index with every noted change applied, once the build has ended; null while it runs
  /// or when none was started.
  std::unique_ptr<Built> takeIfDone();
  /// Returns once the build under way has ended, so that takeIfDone() hands it over.
  void wait();
  /// Stops the build under way, without waiting for it, and forgets it and its changes.
  void stop();

 private:
  struct Change {
    std::optional<std::size_t> movedFrom;
    std::string_view text;
  };
  /// Null when stopped.
  static std::unique_ptr<Built> build(const Source& source, std::stop_token stop);

  std::unique_ptr<IndexBuilder> builder_;
  std::vector<Change> changes_;
  // Where the job started last writes, read once it has ended; null when no build runs.
  std::shared_ptr<std::unique_ptr<Built>> result_;
};

}  // namespace engine
