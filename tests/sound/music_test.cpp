/*
 * Checks how track numbers map to sound files and full paths, which files play only once, and how
 * PlayTrack drives the ranch media player through a HeadlessHost. Each MusicGame builds a Game on
 * a scripted rng and a host that logs player calls with paths relative to the sound folder, so
 * expected logs show bare file names. Setting MusicOn to 0 turns every path into the empty string.
 * An empty URL is how the player is stopped.
 */
#include "sound/music.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game.h"
#include "state/headless_host.h"
#include "state/rng.h"

namespace zekra {
namespace {

const std::filesystem::path kSoundFolder = "/snd";

struct MusicGame {
  // Fields are constructed in declaration order, so rng and host already exist when game is given
  // them; reordering the fields would hand game unconstructed objects.
  MusicGame() : rng({}), game(rng, host, GamePaths{"/data", kSoundFolder}) {
    // Makes the host log "ranch url samba.mid" instead of the full path under /snd.
    host.showMusicRelativeTo(kSoundFolder);
  }

  ScriptedRng rng;
  HeadlessHost host;
  Game game;
};

// Every track number with a file, and the file; 0 is the silence.
struct Track {
  Integer number;
  const char* file;
};
// Numbers 0 to 12 run without a gap, so 13 in the next test is the first number past the table.
const std::vector<Track> kTracks = {
    {0, ""},          {1, "bgm1.mid"},   {2, "retrace.mid"},  {3, "lascia.mid"}, {4, "samba.mid"},
    {5, "inv4.mid"},  {6, "inv7.mid"},   {7, "spring02.mid"}, {8, "kanon3.mid"}, {9, "running.mid"},
    {10, "fan1.mid"}, {11, "start.mp3"}, {12, "shock3.mid"},
};

TEST(Music, EachTrackIsItsFileInTheSoundFolder) {
  MusicGame t;
  for (const Track& track : kTracks) {
    EXPECT_EQ(std::string(TrackFile(track.number)), track.file) << "track " << track.number;
    // Track 0 has no file, so its path is empty rather than the sound folder itself.
    const std::string expected =
        *track.file == '\0' ? std::string() : (kSoundFolder / track.file).string();
    EXPECT_EQ(MusicPath(t.game, track.number), expected) << "track " << track.number;
  }
}

TEST(Music, NumbersOutsideTheTableAreSilent) {
  MusicGame t;
  // Just past the table's end, a negative number, and both ends of the 16-bit range.
  for (const Integer number : std::vector<Integer>{13, 14, -1, -32768, 32767}) {
    EXPECT_EQ(std::string(TrackFile(number)), "") << "track " << number;
    EXPECT_EQ(MusicPath(t.game, number), "") << "track " << number;
  }
}

TEST(Music, SwitchedOffEveryTrackIsSilentTheRanchThemeToo) {
  MusicGame t;
  t.game.MusicOn = 0;
  for (const Track& track : kTracks) {
    EXPECT_EQ(MusicPath(t.game, track.number), "") << "track " << track.number;
  }
}

TEST(Music, OnlyTheFanfareTheStartTheFarewellAndTheBankruptcyPlayOnce) {
  for (const Track& track : kTracks) {
    if (*track.file == '\0') continue;
    const bool once = track.number == track::kFanfare || track.number == track::kStart ||
                      track.number == track::kFarewell || track.number == track::kBankruptcy;
    // Asked both with the folder and without it, so only the file name can decide the answer.
    EXPECT_EQ(PlaysOnce((kSoundFolder / track.file).string()), once) << track.file;
    EXPECT_EQ(PlaysOnce(track.file), once) << track.file << " without a folder";
  }
  // The file name decides: not the folder, not a longer name ending alike.
  struct Case {
    const char* path;
    bool once;
  };
  // A trailing slash leaves an empty name, so it is not a one-shot. A one-shot name in another
  // folder still counts. A one-shot name used as a folder, or with a prefix or suffix, does not.
  for (const Case& c : std::vector<Case>{{"", false},
                                         {"/snd/", false},
                                         {"/other/place/shock3.mid", true},
                                         {"/snd/fan1.mid/bgm1.mid", false},
                                         {"/snd/xfan1.mid", false},
                                         {"/snd/fan1.mid.bak", false}}) {
    EXPECT_EQ(PlaysOnce(c.path), c.once) << '"' << c.path << '"';
  }
}

TEST(Music, PlayTrackPointsOnlyTheRanchPlayer) {
  MusicGame t;
  PlayTrack(t.game, 4);
  // The player starts a new piece by itself: no play of its own.
  EXPECT_EQ(t.host.calls(), std::vector<std::string>{"ranch url samba.mid"});
  EXPECT_EQ(t.host.mediaPlayer(Player::Ranch).url(), (kSoundFolder / "samba.mid").string());
  // The race player is never touched by PlayTrack.
  EXPECT_EQ(t.host.mediaPlayer(Player::Race).url(), "");

  // Track 0 stops it.
  t.host.clearCalls();
  PlayTrack(t.game, 0);
  // The empty URL is logged as "ranch url" with no file name after it.
  EXPECT_EQ(t.host.calls(), std::vector<std::string>{"ranch url"});
  EXPECT_EQ(t.host.mediaPlayer(Player::Ranch).url(), "");
}

TEST(Music, PlayTrackWithMusicOffStopsThePlayer) {
  // The music switch on the title page plays the title theme after flipping.
  MusicGame t;
  PlayTrack(t.game, 7);
  t.game.MusicOn = 0;
  PlayTrack(t.game, 7);
  // The second call logs an empty URL although track 7 has a file, because MusicOn is 0.
  EXPECT_EQ(t.host.calls(), (std::vector<std::string>{"ranch url spring02.mid", "ranch url"}));
  EXPECT_EQ(t.host.mediaPlayer(Player::Ranch).url(), "");
}

}  // namespace
}  // namespace zekra
