// The terminal conversation's start and first turn on a Words.Dat of 100,000 and 1,000,000
// lines, beside the same session on a knowledge base of ten lines: the difference is what the
// big file costs the user before the first reply, measured against one bare read of that file
// (open, fstat, one read(2) into a fresh buffer and a memchr pass, written with system calls in
// generated_base.cpp), from the start to the reply printed, and to the end of the session. The
// session is the one `--console` runs: the dialogue header with the number of learned lines, the
// greeting, one phrase answered by the last line of Words.Dat, and the dialogue appended to
// Log.dat at the end of input.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <thread>

#include "base/cp1251.h"
#include "base/list_file.h"
#include "base/random_source.h"
#include "bench/generated_base.h"
#include "console/console_session.h"
#include "console/line_source.h"
#include "console/terminal_text.h"
#include "toolkit/error_dispatch.h"

namespace {

namespace fs = std::filesystem;
using generated::cp;

constexpr std::size_t kTinyBase = 10;

// The first line or alternative of every pick; the greeting is spoken.
class FirstDraws final : public base::RandomSource {
 public:
  void reseed() override {}
  int uniform(int lo, int) override { return lo; }
};

// The files the console reads beside the engine's, and an empty dialogue log.
void enterConsoleBase(std::size_t lines) {
  generated::enterKnowledgeBase(lines);
  const fs::path ai = fs::current_path() / "Data base" / "AI";
  auto write = [&ai](const char* name, const base::Lines& lines) {
    base::writeListFile((ai / name).string(), lines);
  };
  write("Begin.dat", {cp("Добрый день!")});
  write("Pause.Dat", {cp("Ты здесь?")});
  write("AI.dat", {"0", cp("Думаю.")});
  write("Log.dat", {});
}

using Clock = std::chrono::steady_clock;

double secondsBetween(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double>(end - start).count();
}

// The terminal: keeps what is printed and notes when a line holding `awaited` was printed.
class StampingOutput final : public std::streambuf {
 public:
  explicit StampingOutput(std::string awaited) : awaited_(std::move(awaited)) {}
  const std::string& text() const { return text_; }
  std::optional<Clock::time_point> printed() const { return printed_; }

 protected:
  int overflow(int c) override {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    text_ += static_cast<char>(c);
    if (c == '\n' && !printed_ && text_.find(awaited_) != std::string::npos)
      printed_ = Clock::now();
    return c;
  }

 private:
  std::string awaited_;
  std::string text_;
  std::optional<Clock::time_point> printed_;
};

struct Session {
  double firstReply = 0;  // from the start to the first reply printed
  double whole = 0;       // to the end, the dialogue appended to Log.dat
};

Session runSession(std::size_t lines, const std::string& expected) {
  enterConsoleBase(lines);
  std::istringstream in(cp("Юш ъя") + "\n");
  StampingOutput printed(expected);
  std::ostream out(&printed);
  std::ostringstream err;
  const console::TerminalText text("CP1251");
  console::StreamErrorBox box(err, text);
  toolkit::ErrorDispatch errors(box, cp("Болтомир"));
  console::SystemClock clock(errors);
  FirstDraws random;
  const auto start = Clock::now();
  console::StreamLines typed(in);
  const int status = console::runConsoleSession(typed, out, err, text, clock, errors, random);
  const auto end = Clock::now();
  if (status != 0 || !err.str().empty() || !printed.printed())
    throw std::runtime_error("unexpected session: " +
                             base::cp1251ToUtf8(printed.text() + err.str()));
  return {secondsBetween(start, *printed.printed()), secondsBetween(start, end)};
}

void ConsoleFirstTurn(benchmark::State& bench) {
  const auto lines = static_cast<std::size_t>(bench.range(0));
  const std::string expected = cp("Последняя строка.");
  // Made before the timing, and older than the cache's settle time, as a user's files are.
  enterConsoleBase(lines);
  enterConsoleBase(kTinyBase);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  Session big;
  Session tiny;
  double bare = 0;
  try {
    for (auto _ : bench) {
      const Session bigOne = runSession(lines, expected);
      const Session tinyOne = runSession(kTinyBase, expected);
      generated::enterKnowledgeBase(lines);
      const auto start = Clock::now();
      benchmark::DoNotOptimize(generated::bareRead("Data base/AI/Words.Dat").lineFeeds);
      const double bareSeconds = secondsBetween(start, Clock::now());
      big.firstReply += bigOne.firstReply;
      big.whole += bigOne.whole;
      tiny.firstReply += tinyOne.firstReply;
      tiny.whole += tinyOne.whole;
      bare += bareSeconds;
      bench.SetIterationTime(bigOne.whole + tinyOne.whole + bareSeconds);
    }
  } catch (const std::exception& failure) {
    bench.SkipWithError(failure.what());
    return;
  }
  const auto iterations = static_cast<double>(bench.iterations());
  bench.counters["reply_ms"] = 1000 * big.firstReply / iterations;
  bench.counters["tiny_reply_ms"] = 1000 * tiny.firstReply / iterations;
  bench.counters["bare_ms"] = 1000 * bare / iterations;
  // What the big file adds before the first reply, in bare reads: at most 2.5.
  bench.counters["extra_x"] = (big.firstReply - tiny.firstReply) / bare;
  // The same to the end of the session, which also waits for the index being built to stop.
  bench.counters["session_extra_x"] = (big.whole - tiny.whole) / bare;
}

BENCHMARK(ConsoleFirstTurn)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
