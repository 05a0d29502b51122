#pragma once
// A conversation with the real engine on a ConversationCopy, one phrase at a time, each turn's
// path recorded: what `why` prints and what `test` checks. The engine runs in a
// conversation::Conversation whose clock never ticks (no remark comes with time), with draws from
// a fixed seed, so a run is repeatable.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/list_file.h"

namespace kbtool {

class ConversationCopy;

/// The path one turn took. Texts are UTF-8.
struct TurnPath {
  std::string phrase;  // the user line, as normalised
  std::string reply;   // the bot line, as shown
  std::string error;   // the error box's text, when the turn failed
  bool repeated = false;
  bool longPhrase = false;
  std::string insult;  // the insult fragment that answered
  std::string topic;   // the topic fragment found
  struct KeyLineHit {
    std::size_t number = 0;   // line number in the user's Words.Dat (or in the copy, see below)
    bool inCopyOnly = false;  // the line was changed by learning earlier in this conversation
    std::string key;          // the key as written, depth marks included
    bool branch = false;
    bool wholeKey = false;  // a main line found by its whole key (else by its key words)
    /// Where the key, or each key word, stood in the phrase: "«ЕШЬ» in «слушаешь»".
    std::vector<std::string> foundIn;
  };
  std::optional<KeyLineHit> line;
  std::size_t drawn = 0, alternatives = 0;
  std::string followUp;
  bool exitMarker = false;
  struct FallbackHit {
    std::string file;  // "AI/W1.Dat"
    std::size_t number = 0;
  };
  std::optional<FallbackHit> fallback;
  bool repeatAvoided = false;
  /// What learning (or the insult's record) wrote: "AI/Words.Dat + «ПРИВЕТ БОТ^»".
  std::vector<std::string> written;
  bool learnedKey = false;  // a line was added to Words.Dat
};

class TracedConversation {
 public:
  /// Copies the engine's files of `dataBase`; throws CopyError.
  explicit TracedConversation(const std::filesystem::path& dataBase);
  ~TracedConversation();

  /// Says one UTF-8 phrase in the current conversation.
  TurnPath say(const std::string& phrase);
  /// A new conversation: fresh files, fresh state, the same seed.
  void restart();

 private:
  struct Engine;
  std::unique_ptr<ConversationCopy> copy_;
  base::Lines startWords_;  // Words.Dat as the conversation started, for line numbers
  std::unique_ptr<Engine> engine_;
};

/// The path as lines of text for a person: "line 12 of AI/Words.Dat, whole key «ПРИВЕТ»", ...
std::vector<std::string> describePath(const TurnPath& path);

}  // namespace kbtool
