#pragma once
// A named pipe (FIFO) made at a path for one test, in the place of a file the program reads or
// writes. The program must never wait on it: it opens the pipe without waiting, sees what it is
// and lets it go, all within microseconds. Should it wait all the same, a helper thread lets it
// go after a second (it opens the other end), so the test ends rather than hangs, and tells it:
// waitedOn() is then true. A test is over long before that second when nothing waits.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace testing_support {

class NamedPipe {
 public:
  explicit NamedPipe(std::filesystem::path path) : path_(std::move(path)) {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
    if (::mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
    releaser_ = std::thread([this] { releaseWhileAlive(); });
  }
  /// Removes the pipe, so that a test may put a file in its place again.
  ~NamedPipe() {
    alive_ = false;
    releaser_.join();
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  NamedPipe(const NamedPipe&) = delete;
  NamedPipe& operator=(const NamedPipe&) = delete;

  /// Whether anything waited on the pipe or wrote into it so far.
  bool waitedOn() const { return waitedOn_; }

 private:
  void releaseWhileAlive() {
    using namespace std::chrono_literals;
    const auto made = std::chrono::steady_clock::now();
    while (alive_) {
      std::this_thread::sleep_for(10ms);
      if (std::chrono::steady_clock::now() - made < 1s) continue;
      // A write end opens only while a reader is there: one stuck in open(2) goes on.
      const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (writer >= 0) {
        waitedOn_ = true;
        ::close(writer);
      }
      // A read end always opens and lets a writer stuck in open(2) go on; what it writes shows.
      const int reader = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      if (reader < 0) continue;
      std::this_thread::sleep_for(10ms);
      char drained[4096];
      while (::read(reader, drained, sizeof drained) > 0) waitedOn_ = true;
      ::close(reader);
    }
  }

  std::filesystem::path path_;
  std::atomic<bool> alive_{true};
  std::atomic<bool> waitedOn_{false};
  std::thread releaser_;
};

}  // namespace testing_support
