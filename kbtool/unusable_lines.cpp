/*
 * Walks Words.Dat once from top to bottom, parsing each line with engine::KeyLine. It records a
 * finding for a line that breaks the syntax, and for a well-formed branch line met before any
 * well-formed main line. faultText turns a fault into the words that UnusableLine::why returns.
 */
#include "kbtool/unusable_lines.h"

namespace kbtool {

namespace {

const char* faultText(engine::KeyLineFault fault) {
  switch (fault) {
    case engine::KeyLineFault::EmptyLine:
      return "empty line";
    case engine::KeyLineFault::NoCaret:
      return "no \"^\" after the key";
    case engine::KeyLineFault::EmptyKey:
      return "empty key";
    case engine::KeyLineFault::MarkInKey:
      return "\";\" or \"^\" in the key";
    case engine::KeyLineFault::NoFinalSemicolon:
      return "no final \";\" after the replies";
    case engine::KeyLineFault::TextAfterLastSemicolon:
      return "text after the last \";\"";
    case engine::KeyLineFault::EmptyReply:
      return "an empty reply";
    case engine::KeyLineFault::None:
      break;
  }
  // Only None reaches this, and why() never passes None, because None marks an orphan branch.
  return "";
}

}  // namespace

std::string UnusableLine::why() const {
  return orphanBranch() ? "a branch line with no main line above it" : faultText(fault);
}

std::vector<UnusableLine> unusableLines(const base::Lines& words) {
  std::vector<UnusableLine> unusable;
  bool mainLineAbove = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const engine::KeyLine line(words[i]);
    // The fault test comes first, so a malformed depth-0 line never sets mainLineAbove. Once one
    // well-formed main line is seen, no later branch counts as orphaned.
    if (const auto fault = line.fault(); fault != engine::KeyLineFault::None)
      unusable.push_back({.index = i, .fault = fault});
    else if (line.depth() == 0)
      mainLineAbove = true;
    else if (!mainLineAbove)
      unusable.push_back({.index = i});
  }
  return unusable;
}

}  // namespace kbtool
