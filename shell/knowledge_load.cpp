#include "shell/knowledge_load.h"

#include <string>

#include "base/cp1251.h"
#include "base/line_scan.h"
#include "base/text_buffer.h"

namespace shell {

using base::ru;

void KnowledgeLoad::T3Timer() {
  c_.T3.setEnabled(false);
  loaded_ = false;
  c_.SB1.setPanelText(0, ru("Идёт загрузка подождите..."));
  c_.Input.setReadOnly(true);
  c_.Speak.setEnabled(false);

  // The lines are counted where they lie in the file's bytes, in one pass; none is copied.
  // An empty line has no "_" to begin with, so it counts as a main phrase.
  const base::TextBuffer words = base::readTextFile("Data base\\AI\\Words.Dat");
  long long lines = 0;
  long long branches = 0;
  base::forEachLine(words.bytes(), [&](std::string_view line, base::LineEnd) {
    ++lines;
    if (!line.empty() && line.front() == '_') ++branches;
    return true;
  });
  const long long mainPhrases = lines - branches;
  c_.SB1.setPanelText(1, ru("Программе известно:   [главные фразы - ") +
                             std::to_string(mainPhrases) + ru("   ветки - ") +
                             std::to_string(branches) + "]");

  c_.Input.setReadOnly(false);
  c_.Speak.setEnabled(true);
  c_.SB1.setPanelText(0, ru("Загрузка окончена"));
  loaded_ = true;
}

}  // namespace shell
