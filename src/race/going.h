#pragma once

#include <string>

#include "race/race_state.h"
#include "state/rng.h"

namespace zekra {

// Draws the going of the day from two draws, shows it, and adds 3 on dirt.
void SetGoing(RaceState& race, Rng& rng);

// "良", "稍重", "重" or "不良" for a going 0..5 as drawn (before the dirt +3).
std::string GoingLabel(Integer going);

// The weather opening of the race introduction, ending with CR LF; empty for
// a going outside the six weathers.
std::string WeatherPhrase(const RaceData& race);

}  // namespace zekra
