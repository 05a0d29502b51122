#pragma once
// The dialogue engine as the main window uses it: the turn and the four remark jobs on one
// conversation state, one window and one random source. The window keeps the state and calls
// SpeakClick for the Say button and the T2, T9, T10 and T13 jobs on their timers' ticks. Every
// failure is a base::Error with the message of the error box, thrown out of the handler.
#include "base/random_source.h"
#include "engine/conversation_state.h"
#include "engine/dialogue_host.h"
#include "engine/dialogue_turn.h"
#include "engine/knowledge_files.h"
#include "engine/learning.h"
#include "engine/phrase_filters.h"
#include "engine/remarks.h"
#include "engine/repeat_handling.h"
#include "engine/reply_selection.h"
#include "engine/turn_trace.h"

namespace engine {

class DialogueEngine {
 public:
  /// `sharedWords`, when given, is the Words.Dat cache that every conversation of a server
  /// shares (all on one thread), so that a conversation does not hold its own copy of the file.
  DialogueEngine(ConversationState& state, DialogueHost& host, base::RandomSource& random,
                 WordsCache* sharedWords = nullptr)
      : files_(random),
        repeats_(state, files_),
        learning_(state),
        insults_(state, files_),
        selection_(state, host, random, repeats_, learning_, sharedWords),
        turn_(state, host, random, repeats_, insults_, selection_),
        remarks_(state, host, random, files_, repeats_) {}
  DialogueEngine(const DialogueEngine&) = delete;
  DialogueEngine& operator=(const DialogueEngine&) = delete;

  void SpeakClick() { turn_.SpeakClick(); }
  void T2Timer() { remarks_.T2Timer(); }
  void T9Timer() { remarks_.T9Timer(); }
  void T10Timer() { remarks_.T10Timer(); }
  void T13Timer() { remarks_.T13Timer(); }
  /// The Words.Dat lines kept between turns (on by default; see words_file.h).
  WordsCache& wordsCache() { return selection_.wordsCache(); }
  /// Tells what each turn does to `trace` (see turn_trace.h); nothing: no observer, the default.
  void setTrace(TurnTrace* trace) {
    turn_.setTrace(trace);
    selection_.setTrace(trace);
  }
  /// Learning from unanswered phrases (on by default; see ReplySelection::setLearning).
  void setLearning(bool learning) { selection_.setLearning(learning); }

 private:
  KnowledgeFiles files_;
  RepeatHandling repeats_;
  Learning learning_;
  InsultFilter insults_;
  ReplySelection selection_;
  DialogueTurn turn_;
  Remarks remarks_;
};

}  // namespace engine
