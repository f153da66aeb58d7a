#pragma once

#include "state/integer_math.h"

namespace zekra {

// The week's five care choices, held by the main screen and never saved: they
// survive loading another horse or the birth of a new foal unchanged.
struct CareSelection {
  Integer TrainingChoice = 0;    // ウッドチップ
  Integer IntensityChoice = 0;   // 馬なり
  Integer FeedChoice = 0;        // にんじん
  Integer FeedAmountChoice = 1;  // 普通
  Integer TrainerChoice = 0;     // Self

  friend bool operator==(const CareSelection&, const CareSelection&) = default;
};

}  // namespace zekra
