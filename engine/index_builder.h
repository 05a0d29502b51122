#pragma once
// Where the key index of Words.Dat is built. At 1,000,000 lines building it takes many times
// as long as reading the file, so the program builds it on a thread of its own while the turns
// go on with the plain scan; a test builds it at once, or holds it back, to know exactly which
// turn gets it. A job owns what it reads and the place it writes its result to, so a job that
// was asked to stop may go on for a moment without anyone waiting for it.
#include <atomic>
#include <functional>
#include <memory>
#include <stop_token>
#include <thread>
#include <vector>

namespace engine {

class IndexBuilder {
 public:
  using Job = std::function<void(std::stop_token)>;
  virtual ~IndexBuilder() = default;
  /// Starts the job. The job started before it was waited for or cancelled.
  virtual void start(Job job) = 0;
  /// The job started last has ended: whatever it wrote may be read.
  virtual bool done() const = 0;
  /// Returns once the job started last has ended.
  virtual void wait() = 0;
  /// Asks the job started last to stop, without waiting for it (a job that did not begin yet
  /// may never run). Nobody reads its result afterwards.
  virtual void cancel() = 0;
};

/// Runs the job inside start(): the turn that starts it waits for it.
class InlineIndexBuilder final : public IndexBuilder {
 public:
  void start(Job job) override { job(std::stop_token()); }
  bool done() const override { return true; }
  void wait() override {}
  void cancel() override {}
};

/// Runs each job on a thread of its own, at a lower priority than the turns: where every core is
/// busy, the turns come first. A cancelled job's thread is joined once it has ended, at the
/// next start, or when the builder goes, which asks every thread to stop and joins it.
class ThreadIndexBuilder final : public IndexBuilder {
 public:
  ThreadIndexBuilder() = default;
  ~ThreadIndexBuilder() override = default;
  ThreadIndexBuilder(const ThreadIndexBuilder&) = delete;
  ThreadIndexBuilder& operator=(const ThreadIndexBuilder&) = delete;

  void start(Job job) override;
  bool done() const override;
  void wait() override;
  void cancel() override;

 private:
  struct Run {
    std::shared_ptr<std::atomic<bool>> ended;
    std::jthread thread;  // last: going first, it stops and joins before `ended` goes
  };
  std::vector<Run> cancelled_;
  Run current_;
};

}  // namespace engine
