/*
 * Records Log's lines through LBvrf with the clock's time, then closes Self.
 */
#include "shell/exit_command.h"

#include "conversation/dialogue_record.h"

namespace shell {

void ExitCommand::N4Click() {
  conversation::appendDialogueRecord(c_.LBvrf, c_.Log.lines(), clock_.now());
  c_.Self.close();
}

}  // namespace shell
