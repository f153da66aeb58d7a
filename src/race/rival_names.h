#pragma once

#include <string>

#include "race/race_state.h"
#include "state/rng.h"
#include "state/zekra_record.h"

namespace zekra {

// The name of a rival in `race`: its level for the race picks a name from the
// male or female tables, the top of which are legends that bring their own
// stats and abilities. The name differs from every name in entrants 0..Runners.
// May rewrite the rival's sex, stats and abilities.
std::string RivalName(ZekraRecord& rival, const RaceData& race, const RaceEntrants& entrants,
                      Rng& rng);

// The name for a rival of level `level` (its final level, after the power
// term), taking a legend's or a named band's settings with it.
std::string NameByLevel(ZekraRecord& rival, Integer level, Rng& rng);

// How many nested renamings one rival may need before the stable's fallback
// horse stands in.
inline constexpr int kMaxRenamingDepth = 64;

}  // namespace zekra
