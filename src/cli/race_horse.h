#pragma once

#include <cstdint>

#include "calendar/race_data.h"
#include "state/integer_math.h"
#include "state/zekra_record.h"

namespace zekra {
class Game;
}

namespace zekra::cli {

// The foal the foal screen makes with this seed and every answer 0.
ZekraRecord FoalOfSeed(std::uint64_t seed);

// The race of `week` for a horse of `horseClass`, with `horse` left as the
// weekly turn leaves a horse registered for it. Throws BadInput when the week
// has no race a horse of that class could finish.
RaceData RegisterForRace(ZekraRecord& horse, Integer week, Integer horseClass);

// The race of `raceOfWeek` set up for the horse in care outside the weekly
// turn: the main screen refreshed once first, as the turn leaves it.
void SetUpRaceOfWeek(Game& game, const RaceData& raceOfWeek);

}  // namespace zekra::cli
