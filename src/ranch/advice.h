#pragma once

#include <string>

#include "state/integer_math.h"
#include "state/zekra_record.h"

namespace zekra {

class Game;

// LKigen: the horse's condition from Mood/10 · Vitality/10, "体調不良" up
// to "状態至高".
std::string ConditionText(const ZekraRecord& horse);

// The horse's name followed by the text of the first band whose bound
// exceeds `value`, or the last text when none does.
std::string AffectionText(const ZekraRecord& horse, Integer value);
std::string MoodText(const ZekraRecord& horse, Integer value);
std::string GutsText(const ZekraRecord& horse, Integer value);

// The greeting of week 0: the first conditional races, and a word on the
// horse's temper from MoodPotential + VitalityPotential.
std::string PersonalityText(const ZekraRecord& horse);

// The advice of `week` into TMain: the week's own text where it has one,
// otherwise a random word (one draw) on the body weight, the affection, the
// mood or the guts.
void WeekMes(Game& game, Integer week);

}  // namespace zekra
