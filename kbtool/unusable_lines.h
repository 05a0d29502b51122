#pragma once
// The Words.Dat lines that can never answer, whatever is said: lines that break the engine's own
// line syntax (engine::KeyLine), which every scan passes over, and branch lines ("_") with no main
// line above them, which no branch scan reaches. Both check and lint report them, each in its own
// words around the same description.
#include <cstddef>
#include <string>
#include <vector>

#include "base/list_file.h"
#include "engine/key_line.h"

namespace kbtool {

struct UnusableLine {
  std::size_t index = 0;  // from 0
  /// The first syntax rule the line breaks; None for a well-formed branch line with no main line
  /// above it.
  engine::KeyLineFault fault = engine::KeyLineFault::None;

  bool orphanBranch() const { return fault == engine::KeyLineFault::None; }
  /// What is wrong, in a few words of English: "no final \";\" after the replies".
  std::string why() const;
};

/// The unusable lines of Words.Dat, in line order, one finding a line at the most.
std::vector<UnusableLine> unusableLines(const base::Lines& words);

}  // namespace kbtool
