// The kill campaign: copies of the headless learner (stress_learner) learn distinct phrases into
// one knowledge base while they are SIGKILLed at random moments, and after every kill the files
// are checked:
//   - every rewritten file is whole: CR LF after every line, no NUL, no cut last line;
//   - every turn a learner reported finished has its key and its general reply, each once;
//   - the turn that was cut holds nothing, or its key alone (a crash between the two writes, which
//     the phrase heals when it is said again), never a general reply without its key;
//   - no key and no general reply is doubled;
//   - no temporary file is left once the next copy has started.
// The next copy goes on from the cut turn, so each phrase ends up learned whole.
// With --copies, C learners of P phrases each run at once, unkilled, and every key must be there.
// Prints its figures; exits 1 when any check failed.
// Usage: kill_campaign --learner PATH (--kills N [--max-delay-us U] | --copies C --phrases P)
//                      [--seed S]
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/list_file.h"
#include "base/text_case.h"

namespace {

namespace fs = std::filesystem;

using base::ru;

const char* const kNames[] = {"Альфа",   "Бета",  "Гамма", "Дельта",
                              "Эпсилон", "Дзета", "Эта",   "Тета"};
const char* const kRewritten[] = {"Words.Dat", "W1.Dat", "W2.Dat", "Collection.Dat"};

struct Options {
  std::string learner;
  long kills = 0;
  long maxDelayUs = 20000;
  int copies = 0;
  long phrases = 0;
  unsigned seed = 1;
};

struct Figures {
  long kills = 0;
  long fileChecks = 0;
  long filesNotWhole = 0;
  long turnsReported = 0;
  long turnsMissing = 0;
  long keysDoubled = 0;
  long repliesDoubled = 0;
  long repliesWithoutKey = 0;
  long cutTurnsKeyOnly = 0;
  long cutTurnsWhole = 0;
  long cutTurnsEmpty = 0;
  long temporariesLeftByKills = 0;
  long staleTemporariesAfterStart = 0;
  long failedLearners = 0;
};

// A running learner with a pipe each way.
struct Learner {
  pid_t pid = -1;
  int out = -1;  // what it reports
  int in = -1;   // its start signal
  std::string pending;
};

Learner startLearner(const Options& options, const fs::path& folder, const std::string& name,
                     long first, long count) {
  int toChild[2];
  int fromChild[2];
  if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) std::exit(2);
  const pid_t pid = ::fork();
  if (pid < 0) std::exit(2);
  if (pid == 0) {
    ::dup2(toChild[0], STDIN_FILENO);
    ::dup2(fromChild[1], STDOUT_FILENO);
    ::close(toChild[0]);
    ::close(toChild[1]);
    ::close(fromChild[0]);
    ::close(fromChild[1]);
    if (::chdir(folder.c_str()) != 0) ::_exit(2);
    const std::string firstText = std::to_string(first);
    const std::string countText = std::to_string(count);
    ::execl(options.learner.c_str(), options.learner.c_str(), name.c_str(), firstText.c_str(),
            countText.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(toChild[0]);
  ::close(fromChild[1]);
  return {.pid = pid, .out = fromChild[0], .in = toChild[1], .pending = {}};
}

// The next line the learner reported, or false at the end of its output.
bool readLine(Learner& learner, std::string& line) {
  for (;;) {
    const auto end = learner.pending.find('\n');
    if (end != std::string::npos) {
      line = learner.pending.substr(0, end);
      learner.pending.erase(0, end + 1);
      return true;
    }
    char buffer[4096];
    const ssize_t got = ::read(learner.out, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    learner.pending.append(buffer, static_cast<std::size_t>(got));
  }
}

bool waitForReady(Learner& learner) {
  std::string line;
  return readLine(learner, line) && line == "ready";
}

void go(Learner& learner) {
  if (::write(learner.in, "g", 1) != 1) std::exit(2);
}

// Reads the learner's reports to their end; gives the last finished turn, or first - 1.
long lastFinished(Learner& learner, long first) {
  long last = first - 1;
  std::string line;
  while (readLine(learner, line))
    if (line.starts_with("done ")) last = std::stol(line.substr(5));
  return last;
}

bool finish(Learner& learner) {
  int status = 0;
  ::waitpid(learner.pid, &status, 0);
  ::close(learner.out);
  ::close(learner.in);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void writeKnowledgeBase(const fs::path& folder) {
  fs::create_directories(folder / "Data base" / "AI");
  const std::map<std::string, std::vector<std::string>> files = {
      {"Words.Dat", {"ПРИВЕТ^Здравствуй!;"}},
      {"Povtor.Dat", {"Ты это уже говорил."}},
      {"X.Dat", {"Не надо грубить."}},
      {"Collection.Dat", {}},
      {"BigString.Dat", {"Как много слов!"}},
      {"W1.Dat", {"Не знаю, а ты?"}},
      {"W2.Dat", {"Понятно."}},
      {"CPUpvt.dat", {"Опять я за своё."}},
      {"Pause.Dat", {"Ты здесь?"}},
      {"AI.dat", {"Заголовок", "Кстати."}},
      {"Begin.dat", {"Здравствуй!"}},
  };
  for (const auto& [name, lines] : files) {
    base::Lines converted;
    for (const auto& line : lines) converted.push_back(ru(line));
    base::writeListFile((folder / "Data base" / "AI" / name).string(), converted);
  }
}

std::string readBytes(const fs::path& path) {
  std::string bytes;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  char buffer[1 << 16];
  ssize_t got;
  while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
    bytes.append(buffer, static_cast<std::size_t>(got));
  ::close(fd);
  return bytes;
}

// CR LF after every line, no lone CR or LF, no NUL, and the last line ended.
bool whole(const std::string& bytes) {
  if (bytes.find('\0') != std::string::npos) return false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')) return false;
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
  }
  return bytes.empty() || bytes.ends_with("\r\n");
}

long temporaryFiles(const fs::path& ai) {
  long count = 0;
  for (const auto& entry : fs::directory_iterator(ai)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(".") && !name.ends_with(".lock")) ++count;
  }
  return count;
}

std::string keyOf(const std::string& name, long n) {
  return base::toUpper(ru(name)) + " " + std::to_string(n) + "^";
}
std::string replyOf(const std::string& name, long n) {
  return ru(name) + " " + std::to_string(n) + ".";
}

// The files as they are now: whole, and how often each line stands in Words.Dat and W2.Dat.
struct Snapshot {
  std::map<std::string, int> words;
  std::map<std::string, int> general;
};

Snapshot check(const fs::path& folder, Figures& figures) {
  const fs::path ai = folder / "Data base" / "AI";
  Snapshot snapshot;
  for (const char* name : kRewritten) {
    const std::string bytes = readBytes(ai / name);
    ++figures.fileChecks;
    if (!whole(bytes)) {
      ++figures.filesNotWhole;
      std::fprintf(stderr, "%s is not whole\n", name);
    }
    const base::Lines lines = base::splitLines(bytes);
    if (std::strcmp(name, "Words.Dat") == 0)
      for (const auto& line : lines) ++snapshot.words[line];
    if (std::strcmp(name, "W2.Dat") == 0)
      for (const auto& line : lines) ++snapshot.general[line];
  }
  for (const auto& [line, count] : snapshot.words) figures.keysDoubled += count - 1;
  for (const auto& [line, count] : snapshot.general) figures.repliesDoubled += count - 1;
  return snapshot;
}

// The turns up to `last` are whole; `cut` (if any) is nothing, key only or whole.
void checkTurns(const Snapshot& snapshot, const std::string& name, long last, long cut,
                Figures& figures, bool countCut) {
  const auto count = [](const std::map<std::string, int>& lines, const std::string& line) {
    const auto found = lines.find(line);
    return found == lines.end() ? 0 : found->second;
  };
  for (long n = 0; n <= last; ++n) {
    if (count(snapshot.words, keyOf(name, n)) == 0 ||
        count(snapshot.general, replyOf(name, n)) == 0) {
      ++figures.turnsMissing;
      std::fprintf(stderr, "finished turn %s %ld is missing\n", name.c_str(), n);
    }
  }
  if (cut < 0) return;
  const bool key = count(snapshot.words, keyOf(name, cut)) > 0;
  const bool reply = count(snapshot.general, replyOf(name, cut)) > 0;
  if (reply && !key) {
    ++figures.repliesWithoutKey;
    std::fprintf(stderr, "cut turn %ld has its general reply without its key\n", cut);
  }
  if (!countCut) return;
  if (key && !reply) ++figures.cutTurnsKeyOnly;
  if (key && reply) ++figures.cutTurnsWhole;
  if (!key && !reply) ++figures.cutTurnsEmpty;
}

fs::path makeFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/boltomir-kill-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) std::exit(2);
  return pattern;
}

bool failed(const Figures& f) {
  return f.filesNotWhole || f.turnsMissing || f.keysDoubled || f.repliesDoubled ||
         f.repliesWithoutKey || f.staleTemporariesAfterStart || f.failedLearners;
}

void print(const Figures& f) {
  std::printf("kills: %ld\n", f.kills);
  std::printf("file checks: %ld, files not whole: %ld\n", f.fileChecks, f.filesNotWhole);
  std::printf("turns reported finished: %ld, missing from the files: %ld\n", f.turnsReported,
              f.turnsMissing);
  std::printf("keys doubled: %ld, general replies doubled: %ld\n", f.keysDoubled, f.repliesDoubled);
  std::printf(
      "cut turns: %ld empty, %ld key only (healed when said again), %ld whole; "
      "general replies without their key: %ld\n",
      f.cutTurnsEmpty, f.cutTurnsKeyOnly, f.cutTurnsWhole, f.repliesWithoutKey);
  std::printf("temporary files left by kills: %ld, stale after the next start: %ld\n",
              f.temporariesLeftByKills, f.staleTemporariesAfterStart);
  std::printf("learners that failed: %ld\n", f.failedLearners);
}

int runKills(const Options& options) {
  const fs::path folder = makeFolder();
  const fs::path ai = folder / "Data base" / "AI";
  writeKnowledgeBase(folder);
  std::mt19937 random(options.seed);
  std::uniform_int_distribution<long> delay(0, options.maxDelayUs);
  const std::string name = kNames[0];
  Figures figures;
  long next = 0;  // the first phrase of the next copy: the cut turn, said again
  for (long kill = 0; kill <= options.kills; ++kill) {
    const bool last = kill == options.kills;  // one more start, to see the last kill tidied
    Learner learner = startLearner(options, folder, name, next, last ? 0 : 1000000);
    if (!waitForReady(learner)) {
      ++figures.failedLearners;
      finish(learner);
      break;
    }
    const long stale = temporaryFiles(ai);
    figures.staleTemporariesAfterStart += stale;
    if (stale) std::fprintf(stderr, "%ld stale temporary files after a start\n", stale);
    go(learner);
    if (last) {
      if (!finish(learner)) ++figures.failedLearners;
      break;
    }
    ::usleep(static_cast<useconds_t>(delay(random)));
    ::kill(learner.pid, SIGKILL);
    const long done = lastFinished(learner, next);
    finish(learner);
    ++figures.kills;
    figures.turnsReported = done + 1;
    figures.temporariesLeftByKills += temporaryFiles(ai);
    const Snapshot snapshot = check(folder, figures);
    checkTurns(snapshot, name, done, done + 1, figures, true);
    next = done + 1;
  }
  const Snapshot final = check(folder, figures);
  checkTurns(final, name, figures.turnsReported - 1, -1, figures, false);
  print(figures);
  fs::remove_all(folder);
  return failed(figures) ? 1 : 0;
}

int runCopies(const Options& options) {
  const fs::path folder = makeFolder();
  writeKnowledgeBase(folder);
  Figures figures;
  std::vector<Learner> learners;
  for (int copy = 0; copy < options.copies; ++copy)
    learners.push_back(startLearner(options, folder, kNames[copy % 8], 0, options.phrases));
  for (auto& learner : learners)
    if (!waitForReady(learner)) ++figures.failedLearners;
  const auto start = std::chrono::steady_clock::now();
  for (auto& learner : learners) go(learner);
  for (int copy = 0; copy < options.copies; ++copy) {
    figures.turnsReported += lastFinished(learners[copy], 0) + 1;
    if (!finish(learners[copy])) ++figures.failedLearners;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const Snapshot snapshot = check(folder, figures);
  long keysFound = 0;
  for (int copy = 0; copy < options.copies; ++copy) {
    checkTurns(snapshot, kNames[copy % 8], options.phrases - 1, -1, figures, false);
    for (long n = 0; n < options.phrases; ++n)
      keysFound += snapshot.words.contains(keyOf(kNames[copy % 8], n));
  }
  print(figures);
  std::printf("copies: %d x %ld phrases, keys found: %ld of %ld, in %.1f s\n", options.copies,
              options.phrases, keysFound, options.copies * options.phrases, seconds);
  fs::remove_all(folder);
  return failed(figures) || keysFound != options.copies * options.phrases ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const std::string value = argv[i + 1];
    if (option == "--learner")
      options.learner = value;
    else if (option == "--kills")
      options.kills = std::stol(value);
    else if (option == "--max-delay-us")
      options.maxDelayUs = std::stol(value);
    else if (option == "--copies")
      options.copies = std::stoi(value);
    else if (option == "--phrases")
      options.phrases = std::stol(value);
    else if (option == "--seed")
      options.seed = static_cast<unsigned>(std::stoul(value));
    else {
      std::fprintf(stderr, "unknown option %s\n", option.c_str());
      return 2;
    }
  }
  if (options.learner.empty() || (options.kills <= 0 && options.copies <= 0)) {
    std::fprintf(stderr,
                 "usage: kill_campaign --learner PATH (--kills N [--max-delay-us U] | --copies C "
                 "--phrases P) [--seed S]\n");
    return 2;
  }
  // The learner runs in the campaign's folder.
  options.learner = fs::absolute(options.learner).string();
  ::signal(SIGPIPE, SIG_IGN);
  return options.copies > 0 ? runCopies(options) : runKills(options);
}
