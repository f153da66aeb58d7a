#pragma once

#include <functional>

namespace zekra {

class Game;
struct RaceState;

// The race of `game.Race` run to its end without a screen, as the race screen
// runs it: "出走" with the introduction's pauses skipped, the tick (and the
// result timer after it) until the last place, then "牧場へ". The race is
// released afterwards. False when there was no race waiting for its start,
// or the game ended on the way. `finished`, when given, sees the race once
// every runner is placed, as the screen shows it before "牧場へ" is pressed.
bool RunRaceHeadless(Game& game, const std::function<void(const RaceState&)>& finished = {});

}  // namespace zekra
