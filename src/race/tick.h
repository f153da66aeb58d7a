#pragma once

#include "race/race_state.h"
#include "state/rng.h"

namespace zekra {

// One tick, 0.1 s of race time: every runner in gate order pushes by the phase
// of the race, spends stamina, meets the others, moves and slows; then the
// field centre moves on and the runners past the line get their places.
// Allocates nothing.
void RaceTick(RaceState& race, Rng& rng);

// The mean position of the runners.
void UpdateFieldCentre(RaceState& race);

// Places the runners past the line that have none yet, furthest past first.
void PlaceFinishers(RaceState& race);

// Whether every runner has its place; if so the race stops.
bool FinishRace(RaceState& race);

}  // namespace zekra
