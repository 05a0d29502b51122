/*
 * Disarms T12, clears the dialogue view and writes Log's header stamped with the clock's time.
 */
#include "shell/dialogue_header.h"

#include "conversation/dialogue_record.h"

namespace shell {

void DialogueHeader::T12Timer() {
  c_.T12.setEnabled(false);
  c_.RE1.clear();
  conversation::writeDialogueHeader(c_.Log, clock_.now());
}

}  // namespace shell
