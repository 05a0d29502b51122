/*
 * Finds the knowledge base's files in a folder the user names and tells how its text is encoded.
 * Names are compared after conversion to upper-case cp1251, so any letter case is found. Listings
 * skip dot-named entries and give sorted, relative, "/"-separated paths that callers can compare.
 * The encoding is judged from the bytes: an all-ASCII file says nothing, valid UTF-8 beyond ASCII
 * points to an export, and the first text file that is not valid UTF-8 decides that the folder is
 * not one.
 */
#include "kbtool/folder_access.h"

#include <algorithm>
#include <system_error>

#include "base/cp1251.h"
#include "base/file_bytes.h"
#include "base/text_case.h"
#include "base/working_folder.h"

namespace kbtool {

namespace fs = std::filesystem;

namespace {

std::string upperCp1251(std::string_view utf8Name) {
  return base::toUpper(base::utf8ToCp1251(utf8Name));
}

}  // namespace

std::optional<fs::path> findIgnoringCase(const fs::path& folder, std::string_view relative) {
  fs::path found = folder;
  std::error_code error;
  std::size_t start = 0;
  // Empty pieces from leading, doubled or trailing slashes are skipped, so "AI//Words.Dat" finds
  // the same entry, and an empty `relative` returns `folder` itself.
  while (start <= relative.size()) {
    const std::size_t end = std::min(relative.find('/', start), relative.size());
    const std::string component(relative.substr(start, end - start));
    start = end + 1;
    if (component.empty()) continue;
    // The exact spelling is tried first and needs no listing; an error here counts as absent.
    if (fs::exists(found / component, error)) {
      found /= component;
      continue;
    }
    std::optional<fs::path> match;
    const std::string wanted = upperCp1251(component);
    // When several entries equal the name ignoring case, the smallest wins, so the choice does not
    // depend on listing order; a listing error stops the listing, and only entries already seen
    // can match.
    for (fs::directory_iterator it(found, error), last; !error && it != last; it.increment(error)) {
      const fs::path name = it->path().filename();
      if (upperCp1251(name.string()) == wanted && (!match || name < *match)) match = name;
    }
    if (!match) return std::nullopt;
    found /= *match;
  }
  return found;
}

fs::path locateDataBase(const fs::path& folder) {
  if (base::holdsDataBase(folder)) return *findIgnoringCase(folder, "Data base");
  return folder;
}

namespace {

// The entries below `folder` that `wanted` takes, relative and "/"-separated, sorted; hidden
// names (the program's ".NAME.lock" files) and what lies below hidden folders left out.
template <class Wanted>
std::vector<std::string> entriesBelow(const fs::path& folder, Wanted wanted) {
  std::vector<std::string> entries;
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), last; !error && it != last;
       it.increment(error)) {
    // For a dot-named folder, recursion is turned off before the next increment, so nothing below
    // it is listed either.
    if (it->path().filename().string().starts_with(".")) {
      if (it->is_directory(error)) it.disable_recursion_pending();
      continue;
    }
    // The predicate shares `error`, so an error it sets ends the walk at the loop's next check.
    if (wanted(*it, error))
      entries.push_back(it->path().lexically_relative(folder).generic_string());
  }
  // Sorted so that callers can compare two listings with set_difference.
  std::sort(entries.begin(), entries.end());
  return entries;
}

}  // namespace

std::vector<std::string> filesBelow(const fs::path& folder) {
  // A link to a file is listed by its own name: the seeded dictionary links to the installed
  // copy, and a name taken from the link's target would lead writers out of the folder.
  return entriesBelow(folder, [](const fs::directory_entry& entry, std::error_code& error) {
    // Reads as a regular file through a link, so a link to a file is listed and a link that leads
    // nowhere is not.
    return entry.is_regular_file(error);
  });
}

std::vector<std::string> otherEntriesBelow(const fs::path& folder) {
  return entriesBelow(folder, [](const fs::directory_entry& entry, std::error_code& error) {
    // Folders are walked into rather than listed; what is left are pipes, sockets, devices and
    // links that lead nowhere.
    return !entry.is_regular_file(error) && !entry.is_directory(error);
  });
}

std::string whyUnreadable(const fs::path& file) {
  std::error_code error;
  // Only the file's kind is told apart; a regular file that cannot be opened gets the second
  // reason.
  if (!fs::is_regular_file(file, error))
    return "is not a regular file (a named pipe, a socket, a device or a link that leads nowhere)";
  return "cannot be read";
}

bool readsAsUtf8(std::string_view line) {
  bool multiByte = false;
  for (std::size_t i = 0; i < line.size();) {
    const auto lead = static_cast<unsigned char>(line[i]);
    // The lead byte gives the length: below 0x80 one byte, 110xxxxx two, 1110xxxx three, 11110xxx
    // four; a stray continuation byte or 0xF8 and above gives 0 and fails.
    const std::size_t length = lead < 0x80             ? 1
                               : (lead & 0xE0) == 0xC0 ? 2
                               : (lead & 0xF0) == 0xE0 ? 3
                               : (lead & 0xF8) == 0xF0 ? 4
                                                       : 0;
    // A sequence cut off by the end of the text fails, so 0xC3 as the last byte fails while 0xC3
    // 0xA9 passes.
    if (length == 0 || i + length > line.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80) return false;
    multiByte = multiByte || length > 1;
    i += length;
  }
  // A valid all-ASCII line returns false: only a multibyte character proves UTF-8.
  return multiByte;
}

TextForm textFormBelow(const fs::path& folder) {
  TextForm form;
  for (const auto& file : filesBelow(folder)) {
    if (!isTextFile(file)) continue;
    const auto bytes = base::readFileBytes(folder / file);
    // An unreadable file is passed over, not counted either way.
    if (!bytes) continue;
    const bool ascii = std::all_of(bytes->begin(), bytes->end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) continue;
    // Stops at the first failing file, so `beyondAscii` reflects only the files listed before it.
    if (!readsAsUtf8(*bytes)) {
      form.notUtf8 = file;
      break;
    }
    form.beyondAscii = true;
  }
  return form;
}

bool isUtf8Export(const fs::path& folder) {
  const TextForm form = textFormBelow(folder);
  // An all-ASCII folder, or one with no readable text file, is not an export.
  return !form.notUtf8 && form.beyondAscii;
}

bool isTextFile(std::string_view relative) {
  // ".dat" and ".Dat" both become ".DAT"; a name with no extension is not text.
  const std::string extension = upperCp1251(fs::path(relative).extension().string());
  return extension == ".DAT" || extension == ".INI" || extension == ".TXT";
}

}  // namespace kbtool
