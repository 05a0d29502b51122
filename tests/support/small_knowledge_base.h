#pragma once
// A test of a front end on the small knowledge base, in a fresh working folder's "Data base/AI":
// a greeting key and a farewell key (its reply carries the exit marker), one line in each answer
// file, and one past dialogue in Log.dat. With the lowest draws the greeting is spoken and every
// pick takes a file's first line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/working_folder.h"

namespace testing_support {

class SmallKnowledgeBaseTest : public ::testing::Test {
 protected:
  SmallKnowledgeBaseTest();

  /// Replaces a file of "Data base/AI" by these UTF-8 lines (written as cp1251, CR LF).
  void write(const std::string& name, const std::vector<std::string>& utf8Lines) const;
  /// The lines of a file of "Data base/AI", as UTF-8.
  std::vector<std::string> read(const std::string& name) const;

  WorkingFolder folder_;
};

}  // namespace testing_support
