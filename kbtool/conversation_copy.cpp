/*
 * Sets up a temporary copy of a knowledge base for running conversation turns. The constructor
 * reads each turn file it finds and converts a UTF-8 export to cp1251. It keeps the bytes in
 * files_, writes them under a new temporary folder and makes that folder the current one. The
 * destructor returns to the previous folder and deletes the copy. reset rewrites the AI folder
 * from files_, and startBytes returns a file's saved starting bytes.
 */
#include "kbtool/conversation_copy.h"

#include <stdlib.h>

#include <string_view>
#include <system_error>

#include "base/file_bytes.h"
#include "base/text_conversion.h"
#include "kbtool/folder_access.h"

namespace kbtool {

namespace fs = std::filesystem;

namespace {

// Every file a turn reads or writes, spelled as the engine spells it. The dictionary and the
// pictures stay behind: a turn never reads them, and the dictionary alone is large.
constexpr std::string_view kTurnFiles[] = {
    "AI/Words.Dat",     "AI/Povtor.Dat", "AI/X.Dat",     "AI/Collection.Dat",
    "AI/BigString.Dat", "AI/W1.Dat",     "AI/W2.Dat",    "AI/CPUpvt.dat",
    "AI/Pause.Dat",     "AI/AI.dat",     "AI/Begin.dat",
};

fs::path makeTemporaryFolder() {
  std::string pattern = (fs::temp_directory_path() / "boltomir-kb.XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place and creates the folder, so pattern ends up holding that
  // folder's path.
  if (::mkdtemp(pattern.data()) == nullptr)
    throw CopyError("cannot make a temporary folder in " + fs::temp_directory_path().string());
  return pattern;
}

}  // namespace

ConversationCopy::ConversationCopy(const fs::path& dataBase) {
  const bool utf8 = isUtf8Export(dataBase);
  for (const std::string_view name : kTurnFiles) {
    const auto path = findIgnoringCase(dataBase, name);
    if (!path) continue;  // the turn that needs it fails as the program's would
    auto bytes = base::readFileBytes(*path);
    if (!bytes) throw CopyError(path->string() + ": cannot be read");
    if (utf8) {
      auto conversion = base::utf8TextToCp1251(*bytes);
      if (conversion.refusal)
        throw CopyError(std::string(name) + ":" + std::to_string(conversion.refusal->line) + ": " +
                        conversion.refusal->why);
      bytes = std::move(conversion.bytes);
    }
    // Keyed by the kTurnFiles spelling whatever the case on disk, so the copy is written under the
    // names listed there.
    files_.emplace(name, std::move(*bytes));
  }
  folder_ = makeTemporaryFolder();
  std::error_code error;
  fs::create_directories(folder_ / "Data base" / "AI", error);
  reset();
  previous_ = fs::current_path();
  fs::current_path(folder_);
}

ConversationCopy::~ConversationCopy() {
  std::error_code error;
  fs::current_path(previous_, error);
  fs::remove_all(folder_, error);
}

void ConversationCopy::reset() {
  std::error_code error;
  // Removes every file a turn may have added before rewriting the saved ones, so each reset starts
  // from the same state.
  for (const auto& entry : fs::directory_iterator(folder_ / "Data base" / "AI", error))
    fs::remove(entry.path(), error);
  for (const auto& [name, bytes] : files_)
    if (!base::writeFileBytes(folder_ / "Data base" / name, bytes))
      throw CopyError((folder_ / "Data base" / name).string() + ": cannot be written");
}

std::string_view ConversationCopy::startBytes(const std::string& name) const {
  const auto file = files_.find(name);
  // An empty view for a file that was not found; otherwise a view into files_, valid while this
  // copy lives.
  return file == files_.end() ? std::string_view() : std::string_view(file->second);
}

}  // namespace kbtool
