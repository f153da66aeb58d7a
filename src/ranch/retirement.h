#pragma once

#include <cstddef>
#include <optional>

namespace zekra {

class Game;

// The end of a career: the farewell, the rested horse offered to the hall of
// fame, and the next foal. Returns the hall of fame rank (0..8) the horse
// took, or none. Stops where it is once the game is ending.
std::optional<std::size_t> RetireHorse(Game& game);

// "引退": the new-ranch dialog, whose "作成" gives up the horse for a new foal
// and whose "継続" keeps it. Nothing while the button is off.
void OfferRetirement(Game& game);

}  // namespace zekra
