#include "engine/index_builder.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// The builder's share of a busy core: about a tenth of a turn's.
constexpr int kNiceness = 10;

}  // namespace

void ThreadIndexBuilder::start(Job job) {
  cancel();
  // Threads of cancelled jobs that have ended are joined now, in no time.
  std::erase_if(cancelled_, [](const Run& run) { return run.ended->load(); });
  current_.ended = std::make_shared<std::atomic<bool>>(false);
  current_.thread =
      std::jthread([ended = current_.ended, job = std::move(job)](std::stop_token stop) {
        // Linux gives each thread a priority of its own; failing to lower it is harmless.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), kNiceness);
        job(stop);
        // Release: whoever sees the flag set sees everything the job wrote.
        ended->store(true, std::memory_order_release);
      });
}

bool ThreadIndexBuilder::done() const {
  return !current_.ended || current_.ended->load(std::memory_order_acquire);
}

void ThreadIndexBuilder::wait() {
  if (current_.thread.joinable()) current_.thread.join();
}

void ThreadIndexBuilder::cancel() {
  if (!current_.thread.joinable()) return;
  current_.thread.request_stop();
  cancelled_.push_back(std::move(current_));
  current_ = {};
}

}  // namespace engine
