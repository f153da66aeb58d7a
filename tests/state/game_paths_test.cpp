/*
 * Checks where GamePaths puts files. The autosave sits directly in the data folder, and numbered
 * save slots and hall-of-fame files sit in its Data subfolder. forUser picks XDG_DATA_HOME/zekra
 * when that variable is set and HOME/.local/share/zekra otherwise.
 */
#include "state/game_paths.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace zekra {
namespace {

TEST(GamePaths, SlotsAndHallOfFameLiveInTheDataFolder) {
  const GamePaths paths{"/home/p/.local/share/zekra", "/usr/share/zekra/Sound"};
  EXPECT_EQ(paths.autosave(), "/home/p/.local/share/zekra/log.dat");
  EXPECT_EQ(paths.slot(1), "/home/p/.local/share/zekra/Data/SaveData1.dat");
  EXPECT_EQ(paths.hallOfFame(8), "/home/p/.local/share/zekra/Data/loglh8.dat");
}

TEST(GamePaths, TheUsersDataFolderFollowsXdg) {
  // The value is copied into restore because a later setenv may invalidate the pointer that getenv
  // returned.
  const char* saved = std::getenv("XDG_DATA_HOME");
  const std::string restore = saved ? saved : "";
  setenv("XDG_DATA_HOME", "/x/data", 1);
  EXPECT_EQ(GamePaths::forUser("/s").dataFolder, "/x/data/zekra");
  unsetenv("XDG_DATA_HOME");
  // Makes sure HOME is set, to its own value or /root, so the expected path below is defined.
  setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
  EXPECT_EQ(GamePaths::forUser("/s").dataFolder,
            std::filesystem::path(std::getenv("HOME")) / ".local/share/zekra");
  // If XDG_DATA_HOME was unset at the start, the unsetenv above has already restored that state.
  if (saved) setenv("XDG_DATA_HOME", restore.c_str(), 1);
}

}  // namespace
}  // namespace zekra
