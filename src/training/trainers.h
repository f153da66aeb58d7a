#pragma once

#include <cstddef>

#include "game/game.h"

namespace zekra {

// The entries of `TrainerEffect` and `TrainerEffectBase` the care rules read.
inline constexpr std::size_t kFatigueRecovery = 0;
inline constexpr std::size_t kPowerGrowth = 1;
inline constexpr std::size_t kGutsGrowth = 2;
inline constexpr std::size_t kTrainingSuccess = 3;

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
