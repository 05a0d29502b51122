/*
 * Runs one turn: SpeakClick takes the phrase from the host, normalises and shows it, then lets
 * reply() fill CpuPhrase through the repeat, insult or selection path. The reply then goes through
 * repeat avoidance and is shown, and the follow-up and remark timers are set. The turn's draw and
 * flags live in a local TurnValues that reply() and the selection fill, while the conversation
 * state carries the phrase, the reply and the follow-up from one turn to the next.
 */
#include "engine/dialogue_turn.h"

#include <string>

#include "engine/busy_cursor.h"
#include "engine/knowledge_files.h"
#include "engine/phrase_normaliser.h"

namespace engine {

void DialogueTurn::SpeakClick() {
  const std::string phrase = host_.userMode() ? host_.inputText() : host_.exchangePhrase();
  // Returns before the reseed, so an empty phrase draws nothing and changes no state.
  if (phrase.empty()) return;

  TurnValues turn;
  random_.reseed();
  turn.TurnDraw = random_.uniform(1, 3);
  state_.UserPhrase = phrase;

  // Held for the rest of the turn, so a throw from any later step still brings the normal cursor
  // back.
  BusyCursor cursor(host_);
  // Cleared before reply(), so armFollowUp sees only a follow-up set by this turn's reply.
  state_.FollowUpPhrase.clear();
  turn.RawLength = state_.UserPhrase.size();
  turn.TopicHit = false;
  state_.UserPhrase = normalisePhrase(state_.UserPhrase);
  host_.playCue(CuePlayer::MP, std::string(cues::kSubmit));
  host_.showUserLine(state_.UserPhrase);

  reply(turn);

  // A change in length is the only sign the trace gets that a repeat was avoided; a replacement of
  // the same length is not traced.
  const std::size_t replyLength = state_.CpuPhrase.size();
  state_.CpuPhrase = repeats_.avoidRepeat(std::move(state_.CpuPhrase));
  if (trace_ && state_.CpuPhrase.size() != replyLength) trace_->repeatAvoided();
  host_.playCue(CuePlayer::MP2, std::string(cues::kCpu));
  host_.showCpuLine(state_.CpuPhrase);
  armFollowUp();
  cursor.restore();
  // Only when reply() left RemarkEligible set: TurnDraw 1 enables T9, while 2 or 3 disables it;
  // after an insult T9 keeps its state.
  if (turn.RemarkEligible) host_.setTimerEnabled(EngineTimer::DelayedRemark, turn.TurnDraw == 1);
  if (!host_.userMode()) host_.writeExchangeReply(state_.CpuPhrase);

  state_.LastUserPhrase = state_.UserPhrase;
  state_.LastCpuPhrase = state_.CpuPhrase;
  host_.clearInput();
  state_.IdleTicks = 0;
}

void DialogueTurn::reply(TurnValues& turn) {
  turn.RemarkEligible = true;
  if (repeats_.answerRepeatedPhrase()) {
    if (trace_) trace_->repeatedPhrase();
    return;
  }
  // Stays false only on the insult path, which returns before it is set again.
  turn.RemarkEligible = false;
  const PreparedPhrase phrase(state_.UserPhrase);
  if (insults_.answerInsult(phrase)) {
    if (trace_) trace_->insult(firstFragment(Cenzura(), phrase).value_or(""));
    return;
  }
  const auto topic = firstFragment(Filter_nr(), phrase);
  turn.TopicHit = topic.has_value();
  if (trace_ && topic) trace_->topicMark(*topic);
  turn.RemarkEligible = true;
  selection_.select(turn, phrase);
}

void DialogueTurn::armFollowUp() {
  // The && skips the draw when there is no follow-up, so no random number is spent then.
  if (!state_.FollowUpPhrase.empty() && random_.uniform(1, 2) == 1)
    host_.setTimerEnabled(EngineTimer::FollowUp, true);
}

}  // namespace engine
