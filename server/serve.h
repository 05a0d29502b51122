#pragma once
// `boltomir --serve [ADDRESS:]PORT`: the conversation server as a program, on the current working
// folder. Needs no display. Prints the page's address on start; ends on SIGTERM or SIGINT after
// appending every open conversation's log to Log.dat.
#include <optional>
#include <string>

#include "server/conversation_server.h"

namespace server {

struct ServeOptions {
  std::string address = "127.0.0.1";
  unsigned port = 0;
  Rules rules;
  int clockSpeed = 1;  // the conversations' timers this many times faster (tests)
};

/// Reads "[ADDRESS:]PORT" ("8080", "0.0.0.0:8080", "[::1]:8080") into `options`. Returns the
/// reason when it is not such a value.
std::optional<std::string> parseListenAddress(const std::string& value, ServeOptions& options);

/// Runs the server until SIGTERM or SIGINT. Returns the exit status: 0, or 1 when it could not
/// listen or a log could not be appended at the end (the reasons are on standard error).
int runServer(int& argc, char** argv, const ServeOptions& options);

}  // namespace server
