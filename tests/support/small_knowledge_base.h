#pragma once
// The small knowledge base the conversation's front ends are tested on, in a working folder's
// "Data base/AI": a greeting key and a farewell key (its reply carries the exit marker), one line
// in each answer file, and one past dialogue in Log.dat. With the lowest draws the greeting is
// spoken and every pick takes a file's first line.
#include "tests/support/working_folder.h"

namespace testing_support {

void writeSmallKnowledgeBase(const WorkingFolder& folder);

}  // namespace testing_support
