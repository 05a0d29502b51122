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
#include "inputaids/tform4.h"
#include "modes/tform2.h"
#include "modes/tform3.h"
#include "modes/tform5.h"
#include "shell/tform1.h"
#include "toolkit/application.h"
#include "toolkit/error_dispatch.h"
#include "toolkit/platform.h"
#include "toolkit/timer.h"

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
class SeededDraws final : public base::RandomSource {
 public:
  explicit SeededDraws(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  void reseed() override {}
  int uniform(int lo, int hi) override {
    state_ = state_ * 1103515245u + 12345u;
    const auto span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo) + 1;
    return lo + static_cast<int>((state_ >> 8) % span);
  }

 private:
  std::uint32_t state_;
};

void writeBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Written afresh for each input, since learning changes them.
void writeKnowledgeBase(const fs::path& ai) {
  writeBytes(
      ai / "Words.Dat",
      "\xcf\xd0\xc8\xc2\xc5\xd2^\xca\xe0\xea \xe4\xe5\xeb\xe0?|\xc0?;\r\n"  // ПРИВЕТ^Как дела?|А?;
      "_\xc4\xc0^\xd5\xee\xf0\xee\xf8\xee.;\r\n"                            // _ДА^Хорошо.;
      "\xcf\xce\xca\xc0^\xcf\xee\xea\xe0!;@\r\n"                            // ПОКА^Пока!;@
      "\xca\xce\xd8\xca\xc0^\r\n");                                         // КОШКА^
  writeBytes(ai / "Povtor.Dat", "Povtor\r\n");
  writeBytes(ai / "X.Dat", "X\r\n");
  writeBytes(ai / "Collection.Dat", "");
  writeBytes(ai / "BigString.Dat", "Big\r\n");
  writeBytes(ai / "W1.Dat", "W1?\r\n");
  writeBytes(ai / "W2.Dat", "W2\r\n");
  writeBytes(ai / "CPUpvt.dat", "Pvt\r\n");
  writeBytes(ai / "Pause.Dat", "Pause\r\n");
  writeBytes(ai / "AI.dat", "Header\r\nAI\r\n");
  writeBytes(ai / "Begin.dat", "Begin\r\n");
}

const fs::path& workingFolder() {
  static const fs::path folder = [] {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "boltomir-exchange-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) abort();
    fs::create_directories(fs::path(pattern) / "Data base" / "AI");
    fs::current_path(pattern);
    // The folder goes when the run ends normally; after a crash it stays for the inquiry. Its
    // name is kept apart from the static, which is gone by the time the handler runs.
    static char name[256];
    std::snprintf(name, sizeof name, "%s", pattern.c_str());
    std::atexit([] {
      std::error_code ignored;
      fs::current_path("/", ignored);
      fs::remove_all(name, ignored);
    });
    return fs::path(pattern);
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

  NoBox box;
  toolkit::ErrorDispatch errors(box, "Boltomir");
  toolkit::FakeClock clock(errors);
  NoScreen screen;
  NoPlayer MP, MP2;
  SeededDraws random(data[0]);
  toolkit::Application application;
  shell::TForm1 form(shell::MainWindowServices{clock, screen, MP, MP2, random, application});
  modes::TForm2 editor;
  modes::TForm3 about;
  inputaids::TForm4 keyboard;
  modes::TForm5 name;
  for (toolkit::Timer* timer : {&form.T12, &form.T1, &form.T2, &form.T3, &form.T4, &form.T5,
                                &form.T7, &form.T8, &form.T9, &form.T10, &form.T11, &form.T13})
    timer->setEnabled(false);
  form.attachForms(editor, about, keyboard, name);
  editor.RB2.click();
  form.Cpu31.click();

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
