#pragma once

// The questionnaire's and the luck draw's effect on the foal's scores, shared
// by their data file and foal creation only.

#include <array>

#include "foal/foal_screen.h"
#include "state/integer_math.h"

namespace zekra::foal_tables {

// Amounts added to the scores (Power for ScorePower, and so on).
struct ScoreChange {
  Integer Power = 0;
  Integer Stamina = 0;
  Integer StaminaPotential = 0;
  Integer Speed = 0;
  Integer SpeedPotential = 0;
  Integer Hurdle = 0;
  Integer HeavyTrack = 0;
  Integer Guts = 0;
  Integer Style = 0;
  Integer MoodPotential = 0;
  Integer VitalityPotential = 0;
};

// [q − 1][answer] for questions 1..10.
extern const std::array<std::array<ScoreChange, kAnswerChoices>, kQuestionCount> kAnswerScores;

// The luck draw x = r·1000: the first row whose bound x does not exceed
// applies; above the last bound nothing changes.
struct LuckRow {
  float bound;
  ScoreChange change;
};
extern const std::array<LuckRow, 6> kLuckRows;

}  // namespace zekra::foal_tables
