#include "shell/leftover_files.h"

#include "base/list_file.h"
#include "engine/leftover_files.h"
#include "shell/exit_command.h"
#include "shell/settings.h"

namespace shell {

void removeLeftoverTemporaryFiles() {
  engine::removeLeftoverTemporaryFiles();
  base::removeStaleTemporaryFiles(ExitCommand::kLogPath);
  base::removeStaleTemporaryFiles(Settings::kPath);
}

}  // namespace shell
