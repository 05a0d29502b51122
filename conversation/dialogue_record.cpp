/*
 * Formats the dialogue log's lines, writes the header and appends the closing record to Log.dat.
 * The header's learned count comes from a callback, so a caller may supply a count it already has,
 * while the default counts the lines of Words.dat.
 */
#include "conversation/dialogue_record.h"

#include <string_view>

#include "base/cp1251.h"
#include "base/date_time.h"
#include "base/list_file.h"
#include "base/text_buffer.h"
#include "conversation/dialogue_log_layout.h"
#include "engine/leftover_files.h"

namespace conversation {

std::string dialogueLogLine(Speaker who, const std::string& text, std::time_t time) {
  const char* speaker = who == Speaker::User ? "USER:     " : "CPU:     ";
  return "[" + base::formatLongTime(time) + "] " + speaker + text;
}

void removeLeftoverTemporaryFiles() {
  engine::removeLeftoverTemporaryFiles();
  base::removeStaleTemporaryFiles(kLogPath);
  base::removeStaleTemporaryFiles("Data base\\ini\\Config.ini");
}

void writeDialogueHeader(toolkit::LineList& log, std::time_t now) {
  // Counted in one pass over the file's bytes, without making its lines.
  writeDialogueHeader(log, now, [] { return base::countFileLines("Data base\\AI\\Words.dat"); });
}

void writeDialogueHeader(toolkit::LineList& log, std::time_t now,
                         const std::function<std::size_t()>& countLearned) {
  log.add(logSeparator());
  log.add(datedLogLine("Начало диалога: ", now));
  // Counted only after the first two lines are added, so a count that throws leaves the separator
  // and the start line in the log.
  const std::size_t learned = countLearned();
  log.add(base::ru("//Загружено фраз и выражений выученных программой: ") +
          std::to_string(learned));
  log.add("");
}

void appendDialogueRecord(toolkit::LineList& file, const std::vector<std::string>& dialogue,
                          std::time_t end) {
  // The lock is held from the read to the save, so no other writer can add a record between them
  // and have it overwritten.
  base::FileLock lock(kLogPath);
  file.loadFromFile(kLogPath);
  file.add("");
  for (const std::string& line : dialogue) file.add(line);
  file.add("");
  file.add(datedLogLine("Конец диалога: ", end));
  file.add(logSeparator());
  file.saveToFile(kLogPath);
}

}  // namespace conversation
