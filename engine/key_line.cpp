/*
 * Reads a Words.Dat line as views into the caller's text: the constructor records the depth and
 * the first caret, and the accessors slice keys and alternatives from those two positions. fault()
 * checks the syntax rules in the order of KeyLineFault, and alternative() relies on a line that
 * fault() accepts.
 */
#include "engine/key_line.h"

#include <algorithm>

namespace engine {

KeyLine::KeyLine(std::string_view line) : line_(line) {
  // Starting at index 1 means the first character is never taken as the caret; a line shorter than
  // two characters keeps caret_ at npos.
  if (line_.size() >= 2) caret_ = line_.find('^', 1);
  // A line made only of underscores gives npos, which is clamped to the line's length;
  // "__ПРИВЕТ^..." gives depth 2.
  depth_ = std::min(line_.find_first_not_of('_'), line_.size());
}

std::string_view KeyLine::scanKey() const {
  return hasCaret() ? line_.substr(0, caret_) : std::string_view();
}

std::string_view KeyLine::branchKey() const {
  // depth_ >= caret_ when the marks reach the caret, as in "__^x;" (depth 2, caret 2), which
  // leaves no branch key.
  if (!hasCaret() || depth_ >= caret_) return {};
  return line_.substr(depth_, caret_ - depth_);
}

KeyLineFault KeyLine::fault() const {
  if (line_.empty()) return KeyLineFault::EmptyLine;
  if (!hasCaret()) return KeyLineFault::NoCaret;
  const std::string_view key = branchKey();
  if (key.empty()) return KeyLineFault::EmptyKey;
  if (key.find_first_of("^;") != std::string_view::npos) return KeyLineFault::MarkInKey;
  if (!hasAlternatives()) return KeyLineFault::None;
  std::string_view alternatives = line_.substr(caret_ + 1);
  // The last ";" separates the alternatives from a tail that may only be empty or "@".
  const std::size_t lastSemicolon = alternatives.rfind(';');
  if (lastSemicolon == std::string_view::npos) return KeyLineFault::NoFinalSemicolon;
  const std::string_view tail = alternatives.substr(lastSemicolon + 1);
  if (!tail.empty() && tail != "@") return KeyLineFault::TextAfterLastSemicolon;
  alternatives = alternatives.substr(0, lastSemicolon + 1);
  // Each piece up to a ";" must begin with reply text; "A^x;|y;" passes "x" and then fails on "|y"
  // with EmptyReply.
  while (!alternatives.empty()) {
    const std::size_t end = alternatives.find(';');
    const std::string_view one = alternatives.substr(0, end);
    if (one.empty() || one.front() == '|') return KeyLineFault::EmptyReply;
    alternatives.remove_prefix(end + 1);
  }
  return KeyLineFault::None;
}

std::size_t KeyLine::alternativeCount() const {
  // Counts every ";" in the line; these equal the alternatives only because a well-formed key
  // holds none.
  return static_cast<std::size_t>(std::count(line_.begin(), line_.end(), ';'));
}

Alternative KeyLine::alternative(std::size_t k) const {
  std::size_t start = caret_ + 1;
  // Steps past k - 1 semicolons after the caret; alternative 3 of "K^a;b;c;" starts at "c".
  for (std::size_t i = 1; i < k; ++i) start = line_.find(';', start) + 1;
  const std::string_view rest = line_.substr(start);
  Alternative chosen;
  // The reply ends at the first ";" or "|"; only a "|" gives a follow-up, which runs to the next
  // ";".
  const std::size_t replyEnd = rest.find_first_of(";|");
  chosen.reply = rest.substr(0, replyEnd);
  if (replyEnd != std::string_view::npos && rest[replyEnd] == '|') {
    const std::string_view afterBar = rest.substr(replyEnd + 1);
    chosen.followUp = afterBar.substr(0, afterBar.find(';'));
    chosen.hasFollowUp = true;
  }
  return chosen;
}

// Checks the character at the key form's length first, then the prefix, and last that the prefix
// holds no "^", so the caret matched is the line's first one.
bool learnedKeyEquals(std::string_view line, std::string_view keyForm) {
  // Compare the length first: most lines are refused without looking for their "^".
  return line.size() > keyForm.size() && line[keyForm.size()] == '^' &&
         line.substr(0, keyForm.size()) == keyForm &&
         line.substr(0, keyForm.size()).find('^') == std::string_view::npos;
}

}  // namespace engine
