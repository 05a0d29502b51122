#pragma once
// The dialogue header (T12, once per run, before any line is shown): clears the dialogue view and
// writes four lines to the dialogue log: the separator, "Начало диалога: Дата - " date "   |   "
// "Время - " time, "//Загружено фраз и выражений выученных программой: " and the number of lines
// of "Data base\AI\Words.dat", and an empty line.
//
// The job disarms its timer first: a header whose Words.dat cannot be read ("Cannot open file
// Data base\AI\Words.dat") is shown once and left with its first two lines, rather than written
// again at every tick.
#include <cstddef>
#include <functional>

#include "toolkit/line_list.h"
#include "toolkit/rich_view.h"
#include "toolkit/timer.h"

namespace shell {

class DialogueHeader {
 public:
  struct Controls {
    toolkit::RichView& RE1;
    toolkit::LineList& Log;
    toolkit::LineList& LBvrf;
    toolkit::Timer& T12;
  };
  DialogueHeader(const Controls& controls, const toolkit::Clock& clock)
      : c_(controls), clock_(clock) {}

  void T12Timer();
  /// The same job with the lines of Words.dat counted by `countLearned` (which throws as the
  /// count from the file does): a front end whose first turn takes the lines read for the count
  /// reads the file once.
  void T12Timer(const std::function<std::size_t()>& countLearned);

 private:
  Controls c_;
  const toolkit::Clock& clock_;
};

}  // namespace shell
