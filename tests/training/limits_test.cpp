#include "training/limits.h"

#include <gtest/gtest.h>

#include "support/record_difference.h"
#include "training/care_fixture.h"

namespace zekra {
namespace {

using testing::careHorse;
using testing::recordDifference;

TEST(RaceBonus, WithoutPlacingsEveryRaceCountsItsClassOverItsAge) {
  ZekraRecord h;
  h.RecentRaceClass = {8, 6, 4, 2, 1};
  h.AbilityBlock.Abilities[27] = 2;  // 天性
  EXPECT_DOUBLE_EQ(RaceBonus(h), 8 + 3 + 1 + 0.25 + 0.0625 + 16);
}

TEST(RaceBonus, PlacedWeightsByAgeClassAndPlace) {
  struct Case {
    std::size_t age;
    Integer raceClass, place;
    double bonus;
  };
  // One race and nothing else: its class over (place + 1, 2, 4, 8, 16 by
  // age), plus for a place of 1 to 3 the weight of its class and age over the
  // place.
  for (const Case& c : {
           Case{0, 11, 1, 11.0 / 2 + 120}, Case{0, 0, 1, 0 + 30}, Case{0, 7, 3, 7.0 / 4 + 30.0 / 3},
           Case{1, 11, 2, 11.0 / 4 + 60.0 / 2}, Case{1, 5, 1, 5.0 / 3 + 8},
           Case{2, 4, 3, 4.0 / 7 + 3.0 / 3}, Case{2, 10, 1, 10.0 / 5 + 17},
           Case{3, 1, 1, 1.0 / 9 + 0}, Case{3, 10, 2, 10.0 / 10 + 8.0 / 2},
           Case{4, 9, 2, 9.0 / 18 + 3.0 / 2}, Case{4, 11, 1, 11.0 / 17 + 8},
           Case{0, 11, 4, 11.0 / 5},  // fourth: no weight
           Case{2, 8, 0, 8.0 / 4},    // no race run in that slot
       }) {
    ZekraRecord h;
    h.RecentRaceClass[c.age] = c.raceClass;
    h.RecentPlaces[c.age] = c.place;
    EXPECT_DOUBLE_EQ(RaceBonus(h), c.bonus)
        << "age " << c.age << " class " << c.raceClass << " place " << c.place;
  }
}

TEST(RaceBonus, ClassOutsideTheTableWeighsNothing) {
  // An old or damaged file may hold a class outside 0..11; its first term
  // still counts, its weight is 0.
  for (const Integer raceClass : {Integer{-1}, Integer{12}, Integer{-32768}, Integer{32767}}) {
    ZekraRecord h;
    h.RecentRaceClass[0] = raceClass;
    h.RecentPlaces[0] = 1;
    EXPECT_DOUBLE_EQ(RaceBonus(h), raceClass / 2.0) << raceClass;
  }
}

TEST(RaceBonus, UnplacedRunsWinsAndTalent) {
  struct Case {
    Integer unplaced;
    double bonus;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 5}, Case{10, 50}, Case{11, 52}, Case{20, 70},
                        Case{21, 71}, Case{30, 80}, Case{31, 80}, Case{500, 80}}) {
    ZekraRecord h;
    h.Unplaced = c.unplaced;
    EXPECT_DOUBLE_EQ(RaceBonus(h), c.bonus) << "unplaced " << c.unplaced;
  }
  ZekraRecord champion;
  champion.G1Wins = 3;
  champion.AbilityBlock.Abilities[27] = 5;
  EXPECT_DOUBLE_EQ(RaceBonus(champion), -30 + 40);
}

TEST(RaceBonus, ADamagedPlaceThatWouldDivideByZeroAddsNothing) {
  ZekraRecord h;
  h.RecentPlaces = {-1, -2, 0, 0, 0};
  h.RecentRaceClass = {6, 6, 4, 0, 0};
  EXPECT_DOUBLE_EQ(RaceBonus(h), 4.0 / 4);
}

// A horse whose race bonus is 12.5 (classes 10 and 5 of races not run) and
// whose values are all inside their limits.
ZekraRecord limitHorse() {
  ZekraRecord h = careHorse();
  h.RecentPlaces = {};
  h.RecentRaceClass = {10, 5, 0, 0, 0};
  h.Unplaced = 0;
  h.AbilityBlock.Abilities[27] = 0;
  return h;
}

TEST(ApplyLimits, LeavesAHorseInsideItsLimitsAlone) {
  ZekraRecord h = limitHorse();
  ASSERT_DOUBLE_EQ(RaceBonus(h), 12.5);
  const ZekraRecord before = h;
  ApplyLimits(h);
  EXPECT_EQ(recordDifference(h, before), "");
}

TEST(ApplyLimits, BasesLoseHalfTheirExcessEachWeek) {
  ZekraRecord h = limitHorse();
  h.StaminaBase = 160;
  h.StaminaPotential = 100;
  ApplyLimits(h);
  EXPECT_EQ(h.StaminaBase, 155);
  ApplyLimits(h);
  EXPECT_EQ(h.StaminaBase, 152);  // R(152.5)
}

TEST(ApplyLimits, CurrentValuesDropToBasePlusRaceBonus) {
  ZekraRecord h = limitHorse();
  h.Stamina = 200;  // cap R(12.5 + 100) = 112, half to even
  h.Speed = 103;    // cap 102.5: R(102.5) = 102
  h.HeavyTrack = 300;
  h.Hurdle = 52;  // exactly 40 + 12.5 would be allowed: 52 stays
  h.Guts = 250;
  h.GutsBase = 200;  // soft ceiling 130: becomes 165, then guts R(177.5) = 178
  ApplyLimits(h);
  EXPECT_EQ(h.Stamina, 112);
  EXPECT_EQ(h.Speed, 102);
  EXPECT_EQ(h.HeavyTrack, 62);
  EXPECT_EQ(h.Hurdle, 52);
  EXPECT_EQ(h.GutsBase, 165);
  EXPECT_EQ(h.Guts, 178);
}

TEST(ApplyLimits, PowerIsSoftCappedWithTheRaceBonusOnTop) {
  ZekraRecord h = limitHorse();
  h.Power = 180;  // ceiling 150: R(12.5 + 180 − 15) = R(177.5) = 178
  ApplyLimits(h);
  EXPECT_EQ(h.Power, 178);
  h.Power = 150;
  ApplyLimits(h);
  EXPECT_EQ(h.Power, 150);
}

TEST(ApplyLimits, Floors) {
  ZekraRecord h = limitHorse();
  h.Guts = 2;
  h.Stamina = 3, h.StaminaBase = 4;
  h.Speed = -20, h.SpeedBase = 9;
  h.Power = 1;
  h.HeavyTrack = 0, h.HeavyTrackBase = 1;
  h.Hurdle = 9, h.HurdleBase = -3;
  h.Mood = -5, h.Vitality = -1, h.Fatigue = -7;
  ApplyLimits(h);
  EXPECT_EQ(h.Guts, 5);
  EXPECT_EQ(h.Stamina, 10);
  EXPECT_EQ(h.StaminaBase, 10);
  EXPECT_EQ(h.Speed, 10);
  EXPECT_EQ(h.SpeedBase, 10);
  EXPECT_EQ(h.Power, 10);
  EXPECT_EQ(h.HeavyTrack, 10);
  EXPECT_EQ(h.HeavyTrackBase, 1);  // the heavy-track and hurdle bases have no floor
  EXPECT_EQ(h.Hurdle, 10);
  EXPECT_EQ(h.HurdleBase, -3);
  EXPECT_EQ(h.Mood, 0);
  EXPECT_EQ(h.Vitality, 0);
  EXPECT_EQ(h.Fatigue, 0);
}

TEST(ApplyLimits, WeightIsPulledTowardTheIdealAtTheMoodsCost) {
  struct Case {
    Integer weight, ideal, mood, weightAfter, moodAfter;
  };
  for (const Case& c : {
           Case{470, 490, 80, 473, 68},  // B = R(20/6) = 3
           Case{478, 490, 80, 478, 80},  // a gap of exactly 12 is left alone
           Case{505, 490, 80, 503, 72},  // B = R(−2.5) = −2
           Case{520, 490, 80, 515, 60},  // B = −5
           Case{460, 490, 10, 465, 0},   // the mood floor comes after the pull
       }) {
    ZekraRecord h = limitHorse();
    h.Weight = c.weight;
    h.IdealWeight = c.ideal;
    h.Mood = c.mood;
    ApplyLimits(h);
    EXPECT_EQ(h.Weight, c.weightAfter) << c.weight;
    EXPECT_EQ(h.Mood, c.moodAfter) << c.weight;
  }
}

TEST(ApplyLimits, MoodVitalityAndTheirCeilings) {
  ZekraRecord h = limitHorse();
  h.Facilities.BreedingStaff = 2;
  h.MoodPotential = 95;  // ceiling 10 + 95 + 50 = 155, head-room to 167.5
  h.Mood = 168;          // pulled to R(168 − 13/2) = R(161.5) = 162
  h.VitalityPotential = 75;
  h.Vitality = 140;  // ceiling 75 + 50 + 10 = 135: R(137.5) = 138
  ApplyLimits(h);
  EXPECT_EQ(h.Mood, 162);
  EXPECT_EQ(h.MoodPotential, 90);
  EXPECT_EQ(h.Vitality, 138);
  EXPECT_EQ(h.VitalityPotential, 70);

  // Now the ceiling is 10 + 90 + 50 = 150, the head-room up to 162.5.
  h.Mood = 162;
  ApplyLimits(h);
  EXPECT_EQ(h.Mood, 162);
  h.Mood = 163;  // R(163 − 13/2) = R(156.5) = 156
  ApplyLimits(h);
  EXPECT_EQ(h.Mood, 156);
}

TEST(ApplyLimits, FatigueAboveThirtyLosesAQuarterOfTheExcess) {
  for (const auto& [fatigue, after] : std::vector<std::pair<Integer, Integer>>{
           {70, 60}, {31, 31}, {30, 30}, {32, 32}, {34, 33}, {-4, 0}}) {
    ZekraRecord h = limitHorse();
    h.Fatigue = fatigue;
    ApplyLimits(h);
    EXPECT_EQ(h.Fatigue, after) << fatigue;
  }
}

TEST(ApplyLimits, ACeilingOutOfRangeIsAnOverflow) {
  ZekraRecord h = limitHorse();
  h.GutsPotential = 32760;  // + 50 does not fit a 16-bit value
  EXPECT_THROW(ApplyLimits(h), OverflowError);
}

}  // namespace
}  // namespace zekra
