/*
 * Runs handlers and turns any std::exception they throw into an error box, with a full stop added
 * where the message needs one. Timer jobs are keyed by a pointer, and the last failure of each is
 * kept so a repeat with no success between raises no box.
 */
#include "toolkit/error_dispatch.h"

#include <exception>

namespace toolkit {

std::string ErrorDispatch::boxText(std::string message) {
  // The cast makes bytes above 127, such as cp1251 letters, count as above '.' even where char is
  // signed.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
  return message;
}

bool ErrorDispatch::runCatching(const std::function<void()>& handler, std::string& message) {
  try {
    handler();
    return true;
  } catch (const std::exception& failure) {
    message = failure.what();
    return false;
  }
}

void ErrorDispatch::show(const std::string& message) {
  if (beforeShowing_) beforeShowing_();
  box_.showError(title_, boxText(message));
}

void ErrorDispatch::runEvent(const std::function<void()>& handler) {
  std::string message;
  if (!runCatching(handler, message)) show(message);
}

void ErrorDispatch::runTimerJob(const void* job, const std::function<void()>& handler) {
  std::string message;
  if (runCatching(handler, message)) {
    lastTimerFailure_.erase(job);
    return;
  }
  // try_emplace stores the first failure. An existing entry with the same message ends here
  // silently; a different one is replaced and shown.
  auto [previous, first] = lastTimerFailure_.try_emplace(job, message);
  if (!first && previous->second == message) return;
  previous->second = message;
  show(message);
}

}  // namespace toolkit
