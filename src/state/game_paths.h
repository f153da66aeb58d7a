#pragma once

#include <filesystem>

namespace zekra {

// Where the game keeps its files. The core never guesses: the app passes the
// user's folders, tests pass a temporary one.
struct GamePaths {
  std::filesystem::path dataFolder;   // holds log.dat and Data/
  std::filesystem::path soundFolder;  // the music files

  std::filesystem::path autosave() const { return dataFolder / "log.dat"; }
  std::filesystem::path slotFolder() const { return dataFolder / "Data"; }
  // Stable slot k = 0..2 ("厩舎1".."厩舎3").
  std::filesystem::path slot(int k) const;
  // Hall of fame rank n + 1, n = 0..8.
  std::filesystem::path hallOfFame(int n) const;

  // $XDG_DATA_HOME/zekra, by default ~/.local/share/zekra; music from `soundFolder`.
  static GamePaths forUser(const std::filesystem::path& soundFolder);
};

}  // namespace zekra
