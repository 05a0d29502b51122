/*
 * Clears a conversation's leftover temporary files first, then those beside the settings file.
 */
#include "shell/leftover_files.h"

#include "base/list_file.h"
#include "conversation/dialogue_record.h"
#include "shell/settings.h"

namespace shell {

void removeLeftoverTemporaryFiles() {
  conversation::removeLeftoverTemporaryFiles();
  base::removeStaleTemporaryFiles(Settings::kPath);
}

}  // namespace shell
