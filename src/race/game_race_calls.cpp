/*
 * Connects the race's RaceCalls hooks to the game: each override passes the race on to a free
 * function, together with the game's generator or the game itself where pauses need it.
 */
#include "race/game_race_calls.h"

#include "game/game.h"
#include "race/commentary.h"
#include "race/comments.h"
#include "race/odds.h"
#include "sound/music.h"

namespace zekra {

void GameRaceCalls::playTrack(Integer track) {
  MediaPlayer& player = game_.host.mediaPlayer(Player::Race);
  // MusicPath chooses the file; only the race piece is rewound.
  player.setUrl(MusicPath(game_, track));
  // The race's own piece starts from its beginning when the screen loads.
  if (track == track::kRace) player.fastReverse();
}

void GameRaceCalls::writeCommentsAndOdds(RaceState& race) {
  // Comments draw before odds from the same generator, so swapping the two calls changes every
  // draw.
  WriteComment(race, game_.rng);
  WriteOze(race, game_.rng);
}

void GameRaceCalls::startComment(RaceState& race, std::int32_t tick) { StartComment(race, tick); }

void GameRaceCalls::announceWinner(RaceState& race, Integer gate) {
  AnnounceWinner(game_, race, gate);
}

void GameRaceCalls::announceSecond(RaceState& race, Integer gate) {
  AnnounceSecond(game_, race, gate);
}

void GameRaceCalls::showMoney(RaceState& race) { ShowMoney(race); }

}  // namespace zekra
