// How long one exchange round of the Cpu\Cpu mode takes with the delivered knowledge base: the
// exchange timer's tick reads the exchange file, the turn answers its first line (learning and
// all) and writes the reply back as the file's only line. A copy alone answers its own replies,
// so the rounds make a conversation with the delivered base, as it grows by what it learns.
// Beside it, the bare read and atomic rewrite of the exchange file that no round can avoid.
//
// The delivered "Data base" (built by the knowledge_base target) is copied into a temporary
// working folder first, so the delivered files are never changed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "base/list_file.h"
#include "base/random_source.h"
#include "tools/harness/cpu_cpu_window.h"
#include "tools/harness/fakes.h"
#include "tools/harness/files.h"

namespace {

namespace fs = std::filesystem;

// Draws from a fixed seed, so every run holds the same conversation.
class FixedDraws final : public base::RandomSource {
 public:
  void reseed() override {}
  int uniform(int lo, int hi) override { return std::uniform_int_distribution(lo, hi)(engine_); }

 private:
  std::mt19937 engine_{2026};
};

constexpr const char* kExchange = "D:\\Txt.Dat";

// A temporary working folder holding a copy of the delivered knowledge base.
class WorkingCopy {
 public:
  WorkingCopy() : previous_(fs::current_path()) {
    folder_ = harness::enterNewFolder("/tmp", "exchange-bench");
    fs::copy(fs::path(BOLTOMIR_BINARY_DIR) / "Data base", folder_ / "Data base",
             fs::copy_options::recursive);
  }
  ~WorkingCopy() {
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

 private:
  fs::path previous_;
  fs::path folder_;
};

// One copy of the program's model in the Cpu\Cpu mode with the timer trigger, every other job
// of the main window disarmed; an error box stops the run.
using Copy = harness::CpuCpuWindow<harness::ThrowingBox, FixedDraws>;

void ExchangeRound(benchmark::State& state) {
  WorkingCopy working;
  Copy copy(FixedDraws{}, {.create = true, .exchangeFile = kExchange});
  base::writeListFile(kExchange, {"\xcf\xf0\xe8\xe2\xe5\xf2"});  // "Привет" in cp1251
  for (auto _ : state) {
    copy.form.T6.onTimer();
    // A farewell would start the exit sequence, which is disarmed here: the next round goes on.
    if (copy.form.LoadtxtCpuCpu.count() != 1) throw std::runtime_error("no reply written");
  }
  state.counters["Log lines"] = static_cast<double>(copy.form.Log.count());
}
BENCHMARK(ExchangeRound)->Unit(benchmark::kMicrosecond)->Iterations(500);

void BareReadAndWrite(benchmark::State& state) {
  WorkingCopy working;
  base::writeListFile(kExchange, {"\xcf\xf0\xe8\xe2\xe5\xf2"});
  for (auto _ : state) {
    const base::Lines lines = base::readListFile(kExchange);
    base::writeListFile(kExchange, lines);
  }
}
BENCHMARK(BareReadAndWrite)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace

BENCHMARK_MAIN();
