#pragma once
// Finding the knowledge base's files below a folder the user names, with letter case ignored as
// the program ignores it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kbtool {

/// The file or folder at `relative` ("/"-separated, cp1251-spellable names in UTF-8) below
/// `folder`, each component taken in its exact spelling when present, else the entry equal to it
/// ignoring case; nothing when a component matches nothing.
std::optional<std::filesystem::path> findIgnoringCase(const std::filesystem::path& folder,
                                                      std::string_view relative);

/// The "Data base" folder that `folder` names: the "Data base" below it when it holds one, else
/// `folder` itself.
std::filesystem::path locateDataBase(const std::filesystem::path& folder);

/// The regular files below `folder`, relative and "/"-separated, sorted; hidden names (the
/// program's ".NAME.lock" files) and what lies below hidden folders left out.
std::vector<std::string> filesBelow(const std::filesystem::path& folder);

/// What else lies below `folder`, listed as filesBelow lists: entries that are neither regular
/// files nor folders (named pipes, sockets, devices, links that lead nowhere), which no reader
/// opens.
std::vector<std::string> otherEntriesBelow(const std::filesystem::path& folder);

/// Why a file found below a folder could not be read: "is not a regular file (a named pipe, ...)"
/// (which no reader opens, as the program opens none) or "cannot be read".
std::string whyUnreadable(const std::filesystem::path& file);

/// Text that is valid UTF-8 and holds a character beyond ASCII: cp1251 Russian text almost
/// never forms valid UTF-8, so such a text was saved in UTF-8.
bool readsAsUtf8(std::string_view text);

/// How the text files below a folder are written, read in filesBelow's order (unreadable files
/// passed over) up to the first that is not UTF-8.
struct TextForm {
  std::optional<std::string> notUtf8;  // the first text file beyond ASCII that is not UTF-8
  bool beyondAscii = false;            // a text file before it holds a character beyond ASCII
};
TextForm textFormBelow(const std::filesystem::path& folder);

/// A folder whose text files are all valid UTF-8, some with a character beyond ASCII: an export
/// (boltomir-kb export), not the program's cp1251 folder.
bool isUtf8Export(const std::filesystem::path& folder);

/// A file that the program reads as text (by its extension: .dat, .ini, .txt, any letter case).
bool isTextFile(std::string_view relative);

}  // namespace kbtool
