#include "shell/transcript.h"

#include "conversation/dialogue_record.h"

namespace shell {

void Transcript::ShowUserLine(const std::string& text) {
  show(text, c_.ColorDialog2, c_.FontDialog1, conversation::Speaker::User);
}

void Transcript::ShowCpuLine(const std::string& text) {
  show(text, c_.ColorDialog3, c_.FontDialog2, conversation::Speaker::Cpu);
}

void Transcript::show(const std::string& text, const toolkit::ColorDialog& color,
                      const toolkit::FontDialog& font, conversation::Speaker speaker) {
  // The line takes the dialog's colour; the font's own colour is not used.
  const toolkit::Font& f = font.font();
  c_.RE1.setInsertionStyle({color.color(), f.name, f.size, f.style});
  c_.RE1.appendLine(text);
  c_.Log.add(conversation::dialogueLogLine(speaker, text, clock_.now()));
}

}  // namespace shell
