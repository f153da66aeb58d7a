/*
 * Builds the game's file paths: numbered slot and hall-of-fame files inside Data, under a data
 * folder taken from XDG_DATA_HOME, else HOME/.local/share, else the working directory.
 */
#include "state/game_paths.h"

#include <cstdlib>
#include <string>

namespace zekra {

std::filesystem::path GamePaths::slot(int k) const {
  return slotFolder() / ("SaveData" + std::to_string(k) + ".dat");
}

std::filesystem::path GamePaths::hallOfFame(int n) const {
  return slotFolder() / ("loglh" + std::to_string(n) + ".dat");
}

GamePaths GamePaths::forUser(const std::filesystem::path& soundFolder) {
  std::filesystem::path base;
  // A variable set to the empty text counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    base = std::filesystem::current_path();
  }
  return GamePaths{base / "zekra", soundFolder};
}

}  // namespace zekra
