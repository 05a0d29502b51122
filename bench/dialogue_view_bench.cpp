// How long the dialogue view takes to show a reply of 10 MB in one line (W2.Dat holding a single
// huge line gives one), against drawing the same line whole into the same kind of widget, as the
// view did before it cut long lines. Runs on Qt's offscreen platform.
// Usage: bench/dialogue_view.sh, or the binary with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <string>

#include "base/cp1251.h"
#include "desktop/qt_text.h"
#include "desktop/widget_sync.h"
#include "toolkit/rich_view.h"

namespace {

std::string hugeLine(std::size_t size) {
  const std::string word = base::ru("слово ");
  std::string line;
  line.reserve(size + word.size());
  while (line.size() < size) line += word;
  line.resize(size);
  return line;
}

void ShowHugeReply(benchmark::State& state) {
  const std::string line = hugeLine(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    toolkit::RichView model;
    desktop::RichViewWidget view(nullptr, model);
    view.widget()->resize(587, 300);
    view.widget()->show();
    model.appendLine(base::ru("Привет."));
    model.appendLine(line);
    view.sync(0);
    QApplication::processEvents();
    delete view.widget();
  }
}
BENCHMARK(ShowHugeReply)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->Iterations(3);

void DrawWholeLine(benchmark::State& state) {
  const QString text = desktop::toQt(hugeLine(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) {
    QTextEdit edit;
    edit.resize(587, 300);
    edit.setLineWrapMode(QTextEdit::WidgetWidth);
    edit.show();
    QTextCursor cursor(edit.document());
    QTextBlockFormat block;
    block.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(block);
    cursor.insertText(text, QTextCharFormat());
    edit.moveCursor(QTextCursor::End);
    edit.ensureCursorVisible();
    QApplication::processEvents();
  }
}
BENCHMARK(DrawWholeLine)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
