#pragma once
// One conversation: its conversation state, the dialogue engine on it, its dialogue log and the
// engine's timers on a shared clock. It is what each front end without a window holds (the
// terminal holds one, the server one per visitor); many can share one clock, one random source
// and one Words.Dat cache on one thread.
//
// The life of a conversation, as the window runs it: writeHeader() (the window's first tick),
// greet() (the greeting, once), then say() for each phrase; the remarks come on their own when
// the clock ticks (the idle remark after 90..120 s of silence, the delayed remark, the follow-up).
// A farewell reply arms the exit sequence: farewellGiven() is then true and the front end ends
// the conversation with appendToLog(). Every line spoken, by the user or the bot, is added to the
// dialogue log and handed to onLine. Texts are cp1251.
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "base/random_source.h"
#include "conversation/dialogue_record.h"
#include "conversation/timer_host.h"
#include "engine/conversation_state.h"
#include "engine/dialogue_engine.h"
#include "toolkit/line_list.h"
#include "toolkit/timer.h"

namespace conversation {

/// A line as spoken: who, the text (cp1251) and the time of day it was shown.
struct Line {
  Speaker who;
  std::string text;
  std::time_t time;
};

class Conversation final : private TimerHost {
 public:
  /// The remark timers start disarmed, except the idle count, which runs from the first tick.
  /// `sharedWords`, when given, is the Words.Dat cache shared by every conversation.
  Conversation(toolkit::Clock& clock, base::RandomSource& random,
               engine::WordsCache* sharedWords = nullptr);
  Conversation(const Conversation&) = delete;
  Conversation& operator=(const Conversation&) = delete;

  /// Called for every line shown, in order, after it was logged.
  std::function<void(const Line&)> onLine;

  /// Writes the dialogue header to the log (see writeDialogueHeader; throws as it does).
  void writeHeader();
  /// The greeting from Begin.dat, with the engine's chance (one in three); throws on a file
  /// failure.
  void greet();
  /// One turn on `phrase`, taken as the input field holds it (the caller has cut and checked it
  /// with takeTypedPhrase). Throws the turn's failure.
  void say(std::string phrase);
  /// The last reply was a farewell: the window would now run its exit sequence.
  bool farewellGiven() const { return T4_.enabled(); }
  /// Where the engine reports each turn's path (see engine::TurnTrace); null for nowhere.
  void setTrace(engine::TurnTrace* trace) { engine_.setTrace(trace); }
  /// Learning from unanswered phrases, on by default (see engine::ReplySelection::setLearning).
  void setLearning(bool learning) { engine_.setLearning(learning); }
  /// Appends the dialogue log's record to Log.dat (see appendDialogueRecord; throws as it does).
  void appendToLog();

  const std::vector<std::string>& log() const { return log_.lines(); }
  const engine::ConversationState& state() const { return state_; }

 private:
  bool userMode() const override { return true; }
  std::string inputText() const override { return input_; }
  std::string exchangePhrase() const override { return {}; }
  void writeExchangeReply(const std::string&) override {}
  void clearInput() override { input_.clear(); }
  void setBusyCursor(bool) override {}
  void playCue(engine::CuePlayer, const std::string&) override {}
  void showUserLine(const std::string& text) override { show(Speaker::User, text); }
  void showCpuLine(const std::string& text) override { show(Speaker::Cpu, text); }

  void show(Speaker who, const std::string& text);

  toolkit::Clock& clock_;
  engine::ConversationState state_;
  engine::DialogueEngine engine_;
  toolkit::LineList log_;
  std::string input_;
  // In the order the window's clock fires them within one tick.
  toolkit::Timer T2_, T4_, T9_, T10_, T13_;
};

}  // namespace conversation
