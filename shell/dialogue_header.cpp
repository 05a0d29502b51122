#include "shell/dialogue_header.h"

#include <string>

#include "base/cp1251.h"
#include "base/text_buffer.h"
#include "shell/dialogue_log_layout.h"

namespace shell {

void DialogueHeader::T12Timer() {
  // Counted in one pass over the file's bytes, without making its lines.
  T12Timer([] { return base::countFileLines("Data base\\AI\\Words.dat"); });
}

void DialogueHeader::T12Timer(const std::function<std::size_t()>& countLearned) {
  c_.T12.setEnabled(false);
  c_.RE1.clear();
  c_.Log.add(logSeparator());
  c_.Log.add(datedLogLine("Начало диалога: ", clock_.now()));
  const std::size_t learned = countLearned();
  c_.Log.add(base::ru("//Загружено фраз и выражений выученных программой: ") +
             std::to_string(learned));
  c_.Log.add("");
}

}  // namespace shell
