#pragma once

#include "state/game.h"

namespace zekra {

// The trainer-adjusted rates: `TrainerEffect` becomes a copy of
// `TrainerEffectBase` with the bonus of `trainer` on the entry it raises.
void SetTrainerEffect(ZekraRecord& horse, Integer trainer);

// Offers each trainer whose condition the horse meets now and hides the rest;
// the chosen trainer stays chosen either way.
void RefreshTrainers(Game& game);

// The chosen trainer's effect of the week: "Self" builds affection, "Torimi"
// draws a new running style.
void TrainerWeekEffect(Game& game);

}  // namespace zekra
