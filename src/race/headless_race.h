#pragma once

#include <functional>
#include <optional>

#include "race/race_state.h"

namespace zekra {

class Game;

// The race of `game.Race` run to its end without a screen, as the race screen
// runs it: "出走" with the introduction's pauses skipped, the tick (and the
// result timer after it) until the last place, then "牧場へ". The race is
// released afterwards and handed back as it ended, for reports; none when
// there was no race waiting for its start, or the game ended on the way.
// `afterEachTick` sees the race after every tick, for a trace.
std::optional<RaceState> RunRaceHeadless(
    Game& game, const std::function<void(const RaceState&)>& afterEachTick = {});

}  // namespace zekra
