#pragma once
// Where the key index of Words.Dat is built. At 1,000,000 lines building it takes many times
// as long as reading the file, so the program builds it on a thread of its own while the turns
// go on with the plain scan; a test builds it at once, or holds it back, to know exactly which
// turn gets it. The job only reads what it was given and writes its own result, so whoever
// starts it may read that result once done() says so, or once finish() returned.
#include <atomic>
#include <functional>
#include <stop_token>
#include <thread>

namespace engine {

class IndexBuilder {
 public:
  using Job = std::function<void(std::stop_token)>;
  virtual ~IndexBuilder() = default;
  /// Starts the job. The job started before it has been finished.
  virtual void start(Job job) = 0;
  /// The job started last has ended.
  virtual bool done() const = 0;
  /// Returns once the job started last has ended; with `stop`, the job is asked to stop first
  /// (a job that did not begin yet may then never run).
  virtual void finish(bool stop) = 0;
};

/// Runs the job inside start(): the turn that starts it waits for it.
class InlineIndexBuilder final : public IndexBuilder {
 public:
  void start(Job job) override { job(std::stop_token()); }
  bool done() const override { return true; }
  void finish(bool) override {}
};

/// Runs the job on a thread of its own. It keeps the priority of the turns: a turn that drops
/// a build waits for the job to see the stop, which a job starved by a lower priority on a busy
/// machine would be slow to do.
class ThreadIndexBuilder final : public IndexBuilder {
 public:
  ThreadIndexBuilder() = default;
  ~ThreadIndexBuilder() override { finish(true); }
  ThreadIndexBuilder(const ThreadIndexBuilder&) = delete;
  ThreadIndexBuilder& operator=(const ThreadIndexBuilder&) = delete;

  void start(Job job) override;
  bool done() const override { return done_.load(std::memory_order_acquire); }
  void finish(bool stop) override;

 private:
  std::atomic<bool> done_{true};
  std::jthread thread_;
};

}  // namespace engine
