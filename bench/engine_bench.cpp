// How long a dialogue turn takes against the file operations it cannot avoid, on generated
// knowledge bases whose Words.Dat holds 1,000 to 1,000,000 lines:
//   a hit on the first line, a hit on the last line (by whole key and by key words), and a
//   branch scan over a block of 1,000 lines, each against one read of Words.Dat;
//   a turn that finds nothing and learns a key line and the reply to the previous phrase,
//   against one read plus one atomic rewrite of Words.Dat; and the same turn that also learns
//   a general reply into W2.Dat, against the read and rewrite of both files;
//   every turn of a conversation on 100,000 and 1,000,000 lines by its part, from the one that
//   reads the file to the ones on its key index, against the bare read (TurnsOfARun).
// Turn and baseline are timed in the same iteration; tables of ratios end the report.
//
// The baselines are floors written here with system calls only, never the program's own reader
// or writer: a bare read is open + fstat + one read(2) of the whole file into a fresh buffer +
// one memchr pass counting the line feeds; a bare rewrite is a write(2) of the same bytes into a
// new file of the folder, fsync and rename over the file. Every case runs twice: with the
// program's Words.Dat cache off (every turn reads afresh) and on (the default).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "base/cp1251.h"
#include "base/list_file.h"
#include "bench/generated_base.h"
#include "engine/conversation_state.h"
#include "engine/dialogue_engine.h"
#include "engine/dialogue_host.h"
#include "engine/index_builder.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kWords = "Data base\\AI\\Words.Dat";

using generated::bareRead;
using generated::BareText;
using generated::cp;
using generated::kPhraseLetters;
using generated::Layout;

// A window that only keeps what a turn needs of it.
class QuietHost final : public engine::DialogueHost {
 public:
  std::string input;
  std::string lastCpuLine;

  bool userMode() const override { return true; }
  std::string inputText() const override { return input; }
  std::string exchangePhrase() const override { return {}; }
  void writeExchangeReply(const std::string&) override {}
  void clearInput() override { input.clear(); }
  void setBusyCursor(bool) override {}
  void playCue(engine::CuePlayer, const std::string&) override {}
  void showUserLine(const std::string&) override {}
  void showCpuLine(const std::string& text) override { lastCpuLine = text; }
  void setTimerEnabled(engine::EngineTimer, bool) override {}
  bool timerEnabled(engine::EngineTimer) const override { return false; }
  void setTimerInterval(engine::EngineTimer, int) override {}
  int timerInterval(engine::EngineTimer) const override { return 1000; }
};

// TurnDraw 2 (so the reply to the previous phrase is learned), long-phrase draw 2 (never a long
// phrase), and the first line or alternative of every pick.
class FixedDraws final : public base::RandomSource {
 public:
  void reseed() override {}
  int uniform(int lo, int hi) override { return (lo == 1 && (hi == 3 || hi == 6)) ? 2 : lo; }
};

// A turn of the Cpu\User mode on a fresh conversation, the branch context as given.
struct Turn {
  engine::ConversationState state;
  QuietHost host;
  FixedDraws random;
  engine::DialogueEngine engine{state, host, random};

  explicit Turn(bool cached) { engine.wordsCache().setEnabled(cached); }

  void run(const std::string& phrase, int branchDepth = 0, int branchLine = 0,
           const std::string& previousReply = {}) {
    state.LastUserPhrase.clear();
    state.LastCpuPhrase = previousReply;
    state.BranchDepth = branchDepth;
    state.BranchLine = branchLine;
    host.input = phrase;
    engine.SpeakClick();
  }
};

void expectReply(benchmark::State& bench, const Turn& turn, std::string_view utf8Reply) {
  if (turn.host.lastCpuLine != cp(utf8Reply))
    bench.SkipWithError(("unexpected reply " + base::cp1251ToUtf8(turn.host.lastCpuLine)).c_str());
}

using Clock = std::chrono::steady_clock;

double secondsOf(const std::function<void()>& job) {
  const auto start = Clock::now();
  job();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Each iteration times the turn and its baseline one after the other, in alternating order, on
// the same file, so that a busy disk or processor weighs on both alike. The benchmark's time is
// the pair's; the counters give both means and their ratio. `reset` runs untimed after both.
void paired(
    benchmark::State& bench, const std::function<void()>& turn,
    const std::function<void()>& baseline, const std::function<void()>& reset = [] {}) {
  double turnSeconds = 0;
  double baselineSeconds = 0;
  bool turnFirst = true;
  for (auto _ : bench) {
    double thisTurn = 0;
    double thisBaseline = 0;
    if (turnFirst) {
      thisTurn = secondsOf(turn);
      reset();
      thisBaseline = secondsOf(baseline);
    } else {
      thisBaseline = secondsOf(baseline);
      thisTurn = secondsOf(turn);
      reset();
    }
    turnFirst = !turnFirst;
    turnSeconds += thisTurn;
    baselineSeconds += thisBaseline;
    // The pair's time, so that a turn far cheaper than its floor does not run for ever.
    bench.SetIterationTime(thisTurn + thisBaseline);
  }
  const auto iterations = static_cast<double>(bench.iterations());
  bench.counters["turn_ms"] = 1000 * turnSeconds / iterations;
  bench.counters["baseline_ms"] = 1000 * baselineSeconds / iterations;
  bench.counters["ratio"] = turnSeconds / baselineSeconds;
}

// One write(2) of the bytes into a new file beside `path`, fsync, rename over `path`.
void bareRewrite(const std::string& path, const BareText& text) {
  const std::string temporary = path + ".bare";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0 || ::write(fd, text.bytes.get(), text.size) != static_cast<ssize_t>(text.size) ||
      ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0)
    throw std::runtime_error("bare rewrite failed");
}

const std::string kBareWords = "Data base/AI/Words.Dat";
const std::string kBareGeneral = "Data base/AI/W2.Dat";

void readWords() { benchmark::DoNotOptimize(bareRead(kBareWords).lineFeeds); }

void readAndRewrite(const std::string& file) { bareRewrite(file, bareRead(file)); }

void hitCase(benchmark::State& bench, const std::string& phrase, std::string_view reply,
             bool inBranch) {
  const Layout& layout = generated::enterKnowledgeBase(static_cast<std::size_t>(bench.range(0)));
  const bool cached = bench.range(1) != 0;
  Turn turn(cached);
  const int depth = inBranch ? 1 : 0;
  if (cached) {
    // The turns before the cache holds indexed lines: the one that reads (again, while the
    // file's time is too recent to trust), the one that starts building the index, and once it
    // is built, the one that takes it.
    engine::WordsCache& cache = turn.engine.wordsCache();
    for (int warm = 1; warm <= 4 && !cache.indexing(); ++warm) turn.run(phrase, depth, 1);
    cache.waitForIndex();
    turn.run(phrase, depth, 1);
    if (!cache.indexed()) bench.SkipWithError("the index was not taken");
  }
  paired(
      bench, [&] { turn.run(phrase, depth, 1); }, readWords);
  expectReply(bench, turn, reply);
  bench.counters["lines"] = static_cast<double>(inBranch ? layout.block : layout.lines);
}

// A hit on the first line: one read, the scan stops at once.
void FirstLineHit(benchmark::State& bench) { hitCase(bench, cp("Щур"), "Первая строка.", false); }
// A hit on the last line by its whole key: every line's key is looked at once.
void LastLineHit(benchmark::State& bench) {
  hitCase(bench, cp("Юш ъя"), "Последняя строка.", false);
}
// A hit on the last line by its key words: every line is tried by whole key and by words.
void LastLineHitByKeyWords(benchmark::State& bench) {
  hitCase(bench, cp("Юш, ъя"), "Последняя строка.", false);
}
// The reply pending after line 1 comes from the last line of its block of 1,000 lines.
void BranchScan(benchmark::State& bench) { hitCase(bench, cp("Эх"), "Конец ветки.", true); }

// A phrase no line answers, new at every iteration so that it is learned every time.
std::string unknownPhrase(std::size_t n, std::string_view utf8Start) {
  std::string phrase = cp(utf8Start);
  do {
    phrase += kPhraseLetters[n % kPhraseLetters.size()];
    n /= kPhraseLetters.size();
  } while (n > 0);
  return phrase;
}

// A turn that finds nothing and learns: a key line, the phrase as a reply to the previous one
// (a line from the middle moved to the end), and with `generalReply` the phrase in W2.Dat too.
// Words.Dat is written once; W2.Dat is a second file, so its baseline rewrites both.
void noMatch(benchmark::State& bench, bool generalReply) {
  const Layout& layout = generated::enterKnowledgeBase(static_cast<std::size_t>(bench.range(0)));
  const fs::path ai = fs::current_path() / "Data base" / "AI";
  const fs::path pristineWords = ai / "Words.pristine";
  const fs::path pristineGeneral = ai / "W2.pristine";
  fs::copy_file(ai / "Words.Dat", pristineWords, fs::copy_options::overwrite_existing);
  fs::copy_file(ai / "W2.Dat", pristineGeneral, fs::copy_options::overwrite_existing);
  // "FUCK" is on the topic list, which keeps a phrase out of W2.Dat; no generated key holds
  // Latin letters.
  const std::string_view start = generalReply ? "Ты суть туч " : "Ты суть туч fuck ";
  Turn turn(bench.range(1) != 0);
  std::size_t n = 0;
  std::size_t learned = 0;
  paired(
      bench, [&] { turn.run(unknownPhrase(n++, start), 0, 0, layout.middleKey); },
      [&] {
        readAndRewrite(kBareWords);
        if (generalReply) readAndRewrite(kBareGeneral);
      },
      [&] {
        learned += base::readListFile(kWords).size() - layout.lines;
        fs::copy_file(pristineWords, ai / "Words.Dat", fs::copy_options::overwrite_existing);
        fs::copy_file(pristineGeneral, ai / "W2.Dat", fs::copy_options::overwrite_existing);
      });
  if (learned != n) bench.SkipWithError("a turn learned no key line");
  expectReply(bench, turn, "Понятно.");
  bench.counters["lines"] = static_cast<double>(layout.lines);
}

void NoMatchWithLearning(benchmark::State& bench) { noMatch(bench, true); }
void NoMatchLearningKeyOnly(benchmark::State& bench) { noMatch(bench, false); }

// Resident memory from /proc/self/status, in MB: "VmRSS" now or "VmHWM" (the peak).
double residentMb(const char* field) {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return -1;
  char line[256];
  double kb = -1;
  const std::size_t length = std::strlen(field);
  while (std::fgets(line, sizeof line, status) != nullptr)
    if (std::strncmp(line, field, length) == 0 && line[length] == ':')
      kb = std::strtod(line + length + 1, nullptr);
  std::fclose(status);
  return kb / 1024;
}

// Peak resident memory of the first turn on a knowledge base (the one that reads it) and of a
// learning turn, against Words.Dat's size. Writing "5" to clear_refs resets the peak to the
// present size, so the peak is the turn's own.
void PeakMemory(benchmark::State& bench) {
  const Layout& layout = generated::enterKnowledgeBase(static_cast<std::size_t>(bench.range(0)));
  const double fileMb =
      static_cast<double>(fs::file_size(fs::current_path() / "Data base" / "AI" / "Words.Dat")) /
      (1024 * 1024);
  auto resetPeak = [] {
    // Memory freed earlier goes back to the system first, so that the turn's own shows.
    malloc_trim(0);
    if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
      std::fputs("5", refs);
      std::fclose(refs);
    }
  };
  for (auto _ : bench) {
    Turn turn(bench.range(1) != 0);
    resetPeak();
    const double before = residentMb("VmRSS");
    turn.run(cp("Юш ъя"));
    bench.counters["hit_peak_mb"] = residentMb("VmHWM") - before;
    resetPeak();
    const double beforeLearning = residentMb("VmRSS");
    turn.run(unknownPhrase(7, "Ты суть туч "), 0, 0, layout.middleKey);
    bench.counters["learn_peak_mb"] = residentMb("VmHWM") - beforeLearning;
    // More turns: with the cache on, the kept lines and their index stay.
    for (int more = 0; more < 3 && !turn.engine.wordsCache().indexed(); ++more) {
      turn.run(cp("Юш ъя"));
      turn.engine.wordsCache().waitForIndex();
    }
    bench.counters["kept_mb"] = residentMb("VmRSS") - before;
    bench.SetIterationTime(1);
  }
  bench.counters["file_mb"] = fileMb;
}

// Every turn of a conversation on an unchanged Words.Dat from the first on, each a hit on the
// last line followed by a bare read of the file. By its part in the run a turn is the one that
// reads the file (the first), the one that starts building the index (the second), one made
// while the index is built, the one that takes it, or one on the index (the two after it). The
// first twelve turns follow each other at once, the hardest case for the turns made while the
// index is built beside them; then the index is waited for, as a user's pause would give it time.
// The second argument: 0 builds the index within the turn that starts it, 1 on a thread (the
// program's way). Counters, as multiples of the iteration's mean bare read: the median over the
// iterations of each part (`building_x` over every turn made while building), and the slowest turn
// of all with its part.
enum class TurnPart { Reads, Starts, Building, Takes, Indexed, Count };
constexpr const char* kTurnPartNames[] = {"reads_x", "starts_x", "building_x", "takes_x",
                                          "indexed_x"};

double medianOf(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void TurnsOfARun(benchmark::State& bench) {
  generated::enterKnowledgeBase(static_cast<std::size_t>(bench.range(0)));
  // A user's Words.Dat was written long before the conversation; one written a moment ago would
  // be read again until its time lies further back than the cache's settle time.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  constexpr int kTurnsAtOnce = 12;
  constexpr int kMostTurns = kTurnsAtOnce + 3;
  std::vector<std::vector<double>> parts(static_cast<std::size_t>(TurnPart::Count));
  double slowest = 0;
  TurnPart slowestPart = TurnPart::Reads;
  double bareMs = 0;
  std::vector<double> takenAt;
  for (auto _ : bench) {
    Turn turn(true);
    engine::WordsCache& cache = turn.engine.wordsCache();
    if (bench.range(1) == 0) cache.setIndexBuilder(std::make_unique<engine::InlineIndexBuilder>());
    std::vector<std::pair<TurnPart, double>> turns;
    double bare = 0;
    int taken = 0;
    double total = 0;
    for (int n = 1; n <= kMostTurns && (taken == 0 || n <= taken + 2); ++n) {
      // After the turns at once, a pause as a user makes before the next phrase: the index is
      // built by then (a machine whose cores are all busy gives the builder little time while
      // the turns run).
      if (n == kTurnsAtOnce + 1) cache.waitForIndex();
      const bool wasIndexed = cache.indexed();
      const double seconds = secondsOf([&] { turn.run(cp("Юш ъя")); });
      bare += secondsOf(readWords);
      total += seconds;
      TurnPart part = TurnPart::Building;
      if (n == 1)
        part = TurnPart::Reads;
      else if (wasIndexed)
        part = TurnPart::Indexed;
      else if (cache.indexed())
        part = TurnPart::Takes;
      else if (n == 2)
        part = TurnPart::Starts;
      if (part == TurnPart::Takes) taken = n;
      turns.emplace_back(part, seconds);
    }
    expectReply(bench, turn, "Последняя строка.");
    if (taken == 0) bench.SkipWithError("no turn took the index");
    bare /= static_cast<double>(turns.size());
    for (const auto& [part, seconds] : turns) {
      parts[static_cast<std::size_t>(part)].push_back(seconds / bare);
      if (seconds / bare > slowest) {
        slowest = seconds / bare;
        slowestPart = part;
      }
    }
    bareMs += 1000 * bare;
    takenAt.push_back(taken);
    bench.SetIterationTime(total);
  }
  for (std::size_t part = 0; part < parts.size(); ++part)
    bench.counters[kTurnPartNames[part]] = medianOf(parts[part]);
  bench.counters["slowest_x"] = slowest;
  bench.counters["slowest_part"] = static_cast<double>(slowestPart);
  bench.counters["bare_ms"] = bareMs / static_cast<double>(bench.iterations());
  bench.counters["taken_at"] = medianOf(takenAt);
}

void sizes(benchmark::internal::Benchmark* bench) {
  // The second argument: 0 reads Words.Dat at every turn, 1 keeps it between turns.
  for (const int cached : {0, 1})
    for (const int lines : {1000, 10000, 100000, 1000000}) bench->Args({lines, cached});
  bench->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(FirstLineHit)->Apply(sizes);
BENCHMARK(LastLineHit)->Apply(sizes);
BENCHMARK(LastLineHitByKeyWords)->Apply(sizes);
BENCHMARK(BranchScan)->Apply(sizes);
BENCHMARK(NoMatchWithLearning)->Apply(sizes);
BENCHMARK(NoMatchLearningKeyOnly)->Apply(sizes);
BENCHMARK(TurnsOfARun)
    ->ArgsProduct({{100000, 1000000}, {0, 1}})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PeakMemory)
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The console report, and the table of ratios after it (the median over repetitions).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      const std::string key = run.run_name.function_name + "/" + run.run_name.args;
      if (run.counters.contains("slowest_x")) {
        if (!runs_.contains(key)) runOrder_.push_back(key);
        RunSample sample{};
        for (std::size_t part = 0; part < sample.parts.size(); ++part)
          sample.parts[part] = run.counters.at(kTurnPartNames[part]);
        sample.slowest = run.counters.at("slowest_x");
        sample.slowestPart = static_cast<int>(run.counters.at("slowest_part"));
        sample.takenAt = run.counters.at("taken_at");
        sample.bareMs = run.counters.at("bare_ms");
        runs_[key].push_back(sample);
        continue;
      }
      if (!run.counters.contains("ratio")) continue;
      samples_[key].push_back(
          {run.counters.at("turn_ms"), run.counters.at("baseline_ms"), run.counters.at("ratio")});
      if (std::find(order_.begin(), order_.end(), key) == order_.end()) order_.push_back(key);
    }
  }

  void printRatios() const {
    // turn ms and baseline ms are means over the iterations; ratio is their quotient; the row is
    // the repetition with the median ratio. target is the most the ratio may be.
    std::printf("\n%-32s %12s %14s %7s %7s\n", "case/lines/cached", "turn ms", "baseline ms",
                "ratio", "target");
    for (const auto& key : order_) {
      auto samples = samples_.at(key);
      std::sort(samples.begin(), samples.end(),
                [](const Sample& a, const Sample& b) { return a.ratio < b.ratio; });
      const Sample& median = samples[samples.size() / 2];
      // Without the cache: a hit at most 2 bare reads, learning at most 1.5 times its floor;
      // with it, a hit at most a quarter of one bare read.
      const bool cached = key.ends_with("/1");
      const double target = key.starts_with("NoMatch") ? 1.5 : cached ? 0.25 : 2.0;
      std::printf("%-32s %12.3f %14.3f %7.2f %7.2f%s\n", key.c_str(), median.turnMs,
                  median.baselineMs, median.ratio, target, median.ratio <= target ? "" : "  over");
    }
    printTurnsOfARun();
  }

  void printTurnsOfARun() const {
    if (runOrder_.empty()) return;
    // Each part of a run as a multiple of the bare read, the median over the iterations; the
    // row is the repetition with the median of its slowest part. No part may take more than
    // three bare reads. "slowest" is the slowest single turn of the repetition, and its part.
    constexpr double kTarget = 3.0;
    constexpr const char* kShortNames[] = {"reads", "starts", "building", "takes", "indexed"};
    std::printf("\n%-22s %8s %7s %7s %9s %7s %8s %9s %-9s %6s\n", "run/lines/thread", "bare ms",
                "reads", "starts", "building", "takes", "indexed", "slowest", "(part)", "taken");
    for (const auto& key : runOrder_) {
      auto samples = runs_.at(key);
      auto worstPart = [](const RunSample& sample) {
        return *std::max_element(sample.parts.begin(), sample.parts.end());
      };
      std::sort(samples.begin(), samples.end(), [&](const RunSample& a, const RunSample& b) {
        return worstPart(a) < worstPart(b);
      });
      const RunSample& median = samples[samples.size() / 2];
      std::printf("%-22s %8.3f %7.2f %7.2f %9.2f %7.2f %8.2f %9.2f %-9s %6.0f%s\n", key.c_str(),
                  median.bareMs, median.parts[0], median.parts[1], median.parts[2], median.parts[3],
                  median.parts[4], median.slowest, kShortNames[median.slowestPart], median.takenAt,
                  worstPart(median) <= kTarget ? "" : "  over 3");
    }
  }

 private:
  struct Sample {
    double turnMs;
    double baselineMs;
    double ratio;
  };
  std::map<std::string, std::vector<Sample>> samples_;
  std::vector<std::string> order_;
  struct RunSample {
    std::array<double, static_cast<std::size_t>(TurnPart::Count)> parts;
    double slowest;
    int slowestPart;
    double takenAt;
    double bareMs;
  };
  std::map<std::string, std::vector<RunSample>> runs_;
  std::vector<std::string> runOrder_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
