/*
 * Turns suite text into conversations of steps and runs them. parseSuite reads the text line by
 * line, closes a conversation at each blank line, and collects malformed lines as numbered errors
 * instead of stopping. runSuite calls restart on the TracedConversation before each conversation,
 * says each phrase in order, and judges the returned TurnPath with meets. The step's expectation
 * decides which part of the path counts: the answering line's key, the reply text, or whether a
 * fallback happened.
 */
#include "kbtool/conversation_suite.h"

#include <algorithm>

#include "base/list_file.h"

namespace kbtool {

namespace {

// An all-blank text returns an empty view before `last` is looked for.
std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Splits only on " | " with its blanks, so "A|B" stays one key; an empty piece, as between two
// bars, is kept for parseExpectation to reject.
std::vector<std::string> splitKeys(std::string_view text) {
  std::vector<std::string> keys;
  while (true) {
    const std::size_t bar = text.find(" | ");
    keys.emplace_back(trimmed(text.substr(0, bar)));
    if (bar == std::string_view::npos) break;
    text.remove_prefix(bar + 3);
  }
  return keys;
}

// The expectation, or nothing when `text` is none of the forms.
std::optional<Expectation> parseExpectation(std::string_view text) {
  Expectation expect;
  expect.written = std::string(text);
  // The three words are tested before quotes and keys, so a key spelled exactly like one of them
  // cannot be expected.
  if (text == "learned") {
    expect.kind = Expectation::Kind::Learned;
  } else if (text == "fallback") {
    expect.kind = Expectation::Kind::Fallback;
  } else if (text == "any") {
    expect.kind = Expectation::Kind::Any;
  } else if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    expect.kind = Expectation::Kind::Text;
    expect.text = text.substr(1, text.size() - 2);
  } else {
    expect.kind = Expectation::Kind::Keys;
    expect.keys = splitKeys(text);
    // One empty key rejects the whole expectation, not just that key.
    if (std::any_of(expect.keys.begin(), expect.keys.end(),
                    [](const std::string& key) { return key.empty(); }))
      return std::nullopt;
  }
  return expect;
}

}  // namespace

Suite parseSuite(std::string_view text) {
  Suite suite;
  std::vector<SuiteStep> conversation;
  const auto endConversation = [&] {
    if (!conversation.empty()) suite.conversations.push_back(std::move(conversation));
    conversation.clear();
  };
  // Counts every raw line, blank and comment lines included, so step and error numbers are the
  // file's own line numbers from 1.
  std::size_t number = 0;
  for (const auto& raw : base::splitLines(text)) {
    ++number;
    const std::string_view line = trimmed(raw);
    if (line.empty()) {
      endConversation();
      continue;
    }
    // A comment line neither ends a conversation nor counts as a step.
    if (line.front() == '#') continue;
    // Only the first "=>" splits; any later one stays in the expectation.
    const std::size_t arrow = line.find("=>");
    const std::string at = std::to_string(number) + ": ";
    if (arrow == std::string_view::npos) {
      suite.errors.push_back(at + "no \"=>\" between the phrase and what is expected");
      continue;
    }
    const std::string_view phrase = trimmed(line.substr(0, arrow));
    const auto expect = parseExpectation(trimmed(line.substr(arrow + 2)));
    // A bad line is reported once, with a missing phrase taking precedence, and is left out
    // without ending its conversation.
    if (phrase.empty())
      suite.errors.push_back(at + "no phrase before \"=>\"");
    else if (!expect)
      suite.errors.push_back(at +
                             "expected a key, \"text\", learned, fallback or any after \"=>\"");
    else
      conversation.push_back({.line = number, .phrase = std::string(phrase), .expect = *expect});
  }
  // Closes the last conversation when the text does not end with a blank line.
  endConversation();
  return suite;
}

bool meets(const Expectation& expect, const TurnPath& path) {
  // A turn that reports an error fails every kind, even Any.
  if (!path.error.empty()) return false;
  switch (expect.kind) {
    case Expectation::Kind::Keys:
      // Fails when no key line answered; otherwise the answering key must equal one written key
      // exactly.
      return path.line &&
             std::find(expect.keys.begin(), expect.keys.end(), path.line->key) != expect.keys.end();
    case Expectation::Kind::Text:
      return path.reply == expect.text;
    case Expectation::Kind::Learned:
      return path.fallback.has_value() && path.learnedKey;
    case Expectation::Kind::Fallback:
      return path.fallback.has_value();
    case Expectation::Kind::Any:
      return true;
  }
  // Reached only for a value outside the enum's five kinds.
  return false;
}

SuiteResult runSuite(const Suite& suite, TracedConversation& conversation,
                     const std::string& suiteName) {
  SuiteResult result;
  for (const auto& steps : suite.conversations) {
    // Comes before every conversation, the first included, and never between steps, so the steps
    // of one conversation run on whatever the earlier turns changed.
    conversation.restart();
    for (const auto& step : steps) {
      const TurnPath path = conversation.say(step.phrase);
      if (meets(step.expect, path)) {
        ++result.passed;
        continue;
      }
      ++result.failed;
      std::string why;
      // Joins describePath's parts with "; ".
      for (const auto& part : describePath(path)) why += (why.empty() ? "" : "; ") + part;
      // For example "greetings:12: «hi»: expected HELLO, got «...» — " followed by the path.
      result.failures.push_back(suiteName + ":" + std::to_string(step.line) + ": «" + step.phrase +
                                "»: expected " + step.expect.written + ", got «" + path.reply +
                                "» — " + why);
    }
  }
  return result;
}

}  // namespace kbtool
