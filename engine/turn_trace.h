#pragma once
// What a turn did, told step by step to an observer: the knowledge-base tool's `why` and `test`
// explain a reply with it. The window and the terminal set no observer, and a turn without one
// looks for nothing beyond what it needs (the insult's fragment is searched again only for an
// observer). Texts are cp1251; line indexes count Words.Dat's lines as read, from 0.
#include <cstddef>
#include <string_view>

namespace engine {

class TurnTrace {
 public:
  virtual ~TurnTrace() = default;

  /// The phrase equals the previous one: the reply came from Povtor.Dat.
  virtual void repeatedPhrase() {}
  /// The phrase holds the insult fragment: the reply came from X.Dat.
  virtual void insult(std::string_view /*fragment*/) {}
  /// The phrase holds the topic fragment: learning writes no general reply for it.
  virtual void topicMark(std::string_view /*fragment*/) {}
  /// The long-phrase rule answered from BigString.Dat.
  virtual void longPhrase() {}
  /// A Words.Dat line answered: a branch line (branch scan) or a main line (main scans).
  virtual void keyLine(std::size_t /*index*/, std::string_view /*line*/, bool /*branch*/) {}
  /// The alternative drawn, from 1 to `count`.
  virtual void alternative(std::size_t /*drawn*/, std::size_t /*count*/) {}
  /// No line answered: the reply was picked from `source` (W1.Dat or W2.Dat).
  virtual void fallback(std::string_view /*source*/, std::string_view /*reply*/) {}
  /// The reply equalled the previous one, so a line of CPUpvt.dat was added to it.
  virtual void repeatAvoided() {}
};

}  // namespace engine
