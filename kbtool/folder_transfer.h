#pragma once
// export and import of boltomir-kb: a whole "Data base" folder to the editors' form (UTF-8, LF)
// and back to the program's (cp1251, CR LF), other files (sounds, pictures) copied as they are.
// Export then import gives back the same bytes for every text file whose lines all end in CR LF
// and which holds no NUL byte, as the program itself writes them.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kbtool {

struct TransferReport {
  std::vector<std::string> problems;  // "AI/W1.Dat:3: character U+20AC cannot be written in cp1251"
  std::vector<std::string> warnings;  // text files that will not come back byte for byte
  std::size_t files = 0;              // files written
  std::vector<std::string> kept;      // import: files of the target that the export does not hold
};

/// Writes every file below `from` to the same place below `to`, text files as UTF-8 with LF.
/// Unreadable or unwritable files are problems; the others are still written. What is no regular
/// file (a named pipe, a device) is never opened: it is left out with a warning. A `to` that holds
/// files the export would not write (a stale file would come back at the next import) is
/// refused, naming them, with nothing written; hidden files (".git") do not count.
TransferReport exportFolder(const std::filesystem::path& from, const std::filesystem::path& to);

/// Why `from` is not a folder that export made (no "AI/Words.Dat", or text in cp1251), or
/// nothing.
std::optional<std::string> whyNotAnExport(const std::filesystem::path& from);

/// Converts every file below `from` first, and writes nothing when any text file holds a
/// character cp1251 cannot hold (each such file named with its first such line) or a file cannot
/// be read; otherwise writes them all below `to`, text files as cp1251 with CR LF, replacing the
/// files of the same names; the other files of `to` stay, and are listed in `kept`. What is no
/// regular file is left out with a warning, as by export. A `from` that
/// is no export (no "AI/Words.Dat", or text in cp1251) is refused with nothing written.
TransferReport importFolder(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace kbtool
