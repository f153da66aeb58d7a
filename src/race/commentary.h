#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/race_data.h"
#include "race/race_state.h"
#include "state/zekra_record.h"

namespace zekra {

class Game;

using CrownTable = std::array<std::array<Integer, kPlacingColumns>, kCrownSeries>;

// The crown bonus of each series, in GP: the fillies', the colts', the
// British and the European crown.
inline constexpr std::array<std::int32_t, kCrownSeries> kCrownBonus{20000, 40000, 50000, 100000};

// Adds a won race's legs to `progress` and pays every series the win
// completes. A completed series is skipped: it is never paid twice.
std::int32_t CrownCheck(CrownTable& progress, const std::array<Integer, kCrownLegEntries>& legs);

// Writes a sentence into the commentary box and keeps the write.
void WriteCommentary(RaceState& race, CommentaryOp op, const std::string& text, std::int32_t tick);

// One step of the race introduction that "出走" plays.
struct StartStep {
  enum class Kind {
    HideStartButton,
    Say,         // a sentence, replacing or appended
    Pause,       // with events, so the screen and, once started, the race go on
    PlayTrack,   // on the race screen's player
    StartTimers  // the tick and the live order: the race is running
  };
  Kind kind = Kind::Say;
  CommentaryOp op = CommentaryOp::Replace;
  std::string text;
  Integer track = 0;
  float seconds = 0;

  friend bool operator==(const StartStep&, const StartStep&) = default;
};

// The introduction in its order, with the crown opening when winning today
// would complete a series of `myZekra` (checked on a copy).
std::vector<StartStep> StartRaceScript(const ZekraRecord& myZekra, const RaceState& race);

// "出走": plays the introduction of the race in progress. False when the game
// ended during one of its pauses.
bool StartRace(Game& game);

// At the start of ticks 80 and 100: the quality of the start, by the slowest
// starter.
void StartComment(RaceState& race, std::int32_t tick);

// The first place is awarded (the winner's time is already shown).
void AnnounceWinner(Game& game, RaceState& race, Integer gate);
// The second place is awarded.
void AnnounceSecond(Game& game, RaceState& race, Integer gate);

// Every runner has its place: the prize, the appearance money with the crown
// bonus of a win, their total, and "牧場へ". The crown check runs once per
// race, however often the result timer gets here.
void ShowMoney(RaceState& race);

}  // namespace zekra
