/*
 * Picks the bot's stock replies for a repeated phrase, a long phrase or no match, and changes a
 * reply that would repeat the bot's last one.
 */
#include "engine/repeat_handling.h"

#include <utility>

#include "base/text_case.h"

namespace engine {

namespace {
constexpr std::size_t kLongPhrase = 110;
}

bool RepeatHandling::answerRepeatedPhrase() {
  if (!base::equalsIgnoringCase(state_.UserPhrase, state_.LastUserPhrase)) return false;
  state_.CpuPhrase = files_.pick(files::kPovtor);
  return true;
}

bool RepeatHandling::answerLongPhrase(int r) {
  // Four of the six values of a 1..6 draw qualify. size() counts bytes, so the bound is 110 bytes.
  const bool drawQualifies = r == 1 || r == 3 || r == 4 || r == 5;
  if (!drawQualifies || state_.UserPhrase.size() < kLongPhrase) return false;
  state_.CpuPhrase = files_.pick(files::kBigString);
  return true;
}

FallbackReply RepeatHandling::fallback() {
  FallbackReply fallback;
  // An empty phrase counts as no question and takes W2.Dat.
  const bool question = !state_.UserPhrase.empty() && state_.UserPhrase.back() == '?';
  fallback.source = question ? files::kW1 : files::kW2;
  fallback.sourceText = base::readTextFile(fallback.source);
  fallback.reply = files_.pickFrom(fallback.sourceText.lines());
  return fallback;
}

std::string RepeatHandling::avoidRepeat(std::string text) {
  if (!base::equalsIgnoringCase(text, state_.LastCpuPhrase)) return text;
  return std::move(text) + "     " + files_.pick(files::kCpuPvt);
}

}  // namespace engine
