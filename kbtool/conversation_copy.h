#pragma once
// The knowledge base a `why` or `test` conversation runs on: the files the engine reads and
// writes, copied from the user's "Data base" folder (cp1251, or a UTF-8 export converted back)
// into a temporary folder that becomes the working folder while the copy lives. The user's files
// are never written; learning writes into the copy.
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kbtool {

/// The copy cannot be made: a file cannot be read or converted, or the folder not made.
class CopyError : public std::runtime_error {
 public:
  explicit CopyError(const std::string& message) : std::runtime_error(message) {}
};

class ConversationCopy {
 public:
  /// Reads the engine's files below `dataBase` (letter case ignored) and writes the copy; throws
  /// CopyError. The working folder is the copy's until destruction.
  explicit ConversationCopy(const std::filesystem::path& dataBase);
  ~ConversationCopy();
  ConversationCopy(const ConversationCopy&) = delete;
  ConversationCopy& operator=(const ConversationCopy&) = delete;

  /// Writes every file back as it was read: a fresh start for the next conversation.
  void reset();
  /// The bytes `name` ("AI/Words.Dat") starts with at each reset, cp1251; empty when the folder
  /// has no such file.
  std::string_view startBytes(const std::string& name) const;
  /// The copy's "Data base" folder.
  std::filesystem::path dataBase() const { return folder_ / "Data base"; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
  std::map<std::string, std::string> files_;  // "AI/Words.Dat" -> cp1251 bytes
};

}  // namespace kbtool
