// libFuzzer target: the settings file read by row and written back by key. The input's first
// line is the path to save under "Adres"; the rest, byte for byte, is Config.ini.
// Checks every row's reading against the rule (the value after the first "=", empty rows on an
// empty list, "List index out of bounds (row - 1)" past the end), and that the save changes
// exactly the first "Adres" line (or appends one), keeps every other row, and never rewrites a
// file that holds a NUL byte.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "base/list_file.h"
#include "base/text_case.h"
#include "shell/settings.h"
#include "toolkit/line_list.h"
#include "tools/harness/files.h"

namespace {

namespace fs = std::filesystem;
using harness::check;
using harness::readBytes;
using harness::writeBytes;

const fs::path& workingFolder() {
  static const fs::path folder =
      harness::enterNewFolder(harness::memoryFolder(), "boltomir-fuzz-settings", "Data base/ini");
  return folder;
}

std::string valueOf(const std::string& line) {
  const auto equals = line.find('=');
  return equals == std::string::npos ? line : line.substr(equals + 1);
}

bool hasKey(const std::string& line, std::string_view key) {
  const auto equals = line.find('=');
  return equals != std::string::npos &&
         base::toUpper(line.substr(0, equals)) == base::toUpper(std::string(key));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t firstBreak = text.find('\n');
  if (firstBreak == std::string_view::npos) return 0;
  const std::string path(text.substr(0, firstBreak));
  if (path.find_first_of(std::string_view("\r\0", 2)) != std::string::npos) return 0;
  text.remove_prefix(firstBreak + 1);
  const fs::path file = workingFolder() / "Data base" / "ini" / "Config.ini";
  writeBytes(file, text);

  toolkit::LineList ConfigFile;
  shell::Settings settings(ConfigFile);
  settings.Load();
  const base::Lines rows = ConfigFile.lines();
  check(rows == base::splitLines(text));
  for (int row = 1; row <= 40; ++row) {
    const bool past = !rows.empty() && row > static_cast<int>(rows.size());
    try {
      const std::string value = settings.ConfigValue(row);
      check(!past);
      check(value == (rows.empty() ? std::string() : valueOf(rows[row - 1])));
      check(settings.SwitchValue(row) == base::toUpper(value));
      settings.StyleValue(row);
      try {
        settings.IntegerValue(row);
      } catch (const base::Error& error) {
        check(std::string(error.what()) == "'" + value + "' is not a valid integer value");
      }
    } catch (const base::Error& error) {
      check(past);
      check(std::string(error.what()) ==
            "List index out of bounds (" + std::to_string(row - 1) + ")");
    }
  }

  const bool holdsNul = text.find('\0') != std::string_view::npos;
  try {
    settings.SaveConfigValue("Adres", path);
    check(!holdsNul);
  } catch (const base::Error&) {
    check(holdsNul);
    check(readBytes(file) == text);
    return 0;
  }
  base::Lines expected = rows;
  bool replaced = false;
  for (auto& row : expected) {
    if (!hasKey(row, "Adres")) continue;
    row = "Adres=" + path;
    replaced = true;
    break;
  }
  if (!replaced) expected.push_back("Adres=" + path);
  check(ConfigFile.lines() == expected);
  settings.Load();
  check(ConfigFile.lines() == expected);
  return 0;
}
