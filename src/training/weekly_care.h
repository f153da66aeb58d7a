#pragma once

#include <optional>
#include <string>

#include "game/game.h"

namespace zekra {

// What a week of care produced besides its changes to the horse.
struct CareOutcome {
  std::string report;                // the text of the week's report box
  Integer trainingGrade = 0;         // as the training model returned it
  std::optional<Integer> feedGrade;  // the feed outcome; none for "無し"
};

// The week's care as the weekly turn runs it, once the cost is paid: the
// growth factor of the week, the chosen training, the feeding and the
// trainer's effect. Returns the report with the grades behind it.
CareOutcome RunWeeklyCare(Game& game);

// The week's care, returning only its report.
std::string WeeklyCare(Game& game);

}  // namespace zekra
