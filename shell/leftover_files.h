#pragma once
// The start-up tidy of every front end: the temporary files that a copy killed during a write
// left beside the files it rewrites, the engine's four (Words.Dat, W1.Dat, W2.Dat,
// Collection.Dat) and the window's two (Log.dat, Config.ini). Run before anything reads them.
namespace shell {

/// Removes them, each under its file's lock (never a live writer's file); never fails.
void removeLeftoverTemporaryFiles();

}  // namespace shell
