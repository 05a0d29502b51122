#pragma once
// The tool's tests work on a "Data base" folder in a temporary working folder, written file by
// file from UTF-8 lines (stored as the program stores them: cp1251, CR LF) or from raw bytes.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/working_folder.h"

namespace kbtool_testing {

using Lines = std::vector<std::string>;
/// Files below "Data base" ("AI/Words.Dat") with their UTF-8 lines.
using KnowledgeFiles = std::vector<std::pair<std::string, Lines>>;

class KnowledgeBaseFolder {
 public:
  explicit KnowledgeBaseFolder(const KnowledgeFiles& files) {
    for (const auto& [file, lines] : files) write(file, lines);
  }

  std::filesystem::path dataBase() const { return folder_.path() / "Data base"; }
  void write(const std::string& file, const Lines& utf8Lines) const {
    folder_.writeLines("Data base/" + file, utf8Lines);
  }
  void writeBytes(const std::string& file, std::string_view bytes) const {
    folder_.writeBytes("Data base/" + file, bytes);
  }
  std::string readBytes(const std::string& file) const {
    return folder_.readBytes("Data base/" + file);
  }
  void remove(const std::string& file) const { std::filesystem::remove(dataBase() / file); }

  testing_support::WorkingFolder folder_;
};

}  // namespace kbtool_testing
