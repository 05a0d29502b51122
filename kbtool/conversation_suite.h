#pragma once
// The conversation suites of `boltomir-kb test`: phrases with what must come of each, run
// through TracedConversation. The format (UTF-8, one phrase a line):
//   # a comment
//   PHRASE => KEY | KEY2     the reply comes from a Words.Dat line whose key is one of these
//   PHRASE => "TEXT"         the reply is exactly TEXT
//   PHRASE => learned        no key answered, and learning added a line to Words.Dat
//   PHRASE => fallback       no key answered
//   PHRASE => any            anything: the phrase only moves the conversation on
// An empty line ends a conversation; the next phrase starts a new one on fresh files.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "kbtool/traced_conversation.h"

namespace kbtool {

struct Expectation {
  enum class Kind { Keys, Text, Learned, Fallback, Any };
  Kind kind = Kind::Any;
  std::vector<std::string> keys;  // Kind::Keys, UTF-8, as written
  std::string text;               // Kind::Text, UTF-8
  std::string written;            // the expectation as the suite spells it
};

struct SuiteStep {
  std::size_t line = 0;  // in the suite file, from 1
  std::string phrase;    // UTF-8
  Expectation expect;
};

struct Suite {
  std::vector<std::vector<SuiteStep>> conversations;
  std::vector<std::string> errors;  // "12: no \"=>\" between the phrase and what is expected"
};

Suite parseSuite(std::string_view text);

/// Whether the turn's path meets the expectation.
bool meets(const Expectation& expect, const TurnPath& path);

struct SuiteResult {
  std::size_t passed = 0;
  std::size_t failed = 0;
  /// One line for each failure: "SUITE:LINE: «PHRASE»: expected EXPECT, got «REPLY» — PATH".
  std::vector<std::string> failures;
};

/// Runs every conversation from a fresh start; `suiteName` heads the failure lines.
SuiteResult runSuite(const Suite& suite, TracedConversation& conversation,
                     const std::string& suiteName);

}  // namespace kbtool
