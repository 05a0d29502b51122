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
  void showError(const std::string&, const std::string& message) override {
    throw std::runtime_error("error box: " + message);
  }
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
  WorkingCopy() {
    char pattern[] = "/tmp/exchange-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    fs::copy(fs::path(BOLTOMIR_BINARY_DIR) / "Data base", folder_ / "Data base",
             fs::copy_options::recursive);
    previous_ = fs::current_path();
    fs::current_path(folder_);
  }
  ~WorkingCopy() {
    fs::current_path(previous_);
    fs::remove_all(folder_);
  }

 private:
  fs::path folder_;
  fs::path previous_;
};

// One copy of the program's model in the Cpu\Cpu mode with the timer trigger, every other job
// of the main window disarmed.
struct Copy {
  NoBox box;
  toolkit::ErrorDispatch errors{box, "Boltomir"};
  toolkit::FakeClock clock{errors};
  NoScreen screen;
  NoPlayer MP, MP2;
  FixedDraws random;
  toolkit::Application application;
  shell::TForm1 form{shell::MainWindowServices{clock, screen, MP, MP2, random, application}};
  modes::TForm2 editor;
  modes::TForm3 about;
  inputaids::TForm4 keyboard;
  modes::TForm5 name;

  Copy() {
    form.FormCreate();
    for (toolkit::Timer* timer : {&form.T12, &form.T1, &form.T2, &form.T3, &form.T4, &form.T5,
                                  &form.T7, &form.T8, &form.T9, &form.T10, &form.T11, &form.T13})
      timer->setEnabled(false);
    form.attachForms(editor, about, keyboard, name);
    editor.Edit1.setText(kExchange);
    editor.RB2.click();
    form.Cpu31.click();
  }
};

void ExchangeRound(benchmark::State& state) {
  WorkingCopy working;
  Copy copy;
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
