#include "modes/speed_word.h"

#include "base/cp1251.h"
#include "base/text_case.h"

namespace modes {
namespace {

bool isWordSeparator(char c) { return c == ' ' || c == ',' || c == '.' || c == '!' || c == '?'; }

}  // namespace

void SpeedWord::N24Click() {
  // A missing file ends the switch here: its mark, the panel and T11 stay as they were.
  c_.SpeedWord.loadFromFile(kDictionaryPath);
  search_.index(c_.SpeedWord);
  c_.N24.setChecked(!c_.N24.checked());
  if (c_.N24.checked()) {
    c_.SB1.setPanelText(0, "[NONE]");
    c_.T11.setEnabled(true);
  } else {
    c_.SB1.setPanelText(0, base::ru("Загрузка окончена"));
    c_.T11.setEnabled(false);
  }
}

void SpeedWord::noMatch() {
  c_.SB1.setPanelText(0, "[NONE]");
  index_ = -1;
  c_.T11.setEnabled(false);
}

void SpeedWord::T11Timer() {
  const std::string& text = c_.Input.text();
  if (text.empty() || isWordSeparator(text.back())) {
    // No word is being typed; the completion keeps its value.
    noMatch();
    return;
  }
  std::size_t start = 0;
  for (std::size_t i = text.size() - 1; i > 0; --i) {
    if (isWordSeparator(text[i - 1])) {
      start = i;
      break;
    }
  }
  const std::string prefix = text.substr(start);
  completion_.clear();
  const long long found = search_.find(c_.SpeedWord, prefix, index_ + 1);
  if (found < 0) {
    noMatch();
    return;
  }
  index_ = found;
  const std::string_view entry = c_.SpeedWord.get(found);
  completion_ = entry.substr(prefix.size());
  c_.SB1.setPanelText(0, std::string(entry));
  c_.T11.setEnabled(false);
}

bool SpeedWord::AppMessage(const toolkit::KeyMessage& message) {
  if (c_.SpeedWord.empty() || !c_.N24.checked()) return false;
  if (!message.keyDown || message.system) return false;
  if (message.key == "Up")
    index_ -= 2;
  else if (message.key == "Down")
    index_ += 1;
  s_.screen.setCursor(toolkit::Cursor::Hourglass);
  // One step back from just past the end; the index can lie further out only when the switch
  // reloaded a shorter dictionary, and is then brought to its last entry all the same.
  const auto count = static_cast<long long>(c_.SpeedWord.count());
  if (index_ >= count) index_ = count - 1;
  if (index_ <= -1) index_ = 0;
  c_.SB1.setPanelText(0, std::string(c_.SpeedWord.get(index_)));
  c_.T11.setEnabled(true);
  s_.screen.setCursor(toolkit::Cursor::Default);
  return false;
}

void SpeedWord::InputChange() {
  s_.cues.PlayCue(c_.MP, kKeyCue);
  index_ = -1;
  c_.T11.setEnabled(c_.N24.checked());
}

void SpeedWord::N23Click() {
  c_.Input.setText(c_.Input.text() + base::toLower(completion_));
  c_.T11.setEnabled(true);
}

}  // namespace modes
