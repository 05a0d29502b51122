// libFuzzer target: two rounds of the exchange timer in the Cpu\Cpu mode with the timer trigger,
// on a fuzzed exchange file and a small, well-formed knowledge base in a temporary folder. The
// main window and its editor are the program's own, on a fake clock.
//
// Input: byte 0 seeds the draws; the rest, byte for byte, is the exchange file.
// Checked after every input:
//   - every line of Words.Dat is well-formed, and W1.Dat and W2.Dat gained no line holding a
//     character of the Words.Dat syntax ("^", ";", "|", "_", "@"): the other side's text never
//     becomes a broken learned line;
//   - after a turn the exchange file holds exactly one line, the reply as shown;
//   - a file without a line fails with "List index out of bounds (0)" and shows nothing.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "base/list_file.h"
#include "engine/key_line.h"
#include "shell/tform1.h"
#include "tools/harness/cpu_cpu_window.h"
#include "tools/harness/fakes.h"
#include "tools/harness/files.h"

namespace {

namespace fs = std::filesystem;
using harness::writeBytes;

// Written afresh for each input, since learning changes them.
void writeKnowledgeBase(const fs::path& ai) {
  writeBytes(
      ai / "Words.Dat",
      "\xcf\xd0\xc8\xc2\xc5\xd2^\xca\xe0\xea \xe4\xe5\xeb\xe0?|\xc0?;\r\n"  // ПРИВЕТ^Как дела?|А?;
      "_\xc4\xc0^\xd5\xee\xf0\xee\xf8\xee.;\r\n"                            // _ДА^Хорошо.;
      "\xcf\xce\xca\xc0^\xcf\xee\xea\xe0!;@\r\n"                            // ПОКА^Пока!;@
      "\xca\xce\xd8\xca\xc0^\r\n");                                         // КОШКА^
  harness::writeSmallFiles(ai, "W2\r\n");
}

const fs::path& workingFolder() {
  static const fs::path folder = [] {
    const fs::path made =
        harness::enterNewFolder(harness::memoryFolder(), "boltomir-exchange-fuzz", "Data base/AI");
    harness::removeAtExit(made);
    return made;
  }();
  return folder;
}

bool holdsLineSyntax(const std::string& line) {
  return line.find_first_of("^;|_@") != std::string::npos;
}

void checkKnowledgeBase() {
  for (const std::string& line : base::readListFile("Data base\\AI\\Words.Dat"))
    if (!engine::KeyLine(line).wellFormed()) abort();
  for (const char* name : {"Data base\\AI\\W1.Dat", "Data base\\AI\\W2.Dat"})
    for (const std::string& line : base::readListFile(name))
      if (holdsLineSyntax(line)) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  writeKnowledgeBase(workingFolder() / "Data base" / "AI");
  const std::string_view exchange(reinterpret_cast<const char*>(data) + 1, size - 1);
  writeBytes(workingFolder() / "Txt.Dat", exchange);

  harness::CpuCpuWindow<harness::NoBox, harness::SeededDraws> window{harness::SeededDraws(data[0])};
  shell::TForm1& form = window.form;

  const bool noLine = base::readListFile("D:\\Txt.Dat").empty();
  for (int round = 0; round < 2; ++round) {
    const std::size_t logged = form.Log.count();
    try {
      form.T6.onTimer();
    } catch (const base::Error& failure) {
      if (noLine && std::string(failure.what()) != "List index out of bounds (0)") abort();
      if (noLine && form.Log.count() != 0) abort();
      // Otherwise a file step of the turn failed; the round ends there by design.
    }
    if (form.Log.count() != logged) {
      const base::Lines file = base::readListFile("D:\\Txt.Dat");
      if (file.size() != 1 || file[0] != form.Conversation.CpuPhrase) abort();
    }
    checkKnowledgeBase();
  }
  return 0;
}
