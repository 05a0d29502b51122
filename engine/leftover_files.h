#pragma once
// The temporary files that a copy of the program killed during a write left beside the files the
// engine rewrites (Words.Dat, W1.Dat, W2.Dat, Collection.Dat). Each write removes its own file's
// leftovers under the file's lock anyway; this tidies all four at start-up, so that files not
// written in a run do not keep them.
namespace engine {

/// Removes them, each under its file's lock (never a live writer's file); never fails.
void removeLeftoverTemporaryFiles();

}  // namespace engine
