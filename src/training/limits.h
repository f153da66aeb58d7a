#pragma once

#include "state/zekra_record.h"

namespace zekra {

// The horse's race experience: how far its current abilities may rise above
// their trained bases, from its recent placings and their classes, its
// unplaced runs and its natural talent (天性).
double RaceBonus(const ZekraRecord& horse);

// The weekly ceilings and floors, applied right after the training of the
// week: soft ceilings on the bases, current values held to base plus race
// bonus, the pull toward the ideal weight, and the limits of mood, vitality
// and fatigue.
void ApplyLimits(ZekraRecord& horse);

}  // namespace zekra
