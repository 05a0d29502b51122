// libFuzzer target: Speed Word on a fuzzed dictionary and input. The dictionary file is loaded by
// the switch, then searches, arrow keys and F5 run on the fuzzed text; every search by halving is
// checked against the plain forward scan, on the dictionary as loaded and sorted, and the loaded
// view list against the line-by-line list reader.
//
// Input: byte 0 drives the keys (two bits per key: Up, Down, another key, F5); the rest is text:
// the first line is Input's text, everything after it, byte for byte, is dictionary.dat.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "base/list_file.h"
#include "modes/dictionary_order.h"
#include "modes/dictionary_search.h"
#include "modes/speed_word.h"
#include "toolkit/error_dispatch.h"

namespace {

namespace fs = std::filesystem;

class NoBox final : public toolkit::ErrorBox {
 public:
  void showError(const std::string&, const std::string&) override {}
};
class NoScreen final : public toolkit::Screen {
 public:
  int desktopWidth() const override { return 1024; }
  int desktopHeight() const override { return 768; }
  void setCursor(toolkit::Cursor) override {}
};
class NoPlayer final : public toolkit::Player {
 public:
  void open(const std::string&) override {}
  void play() override {}
  void stop() override {}
  bool hasFile() const override { return false; }
};
class NoCues final : public toolkit::CueRule {
 public:
  void PlayCue(toolkit::Player&, const std::string&) const override {}
};

template <typename Entries>
void checkAgainstPlainScan(const Entries& entries, std::string_view prefix) {
  modes::DictionarySearch search;
  search.index(entries);
  for (long long from = 0; from <= static_cast<long long>(entries.size()); ++from)
    if (search.find(entries, prefix, from) != modes::plainDictionarySearch(entries, prefix, from))
      abort();
}

const fs::path& workFolder() {
  static const fs::path folder = [] {
    char pattern[] = "/tmp/speed-word-fuzz-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (made == nullptr) abort();
    fs::create_directories(fs::path(made) / "Data base" / "AI");
    fs::current_path(made);
    return fs::path(made);
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  workFolder();
  if (size < 1) return 0;
  const std::uint8_t keys = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t lineEnd = text.find('\n');
  const std::string input(text.substr(0, lineEnd));
  const std::string_view dictionary =
      lineEnd == std::string_view::npos ? std::string_view() : text.substr(lineEnd + 1);
  {
    std::ofstream file("Data base/AI/dictionary.dat", std::ios::binary | std::ios::trunc);
    file.write(dictionary.data(), static_cast<std::streamsize>(dictionary.size()));
  }

  NoBox box;
  toolkit::ErrorDispatch errors(box, "Bot");
  toolkit::FakeClock clock(errors);
  toolkit::Edit Input;
  toolkit::TextList SpeedWord;
  toolkit::MenuItem N24("N24");
  toolkit::StatusBar SB1;
  SB1.addPanel(130);
  toolkit::Timer T11(clock, "T11", 1, true);
  NoPlayer MP;
  NoCues cues;
  NoScreen screen;
  modes::SpeedWord feature({Input, SpeedWord, N24, SB1, T11, MP}, {cues, screen});
  Input.onChange = [&] { feature.InputChange(); };
  T11.onTimer = [&] { feature.T11Timer(); };

  feature.N24Click();
  Input.setText(input);
  clock.advanceTicks();
  for (int k = 0; k < 4; ++k) {
    switch ((keys >> (2 * k)) & 3) {
      case 0:
        feature.AppMessage({"Up"});
        break;
      case 1:
        feature.AppMessage({"Down"});
        break;
      case 2:
        feature.AppMessage({"Shift"});
        break;
      default:
        feature.N23Click();
        break;
    }
    clock.advanceTicks();
    if (feature.SpeedWordIndex() >= static_cast<long long>(SpeedWord.count())) abort();
  }

  // The word the search looked for, by halving and plainly, on the file's order and sorted.
  const std::string& typed = Input.text();
  const std::size_t cut = typed.find_last_of(" ,.!?");
  const std::string prefix = cut == std::string::npos ? typed : typed.substr(cut + 1);
  if (prefix.empty() || SpeedWord.count() > 2000) return 0;
  std::vector<std::string> entries = SpeedWord.copyLines();
  if (entries != base::readListFile("Data base\\AI\\dictionary.dat")) abort();
  checkAgainstPlainScan(SpeedWord, prefix);
  checkAgainstPlainScan(entries, prefix);
  std::stable_sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
    return modes::compareDictionaryOrder(a, b) < 0;
  });
  checkAgainstPlainScan(entries, prefix);
  return 0;
}
