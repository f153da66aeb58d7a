#include "training/limits.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace zekra {

namespace {

constexpr std::size_t kRaceClasses = 12;
constexpr std::size_t kTalentAbility = 27;  // 天性

// A placing counts less the older the race: divisors and weights by age.
constexpr std::array<int, kRecentRaces> kPlaceOffset = {1, 2, 4, 8, 16};
constexpr std::array<std::array<int, kRaceClasses>, kRecentRaces> kPlacedWeight = {{
    {30, 5, 6, 8, 10, 15, 20, 30, 35, 40, 70, 120},
    {20, 2, 3, 4, 5, 8, 10, 15, 18, 20, 35, 60},
    {15, 1, 2, 3, 3, 5, 7, 8, 9, 10, 17, 30},
    {8, 0, 0, 1, 2, 3, 4, 6, 6, 6, 8, 15},
    {4, 0, 0, 0, 0, 1, 2, 2, 3, 3, 4, 8},
}};

double unplacedExperience(int unplaced) {
  if (unplaced <= 10) return 5.0 * unplaced;
  if (unplaced <= 20) return 50.0 + 2.0 * (unplaced - 10);
  if (unplaced <= 30) return 70.0 + (unplaced - 20);
  return 80.0;
}

// A class code from an old or damaged file may lie outside the table; such a
// race weighs nothing rather than reading past it.
double placedWeight(std::size_t age, Integer raceClass) {
  if (raceClass < 0 || static_cast<std::size_t>(raceClass) >= kRaceClasses) return 0.0;
  return kPlacedWeight[age][static_cast<std::size_t>(raceClass)];
}

// Halves the excess of a value over its soft ceiling.
void halveExcess(Integer& value, Integer ceiling) {
  if (value > ceiling) value = roundToInteger(value - (value - ceiling) / 2.0);
}

// A current value may not exceed its base plus the race bonus.
void capAtBase(Integer& current, Integer base, double raceBonus) {
  if (current > raceBonus + base) current = roundToInteger(raceBonus + base);
}

void raiseTo(Integer& value, Integer floor) {
  if (value < floor) value = floor;
}

void lowerTo(Integer& value, Integer ceiling) {
  if (value > ceiling) value = ceiling;
}

void limitTrained(Integer& current, Integer& base, Integer potential, double raceBonus) {
  halveExcess(base, checked(potential + 50));
  capAtBase(current, base, raceBonus);
}

}  // namespace

double RaceBonus(const ZekraRecord& horse) {
  double bonus = 0.0;
  for (std::size_t age = 0; age < kRecentRaces; ++age) {
    const Integer divisor = checked(horse.RecentPlaces[age] + kPlaceOffset[age]);
    // Only a damaged place can make the divisor 0; that race then adds nothing.
    if (divisor != 0) bonus += static_cast<double>(horse.RecentRaceClass[age]) / divisor;
  }
  bonus -= 10.0 * horse.G1Wins;
  bonus += unplacedExperience(horse.Unplaced);
  bonus += 8.0 * horse.AbilityBlock.Abilities[kTalentAbility];
  for (std::size_t age = 0; age < kRecentRaces; ++age) {
    const Integer place = horse.RecentPlaces[age];
    if (place >= 1 && place <= 3) bonus += placedWeight(age, horse.RecentRaceClass[age]) / place;
  }
  return bonus;
}

void ApplyLimits(ZekraRecord& horse) {
  ZekraRecord& h = horse;
  const double bonus = RaceBonus(h);

  limitTrained(h.Guts, h.GutsBase, h.GutsPotential, bonus);
  raiseTo(h.Guts, 5);

  limitTrained(h.Stamina, h.StaminaBase, h.StaminaPotential, bonus);
  raiseTo(h.Stamina, 10);
  raiseTo(h.StaminaBase, 10);

  limitTrained(h.Speed, h.SpeedBase, h.SpeedPotential, bonus);
  raiseTo(h.Speed, 10);
  raiseTo(h.SpeedBase, 10);

  // Power has no base: it is soft-capped, and gets the race bonus on top
  // whenever it is above its ceiling.
  const Integer powerCeiling = checked(h.PowerPotential + 50);
  if (h.Power > powerCeiling) {
    h.Power = roundToInteger(bonus + h.Power - (h.Power - powerCeiling) / 2.0);
  }
  raiseTo(h.Power, 10);

  const Integer weightGap = checked(h.IdealWeight - h.Weight);
  if (std::abs(weightGap) > 12) {
    const Integer pull = roundToInteger(weightGap / 6.0);
    h.Weight = checked(h.Weight + pull);
    h.Mood = checked(h.Mood - checked(4 * std::abs(pull)));
  }

  limitTrained(h.HeavyTrack, h.HeavyTrackBase, h.HeavyTrackPotential, bonus);
  raiseTo(h.HeavyTrack, 10);

  limitTrained(h.Hurdle, h.HurdleBase, h.HurdlePotential, bonus);
  raiseTo(h.Hurdle, 10);

  // The race bonus is head-room for mood, but the pull goes to the ceiling.
  const Integer moodCeiling =
      checked(checked(checked(5 * h.Facilities.BreedingStaff) + h.MoodPotential) + 50);
  if (h.Mood > bonus + moodCeiling) {
    h.Mood = roundToInteger(h.Mood - (h.Mood - moodCeiling) / 2.0);
  }
  lowerTo(h.MoodPotential, 90);
  raiseTo(h.Mood, 0);

  halveExcess(h.Vitality,
              checked(checked(h.VitalityPotential + 50) + checked(5 * h.Facilities.BreedingStaff)));
  lowerTo(h.VitalityPotential, 70);
  raiseTo(h.Vitality, 0);

  if (h.Fatigue > 30) h.Fatigue = roundToInteger(h.Fatigue - (h.Fatigue - 30) / 4.0);
  raiseTo(h.Fatigue, 0);
}

}  // namespace zekra
