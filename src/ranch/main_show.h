#pragma once

#include <string>

#include "ranch/main_screen.h"

namespace zekra {

class Game;

// The main screen as the game starts: the design's options, and the
// description boxes and cost of the first choices.
MainScreen MakeMainScreen();

// Refreshes the main screen from the horse in care: the ranch theme, the
// status labels, the race table at the current week, the facilities, the
// cost, the sex mark, the running style, the week's options, the record
// buttons and the trainers, and the player's play.
void MainShow(Game& game);

// The four running-style boxes for a running style: 4 lights the last box
// and -1 the first in light green, 0..3 their own box in red; any other
// value (a damaged file) lights none.
std::array<std::optional<Colour>, kRunningStyleBoxes> RunningStyleBoxes(Integer runningStyle);

}  // namespace zekra
