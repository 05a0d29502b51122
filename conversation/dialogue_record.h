#pragma once
// The dialogue log of one conversation and its record in "Data base\AI\Log.dat", as every front
// end writes them:
// - a spoken line is logged as "[" time "] USER:     " text or "[" time "] CPU:     " text, the
//   time taken separately for each line;
// - the header, once per conversation before any line: the separator, "Начало диалога: Дата - "
//   date "   |   " "Время - " time, "//Загружено фраз и выражений выученных программой: " and the
//   number of lines of "Data base\AI\Words.dat", and an empty line;
// - the record appended to Log.dat when the conversation ends: an empty line, every line of the
//   dialogue log, an empty line, "Конец диалога: Дата - " date "   |   " "Время - " time, the
//   separator. The file is read, extended and written whole, atomically and under its lock, so
//   conversations ending at once, in one process or several, lose no record and mix none.
#include <cstddef>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/line_list.h"

namespace conversation {

enum class Speaker { User, Cpu };

/// The file every conversation's record is appended to.
inline constexpr const char* kLogPath = "Data base\\AI\\Log.dat";

/// The start-up tidy of every front end: removes the temporary files that a copy killed during a
/// write left beside the files it rewrites (the engine's four, Log.dat, and the window's
/// Config.ini: whichever front end starts first after a killed window tidies them), each under
/// its file's lock, so never a live writer's file; never fails. Run before anything reads.
void removeLeftoverTemporaryFiles();

/// The dialogue log's line for a spoken text (cp1251) at `time`.
std::string dialogueLogLine(Speaker who, const std::string& text, std::time_t time);

/// Adds the header's four lines to `log`, the number of learned lines given by `countLearned`
/// (by default the lines of Words.dat counted in one pass over its bytes). When Words.dat cannot
/// be read, "Cannot open file Data base\AI\Words.dat" is thrown after the first two lines were
/// added.
void writeDialogueHeader(toolkit::LineList& log, std::time_t now);
void writeDialogueHeader(toolkit::LineList& log, std::time_t now,
                         const std::function<std::size_t()>& countLearned);

/// Appends the record of `dialogue` to Log.dat, ended at `end`. `file` is the list the file is
/// read into and written from (it holds the whole new file afterwards). Throws "Cannot open file
/// Data base\AI\Log.dat" when the file is missing or unreadable (nothing is written), "Cannot
/// create file Data base\AI\Log.dat" when it cannot be written (the old file stays as it was).
void appendDialogueRecord(toolkit::LineList& file, const std::vector<std::string>& dialogue,
                          std::time_t end);

}  // namespace conversation
