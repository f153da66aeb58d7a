#pragma once

#include <cstddef>

#include "race/race_state.h"
#include "state/rng.h"
#include "state/zekra_record.h"

namespace zekra {

class Game;

// Loading the race screen: the race of the current week for the horse in
// care, with the game's generator.
void SetUpRace(Game& game, RaceState& race);

// Builds the race of the week for the horse in care: the pace, the horse's
// race history, the going, the player's gate, the rivals with their names,
// every runner's factors and the race card. `raceOfWeek` is the calendar's
// race for myZekra's week; only myZekra's history changes.
void SetUpRace(RaceState& race, ZekraRecord& myZekra, const RaceData& raceOfWeek, Rng& rng);

// Turns the horse record at `gate` into the numbers the tick runs on:
// PushPower, BaseSpeed, StaminaLeft and StartDelay.
void SetRunnerFactors(RaceState& race, std::size_t gate, Rng& rng);

// The form rating of every runner, with the field's mean, highest and lowest.
void RateField(RaceState& race, Rng& rng);

}  // namespace zekra
