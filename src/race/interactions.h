#pragma once

#include <cstddef>

#include "race/race_state.h"
#include "state/rng.h"

namespace zekra {

// How runner i is moved by the others this tick: leaders fading late,
// chasing, duels and crowding. `push1` and `fade` are the runner's values of
// this tick.
void Interactions(RaceState& race, std::size_t i, double push1, double fade, Rng& rng);

// Runner i drifts to the rail when the inside is free and out when blocked.
void LaneChange(RaceState& race, std::size_t i);

// Metres lost at `position` by running in lane `lane` on the turns of `race`.
double TurnLoss(const RaceData& race, double position, double lane);

// At a fifth and two fifths of the distance in ticks: the runner's place
// against the field centre calls on one of its positional abilities.
void PositionalTactics(RaceState& race, std::size_t i);

}  // namespace zekra
