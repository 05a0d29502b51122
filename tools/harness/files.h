#pragma once
// File helpers the fuzzers and benchmarks share: whole files as bytes and a fresh working folder.
// Header only: the fuzz scripts compile the sources without CMake.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace harness {

namespace fs = std::filesystem;

inline void writeBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The small files of a knowledge base every turn may need, one short line each, W2.Dat as given
/// and Collection.Dat empty; written afresh for each input, since learning makes some grow.
inline void writeSmallFiles(const fs::path& ai, std::string_view w2) {
  writeBytes(ai / "Povtor.Dat", "Povtor\r\n");
  writeBytes(ai / "X.Dat", "X\r\n");
  writeBytes(ai / "Collection.Dat", "");
  writeBytes(ai / "BigString.Dat", "Big\r\n");
  writeBytes(ai / "W1.Dat", "W1?\r\n");
  writeBytes(ai / "W2.Dat", w2);
  writeBytes(ai / "CPUpvt.dat", "Pvt\r\n");
  writeBytes(ai / "Pause.Dat", "Pause\r\n");
  writeBytes(ai / "AI.dat", "Header\r\nAI\r\n");
  writeBytes(ai / "Begin.dat", "Begin\r\n");
}

/// A memory file system when there is one (every learned line is flushed to disk), else the
/// temporary folder.
inline fs::path memoryFolder() {
  return fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
}

/// Makes a fresh folder `parent`/`prefix`-XXXXXX with the folders `inside` it (none when empty)
/// and makes it the current folder.
inline fs::path enterNewFolder(const fs::path& parent, std::string_view prefix,
                               const fs::path& inside = {}) {
  std::string pattern = (parent / (std::string(prefix) + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  const fs::path folder(pattern);
  if (!inside.empty()) fs::create_directories(folder / inside);
  fs::current_path(folder);
  return folder;
}

/// Removes the folder when the run ends normally; after a crash it stays for the inquiry. Its
/// name is kept apart from any static object, which may be gone by the time the handler runs.
inline void removeAtExit(const fs::path& folder) {
  static char name[256];
  std::snprintf(name, sizeof name, "%s", folder.c_str());
  std::atexit([] {
    std::error_code ignored;
    fs::current_path("/", ignored);
    fs::remove_all(name, ignored);
  });
}

/// Aborts the run when a checked promise does not hold.
inline void check(bool holds) {
  if (!holds) abort();
}

}  // namespace harness
