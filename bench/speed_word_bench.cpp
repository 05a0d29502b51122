// Speed Word on the delivered dictionary (Data base/AI/dictionary.dat of the build folder):
//   - the bare cost: one memchr pass over the file's bytes;
//   - one search as T11 runs it where no entry begins with the word (the plain forward scan
//     reads to the end), beside that plain scan of every entry;
//   - the index's worst case: the letter that begins the most entries, searched from starts
//     spread over the file, where the run of its entries must be read block by block;
//   - a search that finds its entry, and the arrow key's step through the hook;
//   - switching Speed Word on (the file read whole into one buffer, its lines views into it, the
//     index sorted);
//   - the heap the loaded dictionary and its index take, against the file's size (counters
//     heap_MB, file_MB, heap_per_file_byte).
// The budget: a search far below the memchr pass and one 16 ms system tick, switching on well
// under a second.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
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

/// The file's bytes read through once: memchr looking for a NUL byte, which it never holds.
void MemchrPass(benchmark::State& state) {
  std::ifstream file(fs::path(BOLTOMIR_BINARY_DIR) / "Data base/AI/dictionary.dat",
                     std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  for (auto _ : state) benchmark::DoNotOptimize(std::memchr(bytes.data(), '\0', bytes.size()));
  state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK(MemchrPass)->Unit(benchmark::kMicrosecond);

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

/// The letter that begins the most entries, as a one-letter word.
std::string mostCommonFirstLetter(const toolkit::TextList& entries) {
  std::array<std::size_t, 256> count{};
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (!entries[i].empty()) ++count[static_cast<unsigned char>(entries[i].front())];
  const auto most = std::max_element(count.begin(), count.end()) - count.begin();
  return std::string(1, static_cast<char>(most));
}

/// Searches for that letter from the start at eighths 0..7 of the file (the argument): past the
/// first eighth most blocks of its run hold indexes on both sides of the start, and are read
/// whole. With the argument 8 the start is the last entry.
void IndexWorstCase(benchmark::State& state) {
  SpeedWordRig& r = rig();
  const std::string letter = mostCommonFirstLetter(r.SpeedWord);
  const auto count = static_cast<long long>(r.SpeedWord.count());
  const long long from = state.range(0) == 8 ? count - 1 : count * state.range(0) / 8;
  modes::DictionarySearch search;
  search.index(r.SpeedWord);
  long long found = 0;
  for (auto _ : state) benchmark::DoNotOptimize(found = search.find(r.SpeedWord, letter, from));
  long long matches = 0;
  for (long long at = modes::plainDictionarySearch(r.SpeedWord, letter, 0); at >= 0;
       at = modes::plainDictionarySearch(r.SpeedWord, letter, at + 1))
    ++matches;
  state.counters["matches"] = static_cast<double>(matches);
  state.counters["index_MB"] = static_cast<double>(search.heapBytes()) / 1e6;
  if (found != modes::plainDictionarySearch(r.SpeedWord, letter, from))
    state.SkipWithError("not the plain scan's entry");
}
BENCHMARK(IndexWorstCase)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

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
  const double fileBytes = static_cast<double>(fs::file_size("Data base/AI/dictionary.dat"));
  double heapBytes = 0;
  for (auto _ : state) {
    // A rig of its own each time, so that the list and the index are made anew, as at the first
    // switch of a run.
    state.PauseTiming();
    auto fresh = std::make_unique<SpeedWordRig>();
    malloc_trim(0);
    const auto before = heapInUse();
    state.ResumeTiming();
    fresh->feature.N24Click();
    state.PauseTiming();
    heapBytes = static_cast<double>(heapInUse() - before);
    fresh.reset();
    state.ResumeTiming();
  }
  state.counters["file_MB"] = fileBytes / 1e6;
  state.counters["heap_MB"] = heapBytes / 1e6;
  state.counters["heap_per_file_byte"] = heapBytes / fileBytes;
}
BENCHMARK(SwitchOn)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
