#pragma once

#include "game/game.h"

namespace zekra {

// The click handlers of the five care option groups: each stores the index in
// its `CareSelection` field and updates what the choice changes on screen.
// A training menu restricts and corrects the intensity; a feed or a trainer
// shows its description; a trainer also sets the horse's `TrainerEffect`.
void SelectTraining(Game& game, Integer menu);
void SelectIntensity(Game& game, Integer intensity);
void SelectFeed(Game& game, Integer feed);
void SelectFeedAmount(Game& game, Integer amount);
void SelectTrainer(Game& game, Integer trainer);

// `LCost`: the week's cost of the current choices, with Str's leading blank.
void ShowCareCost(Game& game);

// The one-week rewards of a race win of class `raceClass`: "温泉" after any
// win, "ケーキ" for class 5 to 9, "シャンパン" for 10 and above.
void OfferRaceWinRewards(Game& game, Integer raceClass);

// The one-week rewards go again: "温泉", "ケーキ" and "シャンパン" hidden.
void WithdrawRaceWinRewards(Game& game);

// What the main screen's refresh does to the care options: the total cost,
// the rewards hidden at the career's first and last week, "プール" and
// "集中特訓" by the facilities, and the trainers.
void RefreshCareOptions(Game& game);

}  // namespace zekra
