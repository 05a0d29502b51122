#include "shell/dialogue_window_host.h"

#include "base/list_file.h"
#include "modes/exchange_mode.h"

namespace shell {

std::string DialogueWindowHost::exchangePhrase() const {
  return modes::exchangePhraseOf(c_.LoadtxtCpuCpu);
}

void DialogueWindowHost::writeExchangeReply(const std::string& reply) {
  c_.LoadtxtCpuCpu.clear();
  c_.LoadtxtCpuCpu.add(reply);
  // The exchange file's old content is discarded whole, so even one holding a NUL byte is
  // replaced: refusing would stop the conversation at every turn.
  if (exchangePath_ != nullptr)
    base::replaceListFile(exchangePath_->text(), c_.LoadtxtCpuCpu.lines());
}

void DialogueWindowHost::setBusyCursor(bool busy) {
  screen_.setCursor(busy ? toolkit::Cursor::Hourglass : toolkit::Cursor::Default);
}

void DialogueWindowHost::playCue(engine::CuePlayer player, const std::string& file) {
  cues_.PlayCue(player == engine::CuePlayer::MP ? c_.MP : c_.MP2, file);
}

}  // namespace shell
