#include "console/line_source.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <istream>
#include <utility>

namespace console {

namespace {

// The stop signals not set to be ignored by whoever started the program (a shell ignores SIGINT
// for a background job): those stay ignored. A blocked signal is never ignored, so they must be
// left out of the set rather than blocked with the others.
sigset_t stopSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction action {};
    if (::sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) continue;
    sigaddset(&set, signal);
  }
  return set;
}

}  // namespace

std::optional<std::string> StreamLines::nextLine() {
  std::string line;
  if (!std::getline(in_, line)) return std::nullopt;
  return line;
}

StopSignals::StopSignals() : held_(stopSignalSet()) {
  blocked_ = ::sigprocmask(SIG_BLOCK, &held_, nullptr) == 0;
  if (blocked_) descriptor_ = ::signalfd(-1, &held_, SFD_NONBLOCK | SFD_CLOEXEC);
  if (descriptor_ < 0 && blocked_) {
    // Without a descriptor nobody would notice the signals: give them their default action back.
    ::sigprocmask(SIG_UNBLOCK, &held_, nullptr);
    blocked_ = false;
  }
}

StopSignals::~StopSignals() {
  if (descriptor_ >= 0) ::close(descriptor_);
  if (blocked_) ::sigprocmask(SIG_UNBLOCK, &held_, nullptr);
}

int StopSignals::take() {
  if (descriptor_ < 0) return 0;
  signalfd_siginfo info{};
  ssize_t got;
  do {
    got = ::read(descriptor_, &info, sizeof info);
  } while (got < 0 && errno == EINTR);
  return got == static_cast<ssize_t>(sizeof info) ? static_cast<int>(info.ssi_signo) : 0;
}

void StopSignals::endBy(int signal) {
  std::signal(signal, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
  std::raise(signal);
  // Only reached when the signal's default action does not end a program.
  std::_Exit(128 + signal);
}

std::optional<std::string> DescriptorLines::nextLine() {
  // A signal ends the input at once, even with lines already read and waiting in the buffer.
  if (stoppedBy_ == 0) stoppedBy_ = stop_.take();
  if (stoppedBy_ != 0) return std::nullopt;
  for (;;) {
    const auto end = buffer_.find('\n');
    if (end != std::string::npos) {
      std::string line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      return line;
    }
    if (ended_ || !fill()) {
      ended_ = true;
      // A line the user had not finished when a signal came is not said.
      if (stoppedBy_ != 0 || buffer_.empty()) return std::nullopt;
      return std::exchange(buffer_, {});
    }
  }
}

bool DescriptorLines::fill() {
  pollfd watched[2] = {{.fd = input_, .events = POLLIN, .revents = 0},
                       {.fd = stop_.descriptor(), .events = POLLIN, .revents = 0}};
  for (;;) {
    // A negative descriptor (no signal descriptor) is left out by poll itself.
    if (::poll(watched, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if ((watched[1].revents & POLLIN) != 0) {
      if (const int signal = stop_.take(); signal != 0) {
        stoppedBy_ = signal;
        return false;
      }
    }
    if (watched[0].revents == 0) continue;
    char chunk[4096];
    const ssize_t got = ::read(input_, chunk, sizeof chunk);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (got <= 0) return false;
    buffer_.append(chunk, static_cast<std::size_t>(got));
    return true;
  }
}

}  // namespace console
