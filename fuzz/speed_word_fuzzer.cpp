// libFuzzer target: Speed Word on a fuzzed dictionary and input. The dictionary file is loaded by
// the switch, then searches, arrow keys and F5 run on the fuzzed text; every search through the
// sorted index is checked against the plain forward scan, on the dictionary in its file order and
// sorted, and the loaded view list against the line-by-line list reader.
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
#include "tools/harness/files.h"
#include "tools/harness/speed_word_rig.h"

namespace {

namespace fs = std::filesystem;

template <typename Entries>
void checkAgainstPlainScan(const Entries& entries, std::string_view prefix) {
  // Blocks of the index of a few places, so that a short list has several, and as delivered.
  for (const std::size_t block : {3, 512}) {
    modes::DictionarySearch search(block);
    search.index(entries);
    for (long long from = 0; from <= static_cast<long long>(entries.size()); ++from)
      if (search.find(entries, prefix, from) != modes::plainDictionarySearch(entries, prefix, from))
        abort();
  }
}

const fs::path& workFolder() {
  static const fs::path folder = harness::enterNewFolder("/tmp", "speed-word-fuzz", "Data base/AI");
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

  harness::SpeedWordRig rig(true);
  toolkit::Edit& Input = rig.Input;
  toolkit::TextList& SpeedWord = rig.SpeedWord;
  modes::SpeedWord& feature = rig.feature;
  Input.onChange = [&] { feature.InputChange(); };
  rig.T11.onTimer = [&] { feature.T11Timer(); };

  feature.N24Click();
  Input.setText(input);
  rig.clock.advanceTicks();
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
    rig.clock.advanceTicks();
    if (feature.SpeedWordIndex() >= static_cast<long long>(SpeedWord.count())) abort();
  }

  // The word the search looked for, through the index and plainly, in the file's order and sorted.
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
