/*
 * Maps track numbers to files in the sound folder and points the ranch player at them. TrackFile
 * looks the number up in the table, MusicPath joins that file to the sound folder unless music is
 * off or the file is empty, and PlaysOnce compares a path's file name with the four event tracks'
 * files to choose between one play and looping.
 */
#include "sound/music.h"

#include <array>
#include <filesystem>
#include <initializer_list>

#include "game/game.h"

namespace zekra {

namespace {

// Tracks 2, 5 and 6 are never played but keep their files.
constexpr std::array<const char*, 13> kTrackFiles = {
    "",         "bgm1.mid",  "retrace.mid",  "lascia.mid", "samba.mid",
    "inv4.mid", "inv7.mid",  "spring02.mid", "kanon3.mid", "running.mid",
    "fan1.mid", "start.mp3", "shock3.mid",
};

}  // namespace

const char* TrackFile(Integer track) {
  if (track < 0 || static_cast<std::size_t>(track) >= kTrackFiles.size()) return "";
  return kTrackFiles[static_cast<std::size_t>(track)];
}

std::string MusicPath(const Game& game, Integer track) {
  const std::string file = TrackFile(track);
  // Only 0 switches music off; any other value, such as the default -1, counts as on.
  if (game.MusicOn == 0 || file.empty()) return {};
  return (game.paths.soundFolder / file).string();
}

bool PlaysOnce(const std::string& path) {
  const std::string file = std::filesystem::path(path).filename().string();
  if (file.empty()) return false;
  for (const Integer track :
       {track::kFanfare, track::kStart, track::kFarewell, track::kBankruptcy}) {
    if (file == TrackFile(track)) return true;
  }
  return false;
}

void PlayTrack(Game& game, Integer track) {
  game.host.mediaPlayer(Player::Ranch).setUrl(MusicPath(game, track));
}

}  // namespace zekra
