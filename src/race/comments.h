#pragma once

#include "calendar/race_data.h"
#include "race/race_state.h"
#include "state/integer_math.h"
#include "state/rng.h"

namespace zekra {

// A rating's standing in the field, 0 (the lowest) to 5 (the highest), from
// the field's lowest, mean and highest rating.
Integer RatingBand(const RaceData& def, Integer rating);

// The comment (LTanhyou) of every runner, in gate order, one draw each for
// the topic; the topic and band go into the row's figures.
void WriteComment(RaceState& race, Rng& rng);

}  // namespace zekra
