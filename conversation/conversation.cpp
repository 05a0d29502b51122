#include "conversation/conversation.h"

#include "base/errors.h"
#include "base/text_buffer.h"

namespace conversation {

Conversation::Conversation(toolkit::Clock& clock, base::RandomSource& random,
                           engine::WordsCache* sharedWords)
    : TimerHost({T4_, T9_, T10_, T13_}),
      clock_(clock),
      engine_(state_, *this, random, sharedWords),
      T2_(clock, "T2", 1000, true),
      T4_(clock, "T4", 1, false),
      T9_(clock, "T9", 1000, false),
      T10_(clock, "T10", 1, false),
      T13_(clock, "T13", 1, false) {
  T2_.onTimer = [this] { engine_.T2Timer(); };
  // The exit sequence is the front end's: it stays armed as the sign of a farewell and does
  // nothing on its own.
  T9_.onTimer = [this] { engine_.T9Timer(); };
  T10_.onTimer = [this] { engine_.T10Timer(); };
  T13_.onTimer = [this] { engine_.T13Timer(); };
}

void Conversation::writeHeader() {
  // Counted by the Words.Dat cache's read, which the first turn then takes without reading the
  // file again; should that read fail, the header's own count reports the failure as the window's
  // header does.
  writeDialogueHeader(log_, clock_.now(), [this] {
    try {
      return engine_.wordsCache().preload();
    } catch (const base::Error&) {
      return base::countFileLines("Data base\\AI\\Words.dat");
    }
  });
}

void Conversation::greet() {
  T10_.setEnabled(true);
  engine_.T10Timer();
}

void Conversation::say(std::string phrase) {
  input_ = std::move(phrase);
  engine_.SpeakClick();
}

void Conversation::appendToLog() {
  toolkit::LineList file;
  appendDialogueRecord(file, log_.lines(), clock_.now());
}

void Conversation::show(Speaker who, const std::string& text) {
  const std::time_t now = clock_.now();
  log_.add(dialogueLogLine(who, text, now));
  if (onLine) onLine(Line{who, text, now});
}

}  // namespace conversation
