#pragma once

#include <string>

#include "state/integer_math.h"

namespace zekra {

class Game;

// The music tracks the rules name.
namespace track {
inline constexpr Integer kSilence = 0;  // a new foal clears the player
inline constexpr Integer kRanch = 1;    // the ranch theme
inline constexpr Integer kQuestionnaire = 3;
inline constexpr Integer kRace = 4;   // the race screen's set-up
inline constexpr Integer kTitle = 7;  // the foal screen's title page
inline constexpr Integer kFarewell = 8;
inline constexpr Integer kRunning = 9;  // the race, from the start to the line
inline constexpr Integer kFanfare = 10;
inline constexpr Integer kStart = 11;  // the gates open
inline constexpr Integer kBankruptcy = 12;
}  // namespace track

// The file of a track in the sound folder; empty for track 0 and for any
// number outside 0..12.
const char* TrackFile(Integer track);

// The path the players are pointed at for a track: the sound folder and the
// track's file, or the empty text while music is off or the track has none.
std::string MusicPath(const Game& game, Integer track);

// Whether the piece at this path is played once rather than looped: the
// fanfare, the start, the farewell and the bankruptcy are events that end;
// every other piece is a screen's background and loops. Only the path's
// file name counts.
bool PlaysOnce(const std::string& path);

// Points the ranch screen's player at a track (the empty path stops it).
void PlayTrack(Game& game, Integer track);

}  // namespace zekra
