#include "shell/base_statistics.h"

#include <algorithm>
#include <string>

#include "base/line_scan.h"
#include "base/text_buffer.h"

namespace shell {

namespace {

void appendCount(toolkit::MenuItem& item, long long count) {
  item.setCaption(item.caption() + " [" + std::to_string(count) + "]");
}

}  // namespace

long long BaseStatistics::loadLineCount(const char* name) {
  return static_cast<long long>(base::countFileLines(std::string("Data base\\AI\\") + name));
}

void BaseStatistics::T8Timer() {
  c_.T8.setEnabled(false);
  // Every alternative (ended by ";") and every follow-up (after "|") of Words.Dat is one more
  // outgoing phrase. Lines and marks are counted in one pass over the file's bytes.
  const base::TextBuffer text = base::readTextFile("Data base\\AI\\Words.Dat");
  long long words = 0;
  long long outgoing = 0;
  base::forEachLine(text.bytes(), [&](std::string_view line, base::LineEnd) {
    ++words;
    outgoing +=
        std::count_if(line.begin(), line.end(), [](char c) { return c == ';' || c == '|'; });
    return true;
  });
  appendCount(c_.N18, words);

  for (const char* name : {"AI.Dat", "Begin.Dat", "CPUpvt.Dat", "BigString.Dat", "Pause.Dat",
                           "Povtor.Dat", "W1.Dat", "W2.Dat", "X.Dat"})
    outgoing += loadLineCount(name);

  appendCount(c_.N19, outgoing);
  appendCount(c_.N20, outgoing + words);
}

}  // namespace shell
