/*
 * Removes the temporary files left beside each of the four files the engine rewrites, at start-up.
 */
#include "engine/leftover_files.h"

#include "base/list_file.h"
#include "engine/knowledge_files.h"

namespace engine {

void removeLeftoverTemporaryFiles() {
  for (const auto path : {files::kWords, files::kW1, files::kW2, files::kCollection})
    base::removeStaleTemporaryFiles(path);
}

}  // namespace engine
