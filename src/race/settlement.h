#pragma once

#include "state/integer_math.h"
#include "state/number.h"

namespace zekra {

class Game;

// The conditional class a prize total earns: 1 below 200, 2 up to 500, 3 up
// to 1000, 4 up to 1600, 5 above; 0 for a total that is not a number.
Integer RankCheck(const Number& prize);

// The level-up points a race brings: ⌊(class + 1) / place⌋, none without a
// place.
Integer LevelUpPoints(Integer raceClass, Integer place);

// "牧場へ": the race of `game.Race` goes into the horse in care (money, class,
// the race log, the record by grade, the toll of racing, the week, the win
// rewards, the special abilities' level-up) and the ranch comes back. The
// button is hidden at its first press, so a race is settled once. A 16-bit
// overflow of a damaged horse is reported and the ranch still comes back;
// what was written stays written. The race state stays until its screen has
// been unloaded; the caller then releases `game.Race`.
void SettleRace(Game& game);

}  // namespace zekra
