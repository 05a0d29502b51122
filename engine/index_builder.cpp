#include "engine/index_builder.h"

#include <utility>

namespace engine {

void ThreadIndexBuilder::start(Job job) {
  finish(true);
  done_.store(false, std::memory_order_relaxed);
  thread_ = std::jthread([this, job = std::move(job)](std::stop_token stop) {
    job(stop);
    // Release: whoever sees the flag set sees everything the job wrote.
    done_.store(true, std::memory_order_release);
  });
}

void ThreadIndexBuilder::finish(bool stop) {
  if (!thread_.joinable()) return;
  if (stop) thread_.request_stop();
  thread_.join();
}

}  // namespace engine
