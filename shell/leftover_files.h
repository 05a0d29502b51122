#pragma once
// The window's start-up tidy: the temporary files that a copy killed during a write left beside
// the files it rewrites, a conversation's (Words.Dat, W1.Dat, W2.Dat, Collection.Dat, Log.dat)
// and the window's own Config.ini. Run before anything reads them.
namespace shell {

/// Removes them, each under its file's lock (never a live writer's file); never fails.
void removeLeftoverTemporaryFiles();

}  // namespace shell
