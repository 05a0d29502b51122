// Nothing learned is lost: a write that fails leaves the file as it was and says so, and two
// copies of the program learning into one folder at the same time keep every line.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/text_case.h"
#include "tests/engine/engine_fixture.h"
#include "tests/support/file_size_limit.h"

namespace engine_testing {
namespace {

using testing_support::cp;
using testing_support::utf8;

using testing_support::FileSizeLimit;

// Returns the set of entry names directly inside the folder, without recursing. The caller
// compares the sets taken before and after a turn to spot files that were left behind.
std::set<std::string> namesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

class FileSafetyTest : public EngineTest {
 protected:
  // Sixty key lines of about 28 bytes each make Words.Dat roughly 1.7 KB in CP1251, so any rewrite
  // of it exceeds the 1024-byte limit used below.
  FileSafetyTest() {
    std::vector<std::string> words;
    for (int i = 0; i < 60; ++i)
      words.push_back("КЛЮЧ НОМЕР " + std::to_string(i) + "^Ответ номер " + std::to_string(i) +
                      ".;");
    write("Words.Dat", words);
  }

  // A phrase of the topic list is learned as a key only, so Words.Dat is the one file written.
  void expectTheWordsWriteFailsAndChangesNothing(const std::function<void()>& duringTurn) {
    const std::string before = folder.readBytes("Data base/AI/Words.Dat");
    const auto aiFolder = folder.path() / "Data base" / "AI";
    const auto namesBefore = namesIn(aiFolder);
    random.script({2, 2, 0});
    host.input = cp("Меня зовут Саша");
    try {
      duringTurn();
      // Reached only if the turn returns normally.
      ADD_FAILURE() << "the write did not fail";
    } catch (const base::Error& error) {
      EXPECT_EQ(utf8(error.what()), "Cannot create file Data base\\AI\\Words.Dat");
    }
    EXPECT_EQ(folder.readBytes("Data base/AI/Words.Dat"), before);
    std::set<std::string> namesAfter = namesIn(aiFolder);
    // The lock file may remain after the turn, so it is removed from the set before the
    // comparison. Any other new name would be a leftover temporary file.
    namesAfter.erase(".Words.Dat.lock");
    EXPECT_EQ(namesAfter, namesBefore) << "no temporary file is left behind";
    // The user's line was shown before the write failed.
    EXPECT_EQ(host.lines(), std::vector<std::string>{"user Меня зовут Саша."});
    // The failed turn does not record the phrase as the last user phrase.
    EXPECT_TRUE(state.LastUserPhrase.empty());
  }
};

TEST_F(FileSafetyTest, AWriteStoppedByTheFileSizeLimitLeavesWordsDatUnchanged) {
  expectTheWordsWriteFailsAndChangesNothing([this] {
    // The limit lives only inside the lambda, so the snapshots and later reads run without it.
    const FileSizeLimit limit(1024);
    engine.SpeakClick();
  });
}

TEST_F(FileSafetyTest, AReadOnlyFolderLeavesWordsDatUnchanged) {
  // The superuser ignores directory permissions, so the write would succeed and the test could not
  // fail the write.
  if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
  const auto aiFolder = folder.path() / "Data base" / "AI";
  expectTheWordsWriteFailsAndChangesNothing([&] {
    // Mode 0555 lets the folder be read and entered but lets no file be created in it. It is set
    // after the snapshot, so the "before" reads still work.
    chmod(aiFolder.c_str(), 0555);
    engine.SpeakClick();
  });
}

TEST_F(FileSafetyTest, AFileHoldingANulByteIsNeverRewrittenShorter) {
  // Reading stops at the NUL; a rewrite from what was read would drop the rest of the file.
  const struct {
    const char* why;
    std::string file;
    std::string phrase;
    std::vector<int> draws;
  } rows[] = {
      {.why = "Words.Dat, by a learned key",
       .file = "Words.Dat",
       .phrase = "Меня зовут Саша",
       .draws = {2, 2, 0}},
      {.why = "W2.Dat, by a learned general reply",
       .file = "W2.Dat",
       .phrase = "Ну ладно",
       .draws = {1, 2, 0}},
      {.why = "W1.Dat, by a learned question",
       .file = "W1.Dat",
       .phrase = "Кто ты?",
       .draws = {1, 2, 0}},
      {.why = "Collection.Dat, by a recorded insult",
       .file = "Collection.Dat",
       .phrase = "Ты лох",
       .draws = {2, 0}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    writeSmallKnowledgeBase();
    const std::string onDisk = "Data base/AI/" + row.file;
    // The file's own lines are followed by a NUL and 100 more lines, so a rewrite from the text
    // read before the NUL would be much shorter.
    std::string bytes = folder.readBytes(onDisk) + std::string(1, '\0');
    for (int i = 0; i < 100; ++i) bytes += cp("строка после нуля " + std::to_string(i) + "\r\n");
    folder.writeBytes(onDisk, bytes);
    // State is reset per row, so one row's last phrases do not steer the next row.
    state = {};
    host.input = cp(row.phrase);
    for (const int draw : row.draws) random.script({draw});
    try {
      engine.SpeakClick();
      ADD_FAILURE() << "the file was rewritten";
    } catch (const base::Error& error) {
      EXPECT_EQ(utf8(error.what()), "Cannot create file Data base\\AI\\" + row.file +
                                        ": it holds a NUL byte, and the text after that byte "
                                        "would be lost; the file is left as it is");
    }
    // The whole file must survive byte for byte, including everything after the NUL.
    EXPECT_EQ(folder.readBytes(onDisk), bytes);
  }
}

// One copy of the program in a child process: learns `turns` phrases "<name> <n>" as fast as
// it can once the start signal comes. Exits 0 when every turn went through.
[[noreturn]] void learnInChild(const std::string& name, int turns, int startSignal) {
  // Blocks until the parent closes the pipe's write end, when read returns 0. This only works
  // because each child closed its own copy of the write end first.
  char ignored;
  (void)!read(startSignal, &ignored, 1);
  int status = 0;
  try {
    engine::ConversationState state;
    FakeHost host;
    testing_support::ScriptedRandom random;
    random.fallBackToLowest();  // TurnDraw 1, no long phrase, the first general reply
    engine::DialogueEngine engine(state, host, random);
    for (int i = 0; i < turns; ++i) {
      host.input = cp(name + " " + std::to_string(i));
      engine.SpeakClick();
    }
  } catch (...) {
    // Any exception marks the child as failed, and the parent checks that through the exit status.
    status = 1;
  }
  // _exit ends the forked child without running the exit handlers and static destructors it
  // inherited from the test process.
  _exit(status);
}

TEST_F(FileSafetyTest, TwoCopiesLearningIntoOneFolderAtOnceLoseNoLine) {
  constexpr int kTurns = 30;
  const std::string names[] = {"Альфа", "Бета"};
  int start[2];
  // The pipe serves as a start barrier, so both children begin learning together and their writes
  // overlap.
  ASSERT_EQ(pipe(start), 0);
  std::vector<pid_t> children;
  for (const auto& name : names) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // learnInChild never returns, so a child never reaches push_back or the rest of the test.
    if (child == 0) {
      close(start[1]);
      learnInChild(name, kTurns, start[0]);
    }
    children.push_back(child);
  }
  close(start[0]);
  close(start[1]);  // both children start now
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A signal death or a nonzero status both fail the check.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a child's turn failed";
  }

  const auto words = read("Words.Dat");
  const auto general = read("W2.Dat");
  const std::set<std::string> wordSet(words.begin(), words.end());
  const std::set<std::string> generalSet(general.begin(), general.end());
  int missing = 0;
  for (const auto& name : names) {
    for (int i = 0; i < kTurns; ++i) {
      // The general reply is stored with its final period, for example "Бета 7.".
      const std::string phrase = name + " " + std::to_string(i) + ".";
      // The key is the upper-cased name followed by the number and the caret, for example "АЛЬФА
      // 3^". Upper-casing is done on CP1251 bytes and the result is converted back to UTF-8 for
      // the comparison.
      const std::string key = utf8(base::toUpper(cp(name))) + " " + std::to_string(i) + "^";
      if (!wordSet.contains(key)) ++missing;
      if (!generalSet.contains(phrase)) ++missing;
    }
  }
  EXPECT_EQ(missing, 0);
  // The 60 fixture keys plus one per turn of each child: 60 + 2 × 30 = 120, so no line was lost
  // and none doubled.
  EXPECT_EQ(words.size(), 60u + 2 * kTurns);
  // The one line W2.Dat held before, plus one general reply per turn: 61.
  EXPECT_EQ(general.size(), 1u + 2 * kTurns);
}

}  // namespace
}  // namespace engine_testing
