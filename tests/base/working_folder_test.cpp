// The working folder is chosen before anything else: --data-dir, else the current folder when it
// holds "Data base", else the per-user folder; a folder without "Data base" is seeded once.
#include "base/working_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/working_folder.h"

namespace {

namespace fs = std::filesystem;
using base::WorkingFolderChoice;
using Reason = base::WorkingFolderChoice::Reason;

// A temporary folder with a delivered copy ("delivered/Data base/AI/Words.Dat") and an empty
// current folder; the cases add what they need.
class WorkingFolderChoiceTest : public ::testing::Test {
 protected:
  // Every test starts with a delivered copy holding one Words.Dat and an empty current folder. The
  // current-folder rule can therefore only apply when a test adds Data base there itself.
  WorkingFolderChoiceTest() {
    temp_.writeBytes("delivered/Data base/AI/Words.Dat", "ПРИВЕТ^Здравствуй!;\r\n");
    fs::create_directories(root() / "current");
  }

  fs::path root() const { return temp_.path(); }

  // The default request: the current folder, a home below the temporary folder, and two delivered
  // candidates. Only the second candidate exists, so the search has to pass over a missing one.
  base::WorkingFolderRequest request() const {
    base::WorkingFolderRequest r;
    r.currentFolder = root() / "current";
    r.home = (root() / "home").string();
    r.deliveredCandidates = {root() / "not installed" / "Data base",
                             root() / "delivered" / "Data base"};
    return r;
  }

  // Reads Words.Dat in binary so CR LF stays exactly as written. A file that cannot be opened
  // gives an empty string.
  static std::string words(const fs::path& folder) {
    std::ifstream in(folder / "Data base" / "AI" / "Words.Dat", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The temporary folder that every path in this fixture is built below.
  testing_support::WorkingFolder temp_;
};

// One row of the choice rules. dataDir, currentHoldsDataBase and xdgDataHome are the inputs;
// reason, folder and seeded are what the choice must report.
struct ChoiceCase {
  const char* why;
  std::optional<std::string> dataDir;  // below the temporary folder
  bool currentHoldsDataBase;
  std::optional<std::string> xdgDataHome;  // "@" stands for the temporary folder
  Reason reason;
  std::string folder;  // below the temporary folder
  bool seeded;
};

TEST_F(WorkingFolderChoiceTest, ChoosesByTheOrderOfTheRules) {
  const ChoiceCase cases[] = {
      {.why = "--data-dir wins over a current folder with a knowledge base",
       .dataDir = "mine",
       .currentHoldsDataBase = true,
       .xdgDataHome = "@/xdg",
       .reason = Reason::CommandLine,
       .folder = "mine",
       .seeded = true},
      {.why = "the current folder holding Data base is used as it is",
       .dataDir = std::nullopt,
       .currentHoldsDataBase = true,
       .xdgDataHome = "@/xdg",
       .reason = Reason::CurrentFolder,
       .folder = "current",
       .seeded = false},
      {.why = "otherwise the per-user folder below XDG_DATA_HOME",
       .dataDir = std::nullopt,
       .currentHoldsDataBase = false,
       .xdgDataHome = "@/xdg",
       .reason = Reason::PerUser,
       .folder = "xdg/boltomir",
       .seeded = true},
      {.why = "without XDG_DATA_HOME the per-user folder is below HOME",
       .dataDir = std::nullopt,
       .currentHoldsDataBase = false,
       .xdgDataHome = std::nullopt,
       .reason = Reason::PerUser,
       .folder = "home/.local/share/boltomir",
       .seeded = true},
      {.why = "a relative XDG_DATA_HOME is ignored",
       .dataDir = std::nullopt,
       .currentHoldsDataBase = false,
       .xdgDataHome = "relative/xdg",
       .reason = Reason::PerUser,
       .folder = "home/.local/share/boltomir",
       .seeded = true},
  };
  // Each row gets its own temporary folder, because a folder seeded by one row would change the
  // outcome of the next.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.why);
    testing_support::WorkingFolder temp;
    temp.writeBytes("delivered/Data base/AI/Words.Dat", "ПРИВЕТ^Здравствуй!;\r\n");
    fs::create_directories(temp.path() / "current");
    // The current folder's Words.Dat differs from the delivered one, so the last check shows which
    // copy ended up in the chosen folder.
    if (row.currentHoldsDataBase)
      temp.writeBytes("current/Data base/AI/Words.Dat", "СВОЁ^Моё.;\r\n");
    base::WorkingFolderRequest r;
    r.currentFolder = temp.path() / "current";
    r.home = (temp.path() / "home").string();
    // A single delivered candidate here, unlike the two in the fixture's request.
    r.deliveredCandidates = {temp.path() / "delivered" / "Data base"};
    if (row.dataDir) r.dataDir = temp.path() / *row.dataDir;
    if (row.xdgDataHome) {
      std::string xdg = *row.xdgDataHome;
      // A leading "@" is replaced by the temporary folder's path, so "@/xdg" becomes <temp>/xdg.
      // "relative/xdg" is passed on unchanged and must be ignored.
      if (xdg.starts_with("@")) xdg = temp.path().string() + xdg.substr(1);
      r.xdgDataHome = xdg;
    }

    const WorkingFolderChoice choice = base::chooseWorkingFolder(r);
    EXPECT_EQ(choice.reason, row.reason);
    EXPECT_EQ(choice.folder, temp.path() / row.folder);
    EXPECT_EQ(choice.seeded, row.seeded);
    // A seeded folder holds the delivered words and an unseeded one holds the current folder's
    // own. In the first row --data-dir wins, so the delivered copy is seen even though the current
    // folder has its own.
    EXPECT_EQ(words(choice.folder), row.seeded ? "ПРИВЕТ^Здравствуй!;\r\n" : "СВОЁ^Моё.;\r\n");
  }
}

TEST_F(WorkingFolderChoiceTest, SeedsOnceAndNeverOverwritesWhatTheUserHas) {
  auto r = request();
  r.xdgDataHome = (root() / "xdg").string();
  // The first choice seeds the per-user folder below XDG_DATA_HOME.
  const auto first = base::chooseWorkingFolder(r);
  ASSERT_TRUE(first.seeded);
  // After seeding, both the user's learned words and the delivered copy change. The second choice
  // must keep the user's words and must not copy again.
  temp_.writeBytes("xdg/boltomir/Data base/AI/Words.Dat", "ВЫУЧЕНО^Да.;\r\n");
  temp_.writeBytes("delivered/Data base/AI/Words.Dat", "НОВОЕ^Другое.;\r\n");

  const auto second = base::chooseWorkingFolder(r);
  EXPECT_EQ(second.folder, first.folder);
  EXPECT_FALSE(second.seeded);
  EXPECT_EQ(words(second.folder), "ВЫУЧЕНО^Да.;\r\n");
  // No staging folder is left beside the seeded one.
  for (const auto& entry : fs::directory_iterator(second.folder))
    EXPECT_EQ(entry.path().filename(), "Data base");
}

TEST_F(WorkingFolderChoiceTest, AKnowledgeBaseSpelledInOtherLettersCountsAsPresent) {
  // Only the upper-case spelling DATA BASE exists. Both holdsDataBase and the choice must still
  // find it, because names are matched without regard to case.
  temp_.writeBytes("current/DATA BASE/AI/Words.Dat", "");
  EXPECT_TRUE(base::holdsDataBase(root() / "current"));
  const auto choice = base::chooseWorkingFolder(request());
  EXPECT_EQ(choice.reason, Reason::CurrentFolder);
}

// The Speed Word dictionary is shared with the delivered copy through a link, so an upgrade of
// the installed copy reaches the user without a 16 MB copy for every user.
TEST_F(WorkingFolderChoiceTest, SeedingLinksTheSharedFilesAndCopiesTheRest) {
  // With a dictionary.dat in the delivered copy, seeding makes a symbolic link to it instead of a
  // copy.
  temp_.writeBytes("delivered/Data base/AI/dictionary.dat", "привет\r\n");
  auto r = request();
  r.xdgDataHome = (root() / "xdg").string();
  const auto choice = base::chooseWorkingFolder(r);
  ASSERT_TRUE(choice.seeded);
  // relinked lists the files linked again in a folder that already existed, so a first seeding
  // leaves it empty.
  EXPECT_TRUE(choice.relinked.empty()) << "seeding is not relinking";

  const fs::path dictionary = choice.folder / "Data base" / "AI" / "dictionary.dat";
  ASSERT_TRUE(fs::is_symlink(dictionary));
  // The link target is the delivered file's absolute path.
  EXPECT_EQ(fs::read_symlink(dictionary),
            root() / "delivered" / "Data base" / "AI" / "dictionary.dat")
      << "an absolute link, which holds when the user moves the folder";
  EXPECT_FALSE(fs::is_symlink(choice.folder / "Data base" / "AI" / "Words.Dat"))
      << "a file the program writes is the user's own copy";

  // An upgrade replaces the installed file; the user reads the new one.
  temp_.writeBytes("delivered/Data base/AI/dictionary.dat", "пример\r\n");
  // Reading through the link gives the delivered file's new bytes, with no step in the per-user
  // folder.
  EXPECT_EQ(temp_.readBytes("xdg/boltomir/Data base/AI/dictionary.dat"), "пример\r\n");
}

TEST_F(WorkingFolderChoiceTest, ADeliveredCopyWithoutTheSharedFilesSeedsWithoutThem) {
  auto r = request();
  r.dataDir = root() / "mine";
  ASSERT_TRUE(base::chooseWorkingFolder(r).seeded);
  // symlink_status also sees a dangling link, so this proves that no link was made at all, not
  // merely none to an existing file.
  EXPECT_FALSE(fs::exists(fs::symlink_status(root() / "mine/Data base/AI/dictionary.dat")));
  // The rest of the delivered copy is still seeded.
  EXPECT_EQ(words(root() / "mine"), "ПРИВЕТ^Здравствуй!;\r\n");
}

// One relink row: whether the folder is per-user or given with --data-dir, what prepare does to
// AI/ after the first seeding, and whether a new link is expected.
struct RelinkCase {
  const char* why;
  bool perUser;  // else the folder is given with --data-dir
  std::function<void(const fs::path& ai, const fs::path& root)> prepare;  // after the seeding
  bool relinked;  // else the folder AI/ is left exactly as prepared
};

// The entries of a folder with their types and, for links, their targets.
std::string listing(const fs::path& folder) {
  // The set sorts the entries, so two listings compare equal however the directory iterator orders
  // them. A link shows its target, a regular file its size, and anything else only its name.
  std::set<std::string> entries;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string line = entry.path().filename().string();
    if (entry.is_symlink())
      line += " -> " + fs::read_symlink(entry.path()).string();
    else if (entry.is_regular_file())
      line += " (" + std::to_string(entry.file_size()) + " bytes)";
    entries.insert(line);
  }
  std::string text;
  for (const auto& line : entries) text += line + "\n";
  return text;
}

// Deleting the dictionary from the per-user folder reseeds it at the next start; anything the
// user put in its place, and a folder of the user's own, are left alone.
TEST_F(WorkingFolderChoiceTest, AMissingSharedFileOfThePerUserFolderIsLinkedAgain) {
  const RelinkCase cases[] = {
      {.why = "deleted from the per-user folder",
       .perUser = true,
       .prepare = [](const fs::path& ai, const fs::path&) { fs::remove(ai / "dictionary.dat"); },
       .relinked = true},
      {.why = "a seeded link is left as it is",
       .perUser = true,
       .prepare = [](const fs::path&, const fs::path&) {},
       .relinked = false},
      {.why = "the user's own file in its place is kept",
       .perUser = true,
       .prepare =
           [](const fs::path& ai, const fs::path&) {
             // The link is replaced by a plain file of the user's, which must not be turned back
             // into a link.
             fs::remove(ai / "dictionary.dat");
             std::ofstream(ai / "dictionary.dat") << "моё\r\n";
           },
       .relinked = false},
      {.why = "the user's link to a file that is gone is kept",
       .perUser = true,
       .prepare =
           [](const fs::path& ai, const fs::path& root) {
             // A link to a missing target still counts as present and is kept as the user made it.
             fs::remove(ai / "dictionary.dat");
             fs::create_symlink(root / "gone.dat", ai / "dictionary.dat");
           },
       .relinked = false},
      {.why = "the file spelled in other letters is the same file to the program",
       .perUser = true,
       .prepare = [](const fs::path& ai,
                     const fs::path&) { fs::rename(ai / "dictionary.dat", ai / "Dictionary.DAT"); },
       .relinked = false},
      {.why = "a folder given with --data-dir is the user's own",
       .perUser = false,
       .prepare = [](const fs::path& ai, const fs::path&) { fs::remove(ai / "dictionary.dat"); },
       .relinked = false},
  };
  // Each row has its own temporary folder with both delivered files and no home. The per-user rows
  // therefore go through XDG_DATA_HOME.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.why);
    testing_support::WorkingFolder temp;
    temp.writeBytes("delivered/Data base/AI/Words.Dat", "ПРИВЕТ^Здравствуй!;\r\n");
    temp.writeBytes("delivered/Data base/AI/dictionary.dat", "привет\r\n");
    fs::create_directories(temp.path() / "current");
    base::WorkingFolderRequest r;
    r.currentFolder = temp.path() / "current";
    r.deliveredCandidates = {temp.path() / "delivered" / "Data base"};
    if (row.perUser)
      r.xdgDataHome = (temp.path() / "xdg").string();
    else
      r.dataDir = temp.path() / "mine";
    // The first choice seeds the folder, and prepare then changes its AI/ folder.
    const fs::path ai = base::chooseWorkingFolder(r).folder / "Data base" / "AI";
    row.prepare(ai, temp.path());
    // The listing taken before the second choice shows that a row without relinking left every
    // entry as it was.
    const std::string before = listing(ai);

    const auto choice = base::chooseWorkingFolder(r);
    EXPECT_FALSE(choice.seeded);
    if (row.relinked) {
      // The path is given relative to Data base.
      EXPECT_EQ(choice.relinked, std::vector<fs::path>{"AI/dictionary.dat"});
      EXPECT_TRUE(fs::is_symlink(ai / "dictionary.dat"));
      // The new link reads the delivered bytes.
      EXPECT_EQ(temp.readBytes("xdg/boltomir/Data base/AI/dictionary.dat"), "привет\r\n");
    } else {
      EXPECT_TRUE(choice.relinked.empty());
      EXPECT_EQ(listing(ai), before);
    }
  }
}

TEST_F(WorkingFolderChoiceTest, TheCurrentFolderIsNeverGivenTheSharedFiles) {
  temp_.writeBytes("delivered/Data base/AI/dictionary.dat", "привет\r\n");
  temp_.writeBytes("current/Data base/AI/Words.Dat", "СВОЁ^Моё.;\r\n");
  // The current folder holds Data base and is used as it is. No shared file is added to it, even
  // though the delivered copy has one.
  const auto choice = base::chooseWorkingFolder(request());
  EXPECT_EQ(choice.reason, Reason::CurrentFolder);
  EXPECT_TRUE(choice.relinked.empty());
  EXPECT_FALSE(fs::exists(fs::symlink_status(root() / "current/Data base/AI/dictionary.dat")));
}

// prepare turns the default request into one that must fail, and messagePart is a piece the error
// text must contain.
struct FailureCase {
  const char* why;
  std::function<void(base::WorkingFolderRequest&, const fs::path& root)> prepare;
  std::string messagePart;
};

TEST_F(WorkingFolderChoiceTest, AFolderThatCannotBeMadeOrSeededIsAnErrorNamingIt) {
  // A plain file below the temporary folder, for the rows that put a folder below a file or at
  // one.
  temp_.writeBytes("a file", "not a folder");
  const FailureCase cases[] = {
      {.why = "--data-dir below a plain file cannot be made",
       .prepare = [](auto& r, const fs::path& root) { r.dataDir = root / "a file" / "kb"; },
       .messagePart = "a file/kb"},
      {.why = "--data-dir naming a plain file is no folder",
       .prepare = [](auto& r, const fs::path& root) { r.dataDir = root / "a file"; },
       .messagePart = "it is not a folder"},
      {.why = "an empty --data-dir names no folder",
       .prepare = [](auto& r, const fs::path&) { r.dataDir = fs::path(); },
       .messagePart = "folder \"\": an empty name names no folder"},
      {.why = "a plain file named Data base stands where the copy goes",
       .prepare =
           [](auto& r, const fs::path& root) {
             r.dataDir = root / "blocked";
             fs::create_directories(root / "blocked");
             // A plain file named Data base stands exactly where seeding would put the folder.
             std::ofstream(root / "blocked" / "Data base") << "not a folder";
           },
       .messagePart = "cannot copy the delivered knowledge base"},
      {.why = "no delivered copy to seed from",
       .prepare =
           [](auto& r, const fs::path& root) {
             r.dataDir = root / "fresh";
             // The only candidate is missing, so there is nothing to seed from. The check after
             // the loop confirms that nothing was left below fresh.
             r.deliveredCandidates = {root / "nowhere"};
           },
       .messagePart = "no delivered knowledge base"},
      {.why = "neither XDG_DATA_HOME nor HOME",
       .prepare =
           [](auto& r, const fs::path&) {
             // Without either variable there is no per-user folder. With no dataDir and a current
             // folder lacking Data base, no rule is left that could apply.
             r.home.reset();
             r.xdgDataHome.reset();
           },
       .messagePart = "neither XDG_DATA_HOME nor HOME"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.why);
    auto r = request();
    row.prepare(r, root());
    // A call that returns counts as a test failure. Every error must start with the common prefix
    // and contain the row's part.
    try {
      base::chooseWorkingFolder(r);
      ADD_FAILURE() << "no error";
    } catch (const base::WorkingFolderError& failure) {
      EXPECT_NE(std::string(failure.what()).find(row.messagePart), std::string::npos)
          << failure.what();
      EXPECT_TRUE(std::string(failure.what()).starts_with("Cannot use the working folder "));
    }
  }
  // The row without a delivered copy must not leave a half-made Data base below fresh.
  EXPECT_FALSE(fs::exists(root() / "fresh" / "Data base")) << "nothing half seeded";
}

TEST_F(WorkingFolderChoiceTest, AFolderThisUserMayNotReadIsAnErrorNamingIt) {
  // The root user can read any folder, so the call cannot fail there and the test is skipped.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads and writes any folder";
  fs::create_directories(root() / "locked");
  // The folder given with --data-dir has no permissions at all.
  fs::permissions(root() / "locked", fs::perms::none);
  auto r = request();
  r.dataDir = root() / "locked";
  try {
    base::chooseWorkingFolder(r);
    ADD_FAILURE() << "no error";
  } catch (const base::WorkingFolderError& failure) {
    // The message names the folder right after the prefix, followed by a colon and then the cause.
    EXPECT_TRUE(
        std::string(failure.what())
            .starts_with("Cannot use the working folder " + (root() / "locked").string() + ": "))
        << failure.what();
  }
  // Owner permissions are restored whether or not the call failed, since neither ADD_FAILURE nor
  // EXPECT_TRUE ends the test.
  fs::permissions(root() / "locked", fs::perms::owner_all);
}

TEST(DeliveredDataTest, IsLookedForInstalledFirstThenInTheBuildTree) {
  // The installed place comes first: the share folder below the parent of the binary's folder,
  // then Data base in that parent. A binary in /src/build/app therefore gives /src/build/share/...
  // first and then /src/build/Data base.
  EXPECT_EQ(base::deliveredDataCandidates("/usr/bin/boltomir"),
            (std::vector<fs::path>{"/usr/share/boltomir/Data base", "/usr/Data base"}));
  EXPECT_EQ(base::deliveredDataCandidates("/src/build/app/boltomir"),
            (std::vector<fs::path>{"/src/build/share/boltomir/Data base", "/src/build/Data base"}));
}

}  // namespace
