// Speed Word on the delivered dictionary (Data base/AI/dictionary.dat of the build folder):
//   - one search as T11 runs it, in the worst case (no entry begins with the word, so the plain
//     forward scan would read to the end), beside that plain scan of every entry;
//   - a search that finds its entry, and the arrow key's step through the hook;
//   - switching Speed Word on (the file read whole into one buffer, its lines views into it, the
//     order checked);
//   - the heap the loaded dictionary takes, against the file's size (counters heap_MB, file_MB,
//     heap_per_file_byte).
// The budget: a search well under one 16 ms system tick, switching on well under a second.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <string>

#include "base/cp1251.h"
#include "modes/dictionary_search.h"
#include "modes/speed_word.h"
#include "tools/harness/speed_word_rig.h"

namespace {

namespace fs = std::filesystem;

/// Speed Word on its own controls, in the build folder, where the dictionary lies.
struct SpeedWordRig : harness::SpeedWordRig {
  SpeedWordRig() : harness::SpeedWordRig(false) { fs::current_path(BOLTOMIR_BINARY_DIR); }
};

SpeedWordRig& rig() {
  static SpeedWordRig* loaded = [] {
    auto* r = new SpeedWordRig;
    r->feature.N24Click();
    return r;
  }();
  return *loaded;
}

void SearchNoMatch(benchmark::State& state) {
  SpeedWordRig& r = rig();
  r.Input.setText(base::ru("Я ъъъ"));
  for (auto _ : state) {
    r.feature.InputChange();
    r.feature.T11Timer();
  }
  if (r.SB1.panelText(0) != "[NONE]") state.SkipWithError("the word was found");
  state.counters["entries"] = static_cast<double>(r.SpeedWord.count());
}
BENCHMARK(SearchNoMatch)->Unit(benchmark::kMicrosecond);

void PlainScanNoMatch(benchmark::State& state) {
  SpeedWordRig& r = rig();
  const std::string word = base::ru("ъъъ");
  for (auto _ : state) benchmark::DoNotOptimize(modes::plainDictionarySearch(r.SpeedWord, word, 0));
}
BENCHMARK(PlainScanNoMatch)->Unit(benchmark::kMicrosecond);

void SearchFound(benchmark::State& state) {
  SpeedWordRig& r = rig();
  r.Input.setText(base::ru("Я здравству"));
  for (auto _ : state) {
    r.feature.InputChange();
    r.feature.T11Timer();
  }
  if (r.SB1.panelText(0) == "[NONE]") state.SkipWithError("nothing was found");
}
BENCHMARK(SearchFound)->Unit(benchmark::kMicrosecond);

void DownKeyAndSearch(benchmark::State& state) {
  SpeedWordRig& r = rig();
  r.Input.setText(base::ru("Я при"));
  r.feature.InputChange();
  r.feature.T11Timer();
  for (auto _ : state) {
    r.feature.AppMessage({"Down"});
    r.feature.T11Timer();
    if (r.feature.SpeedWordIndex() < 0) r.feature.T11Timer();
  }
}
BENCHMARK(DownKeyAndSearch)->Unit(benchmark::kMicrosecond);

/// Bytes the allocator has handed out, the large blocks it maps on their own included.
std::size_t heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

void SwitchOn(benchmark::State& state) {
  SpeedWordRig fresh;
  const double fileBytes = static_cast<double>(fs::file_size("Data base/AI/dictionary.dat"));
  double heapBytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fresh.SpeedWord.clear();
    fresh.SpeedWord.assignLines({});
    fresh.N24.setChecked(false);
    malloc_trim(0);
    const auto before = heapInUse();
    state.ResumeTiming();
    fresh.feature.N24Click();
    state.PauseTiming();
    heapBytes = static_cast<double>(heapInUse() - before);
    state.ResumeTiming();
  }
  state.counters["file_MB"] = fileBytes / 1e6;
  state.counters["heap_MB"] = heapBytes / 1e6;
  state.counters["heap_per_file_byte"] = heapBytes / fileBytes;
}
BENCHMARK(SwitchOn)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
