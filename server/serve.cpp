/*
 * Runs the conversation server as a console program: one QCoreApplication carries the clock, the
 * random source, ConversationServer and HttpFront, all on the event loop's thread. After listening
 * it prints the page's address and runs the loop until SIGTERM or SIGINT. A signal reaches the
 * loop through a socket pair: the handler writes one byte, and a QSocketNotifier reads it and
 * quits. After the loop every open conversation is ended, and any failure goes to standard error
 * and makes the exit status 1.
 */
#include "server/serve.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QHostAddress>
#include <QSocketNotifier>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <iostream>

#include "base/cp1251.h"
#include "base/random_source.h"
#include "qtcore/qt_clock.h"
#include "server/chat_page.h"
#include "server/http_front.h"
#include "toolkit/error_dispatch.h"

namespace server {

namespace {

// The signal handler only writes a byte; the event loop reads it and ends in order.
int signalPipe[2] = {-1, -1};

void onEndSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

/// A failing remark timer's message, on standard error: there is nobody to show a box to.
class StandardErrorBox final : public toolkit::ErrorBox {
 public:
  // Title and message are cp1251 and are converted to UTF-8 for the terminal.
  void showError(const std::string& title, const std::string& message) override {
    std::cerr << base::cp1251ToUtf8(title) << ": " << base::cp1251ToUtf8(message) << std::endl;
  }
};

}  // namespace

// The last colon splits address from port, so "[::1]:8080" gives "[::1]", unbracketed to "::1",
// and "8080"; with no colon the whole value is the port and the address is kept. `options` changes
// only on success.
std::optional<std::string> parseListenAddress(const std::string& value, ServeOptions& options) {
  std::string address = options.address;
  std::string port = value;
  const auto colon = value.rfind(':');
  if (colon != std::string::npos) {
    address = value.substr(0, colon);
    port = value.substr(colon + 1);
    if (address.size() >= 2 && address.front() == '[' && address.back() == ']')
      address = address.substr(1, address.size() - 2);
    if (QHostAddress(QString::fromStdString(address)).isNull())
      return "not an IP address: " + address;
  }
  bool number = false;
  const unsigned parsed = QString::fromStdString(port).toUInt(&number);
  // "0" passes and means any free port; "70000" or "80a" is refused.
  if (!number || parsed > 65535) return "not a port number: " + port;
  options.address = address;
  options.port = parsed;
  return std::nullopt;
}

int runServer(int& argc, char** argv, const ServeOptions& options) {
  QCoreApplication application(argc, argv);
  // Only the time category follows the environment; the others are left as they are.
  std::setlocale(LC_TIME, "");
  StandardErrorBox errorBox;
  toolkit::ErrorDispatch errors(errorBox, base::ru("Болтомир"));
  qtcore::QtClock clock(errors);
  clock.setSpeed(options.clockSpeed);
  base::ClockSeededRandom random;
  ConversationServer conversations(clock, random, options.rules);
  HttpFront front(conversations, chatPage());
  // Each create, say or end wakes the clock, so a timer armed by the turn is picked up at once.
  front.afterRequest = [&clock] { clock.wake(); };

  const QHostAddress address(QString::fromStdString(options.address));
  const quint16 port = front.listen(address, static_cast<quint16>(options.port));
  if (port == 0) {
    std::cerr << "boltomir: cannot listen on " << options.address << ":" << options.port
              << std::endl;
    return 1;
  }
  const std::string host = address.protocol() == QAbstractSocket::IPv6Protocol
                               ? "[" + options.address + "]"
                               : options.address;
  std::cout << "Болтомир: http://" << host << ":" << port << "/" << std::endl;

  // Failing here ends the program with status 1 and no message.
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return 1;
  QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
  QObject::connect(&notifier, &QSocketNotifier::activated, &application, [] {
    char byte;
    [[maybe_unused]] const auto read = ::read(signalPipe[0], &byte, 1);
    QCoreApplication::quit();
  });
  struct sigaction action {};
  action.sa_handler = onEndSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  // A client that left then makes a write fail instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);

  clock.start();
  application.exec();

  const std::vector<std::string> failures = conversations.endAll();
  for (const std::string& failure : failures) std::cerr << "boltomir: " << failure << std::endl;
  return failures.empty() ? 0 : 1;
}

}  // namespace server
