// libFuzzer target: one whole dialogue turn on a fuzzed Words.Dat and phrase, then the follow-up
// and delayed-remark jobs, in a small knowledge base in a temporary folder.
//
// A second turn follows on the same engine, whose Words.Dat cache now holds the file unchanged
// and builds its key index; the same turn on an engine that reads the file afresh must give the
// same reply, branch context and files, or the target aborts.
//
// Input: byte 0 holds the pending branch depth (bits 0-1), the mode (bit 2: Cpu\Cpu) and the
// seed of the draws (bits 3-7); byte 1 the pending branch line. The rest is text: the first line
// is the phrase, the second the bot's previous reply, the third the user's previous phrase, and
// everything after them, byte for byte, is Words.Dat.
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "base/list_file.h"
#include "engine/conversation_state.h"
#include "engine/dialogue_engine.h"
#include "engine/dialogue_host.h"
#include "engine/index_builder.h"
#include "tools/harness/fakes.h"
#include "tools/harness/files.h"

namespace {

namespace fs = std::filesystem;
using harness::readBytes;
using harness::SeededDraws;
using harness::writeBytes;

class FuzzHost final : public engine::DialogueHost {
 public:
  bool cpuUser = true;
  std::string phrase;
  bool enabled[4] = {};
  int interval[4] = {50, 1000, 1, 1};

  bool userMode() const override { return cpuUser; }
  std::string inputText() const override { return cpuUser ? phrase : std::string(); }
  std::string exchangePhrase() const override { return cpuUser ? std::string() : phrase; }
  void writeExchangeReply(const std::string&) override {}
  void clearInput() override {}
  void setBusyCursor(bool) override {}
  void playCue(engine::CuePlayer, const std::string&) override {}
  void showUserLine(const std::string&) override {}
  void showCpuLine(const std::string&) override {}
  void setTimerEnabled(engine::EngineTimer timer, bool on) override { enabled[index(timer)] = on; }
  bool timerEnabled(engine::EngineTimer timer) const override { return enabled[index(timer)]; }
  void setTimerInterval(engine::EngineTimer timer, int ms) override { interval[index(timer)] = ms; }
  int timerInterval(engine::EngineTimer timer) const override { return interval[index(timer)]; }

 private:
  static int index(engine::EngineTimer timer) { return static_cast<int>(timer); }
};

// The working folder, made once: on a memory file system when there is one, since every
// learned line is flushed to disk.
const fs::path& workingFolder() {
  static const fs::path folder =
      harness::enterNewFolder(harness::memoryFolder(), "boltomir-fuzz", "Data base/AI");
  return folder;
}

std::string_view takeLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  const std::string_view line = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const fs::path ai = workingFolder() / "Data base" / "AI";
  std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
  const std::string_view phrase = takeLine(text);
  const std::string_view previousReply = takeLine(text);
  const std::string_view previousPhrase = takeLine(text);
  harness::writeSmallFiles(ai, "W2\r\n\r\n");
  writeBytes(ai / "Words.Dat", text);

  engine::ConversationState state;
  state.BranchDepth = data[0] & 3;
  state.BranchLine = data[1];
  state.LastCpuPhrase = previousReply;
  state.LastUserPhrase = previousPhrase;
  FuzzHost host;
  host.cpuUser = (data[0] & 4) == 0;
  host.phrase = phrase;
  SeededDraws random(data[0] >> 3);
  engine::DialogueEngine dialogue(state, host, random);
  // The files were written a moment ago; the cache trusts them at once and builds the index
  // within the turn, so the index is reached.
  dialogue.wordsCache().setSettleTime(std::chrono::nanoseconds(0));
  dialogue.wordsCache().setIndexBuilder(std::make_unique<engine::InlineIndexBuilder>());
  try {
    dialogue.SpeakClick();
    if (state.BranchDepth < 0) abort();
    for (int tick = 0; tick < 80 && host.timerEnabled(engine::EngineTimer::FollowUp); ++tick)
      dialogue.T13Timer();
    host.setTimerEnabled(engine::EngineTimer::DelayedRemark, true);
    dialogue.T9Timer();
    dialogue.T9Timer();
  } catch (const base::Error&) {
    // A file step failed (an empty pick, a write refused): the turn ends there by design.
  }

  // The second turn says the previous reply back, on the kept lines and on lines read afresh.
  const engine::ConversationState stateBefore = state;
  const SeededDraws randomBefore = random;
  const char* const changing[] = {"Words.Dat", "W1.Dat", "W2.Dat", "Collection.Dat"};
  std::string filesBefore[4];
  for (int i = 0; i < 4; ++i) filesBefore[i] = readBytes(ai / changing[i]);
  host.phrase = previousReply.empty() ? phrase : previousReply;
  const FuzzHost hostBefore = host;
  auto secondTurn = [&](engine::DialogueEngine& engine, engine::ConversationState& turnState) {
    std::string outcome;
    try {
      engine.SpeakClick();
    } catch (const base::Error& error) {
      outcome = std::string("error ") + error.what();
    }
    outcome += "|" + turnState.CpuPhrase + "|" + turnState.FollowUpPhrase + "|" +
               std::to_string(turnState.BranchDepth) + "|" + std::to_string(turnState.BranchLine);
    for (const char* name : changing) outcome += "|" + readBytes(ai / name);
    return outcome;
  };
  const std::string cached = secondTurn(dialogue, state);
  for (int i = 0; i < 4; ++i) writeBytes(ai / changing[i], filesBefore[i]);
  engine::ConversationState freshState = stateBefore;
  SeededDraws freshRandom = randomBefore;
  FuzzHost freshHost = hostBefore;
  engine::DialogueEngine fresh(freshState, freshHost, freshRandom);
  fresh.wordsCache().setEnabled(false);
  const std::string afresh = secondTurn(fresh, freshState);
  if (afresh != cached) {
    if (getenv("FUZZ_SHOW"))
      fprintf(stderr, "cached: %s\nafresh: %s\n", cached.c_str(), afresh.c_str());
    abort();
  }
  return 0;
}
