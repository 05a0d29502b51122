/*
 * Works out the base statistics by running the main window's statistics job outside any window. It
 * builds throwaway parts for the job: a list, a timer on a clock that never moves, and three menu
 * items given their starting captions. Errors go to a box that shows nothing. One call of the
 * job's timer step rewrites the captions, which are then read back without their '&' marks and in
 * UTF-8.
 */
#include "kbtool/statistics.h"

#include <algorithm>

#include "base/cp1251.h"
#include "shell/base_statistics.h"
#include "toolkit/error_dispatch.h"
#include "toolkit/line_list.h"
#include "toolkit/menu.h"
#include "toolkit/timer.h"

namespace kbtool {

namespace {

// The job's timer must belong to a clock; nothing ticks it, the job is run by hand.
class StoppedClock final : public toolkit::Clock {
 public:
  using toolkit::Clock::Clock;
  std::time_t now() const override { return 0; }
};

class SilentBox final : public toolkit::ErrorBox {
 public:
  void showError(const std::string&, const std::string&) override {}
};

}  // namespace

std::vector<std::string> statisticsCaptions() {
  SilentBox box;
  toolkit::ErrorDispatch errors(box, {});
  StoppedClock clock(errors);
  toolkit::Timer T8(clock, "T8", 1000, true);
  toolkit::LineList LBvrf;
  toolkit::MenuItem N18("N18"), N19("N19"), N20("N20");
  N18.setCaption(base::ru("&Входящие выражения:"));
  N19.setCaption(base::ru("&Исходящие выражения:"));
  N20.setCaption(base::ru("&Итого:"));
  shell::BaseStatistics statistics({LBvrf, N18, N19, N20, T8});
  // The job fills the three captions in this one step; nothing else runs it, since the clock never
  // ticks.
  statistics.T8Timer();
  std::vector<std::string> captions;
  for (const auto* item : {&N18, &N19, &N20}) {
    std::string caption = item->caption();
    // Every '&' goes, so the accelerator mark before the caption's first letter is dropped.
    caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
    captions.push_back(base::cp1251ToUtf8(caption));
  }
  return captions;
}

}  // namespace kbtool
