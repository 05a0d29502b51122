#pragma once
// Speed Word: completion of the word being typed in Input from the dictionary file
// "Data base\AI\dictionary.dat". The switch N24 loads the file (on switching on and off alike)
// and sets its check mark; each run of the one-shot timer T11 is one search, starting one entry
// after SpeedWordIndex and going forward only; the application-wide key hook steps the index with
// the arrow keys; F5 (N23) appends the rest of the found entry, lower-cased. Panel 0 of SB1 shows
// the found or shown entry, "[NONE]", or "Загрузка окончена" once switched off.
//
// Failures: a dictionary file that cannot be read raises "Cannot open file Data
// base\AI\dictionary.dat" from N24Click; the switch, the panel and T11 are then unchanged.
#include <string>
#include <string_view>

#include "modes/dictionary_search.h"
#include "toolkit/application.h"
#include "toolkit/edit.h"
#include "toolkit/menu.h"
#include "toolkit/platform.h"
#include "toolkit/status_bar.h"
#include "toolkit/text_list.h"
#include "toolkit/timer.h"

namespace modes {

class SpeedWord {
 public:
  static constexpr const char* kDictionaryPath = "Data base\\AI\\dictionary.dat";
  static constexpr const char* kKeyCue = "Data base\\Sound\\KeyBoard.wav";

  struct Controls {
    toolkit::Edit& Input;
    toolkit::TextList& SpeedWord;  // the hidden list holding the dictionary
    toolkit::MenuItem& N24;        // the switch, checked while on
    toolkit::StatusBar& SB1;
    toolkit::Timer& T11;
    toolkit::Player& MP;
  };
  struct Services {
    const toolkit::CueRule& cues;
    toolkit::Screen& screen;
  };
  SpeedWord(const Controls& controls, const Services& services) : c_(controls), s_(services) {}

  /// The switch: loads the dictionary, inverts the check mark, then "[NONE]" and T11 armed when
  /// on, "Загрузка окончена" and T11 disarmed when off. SpeedWordIndex is kept.
  void N24Click();
  /// One search; always ends with T11 disarmed.
  void T11Timer();
  /// The key hook: while the dictionary holds entries and the switch is on, a plain key-down
  /// moves the index (Up -2, Down +1, any other key 0), clamps it into the dictionary, shows that
  /// entry and arms T11. Returns false: the key is never taken from its window.
  bool AppMessage(const toolkit::KeyMessage& message);
  /// Input's change handler: the key cue, the index back to -1, T11 armed only while on.
  void InputChange();
  /// F5: appends the completion lower-cased and arms T11.
  void N23Click();

  long long SpeedWordIndex() const { return index_; }
  const std::string& SpeedWordCompletion() const { return completion_; }

 private:
  void noMatch();

  Controls c_;
  Services s_;
  long long index_ = -1;
  std::string completion_;
  DictionarySearch search_;
};

}  // namespace modes
