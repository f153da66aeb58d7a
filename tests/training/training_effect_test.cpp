#include "training/training_effect.h"

#include <functional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "support/record_difference.h"
#include "training/care_catalogue.h"
#include "training/care_fixture.h"

namespace zekra {
namespace {

using testing::careHorse;
using testing::recordDifference;
using testing::ScriptedGame;

// The draws of the apply step, in order: power growth; the stable's share of
// mood, then of vitality; fatigue recovery, then the stable's share of it;
// guts growth; guts base growth. With the care horse's rates (2, 3, 4) and
// stable 5 they give +2 power, +1 mood, +0 vitality, −1 −0 fatigue, +2 guts,
// and ⌊1.75 + ΔGuts/2⌋ on the guts base.
const std::vector<float> kApplyDraws = {0.75F, 0.875F, 0.25F, 0.5F, 0.375F, 0.625F, 0.875F};

std::vector<float> draws(std::vector<float> first) {
  first.insert(first.end(), kApplyDraws.begin(), kApplyDraws.end());
  return first;
}

struct MenuExample {
  const char* name;
  Integer menu;
  Integer intensity;
  std::function<void(ZekraRecord&)> setUp;
  std::vector<float> draws;
  Integer grade;
  std::function<void(ZekraRecord&)> changes;
};

// Test logs name an example instead of dumping its bytes.
void PrintTo(const MenuExample& example, std::ostream* out) { *out << example.name; }

void none(ZekraRecord&) {}

// Each example worked by hand from the care horse: base grade G, success
// factor S = r2 + 40·r1/200 (r1 = 0.625 adds 0.125), the deltas, the apply
// step with the draws above, then the weekly limits (race bonus 35.571…).
const std::vector<MenuExample> kMenuExamples = {
    {"WoodChipsStrong", kWoodChips, 1, none, draws({0.625F, 0.5F}), 23,
     // G = R(1.8 + 0.3) = 2, S = 0.625; ΔStamina 9, ΔStaminaBase 4, ΔSpeed 2,
     // ΔMood 2, ΔVitality 2, ΔWeight −6, ΔPower 1; gains 16.
     [](ZekraRecord& h) {
       h.FaceState = 0;
       h.Mood = 93, h.Vitality = 72, h.Fatigue = 23;
       h.Stamina = 98, h.StaminaBase = 104, h.Speed = 74, h.Power = 63;
       h.Guts = 32, h.GutsBase = 41, h.Weight = 474;
     }},
    {"WoodChipsEasyHalvesToEven", kWoodChips, 0,
     [](ZekraRecord& h) { h.Affection = Number::ofDouble(24); }, draws({0.625F, 0.25F}), -14,
     // G = R(0.9 + 0.8) = 2, S = 0.375; ΔStaminaBase R(4.5) = 4; care 9,
     // gains 7: grade R(−13.5) = −14.
     [](ZekraRecord& h) {
       h.FaceState = 0;
       h.Mood = 98, h.Vitality = 80, h.Fatigue = 18;
       h.Stamina = 84, h.StaminaBase = 104, h.Speed = 72, h.Power = 62;
       h.Guts = 32, h.GutsBase = 41, h.Weight = 477;
     }},
    {"WoodChipsFull", kWoodChips, 2, none, draws({0.625F, 0.75F}), 33,
     // G = R(1.8 × 3/2 + 0.3) = 3, S = 0.875; ΔStamina 11, ΔStaminaBase 7,
     // ΔSpeed R(4.25) = 4, ΔMood −4, ΔVitality −6, ΔWeight −9, ΔFatigue
     // 5·2² − 5 = 15, ΔGuts R(0.5 × 0.875 × 2²) = R(1.75) = 2; gains 26;
     // fatigue 38 becomes 36.
     [](ZekraRecord& h) {
       h.FaceState = 0;
       h.Mood = 87, h.Vitality = 64, h.Fatigue = 36;
       h.Stamina = 102, h.StaminaBase = 107, h.Speed = 78, h.Power = 64;
       h.Guts = 36, h.GutsBase = 42, h.Weight = 471;
     }},
    {"DirtFullWithTemper", kDirt, 2, [](ZekraRecord& h) { h.Mood = 60; },
     draws({0.8125F, 0.625F, 0.75F}), 44,
     // Face 3, temper ⌊6.5⌋ − 4 = +2 on class 1; G = R(4.5) = 4, S = 0.875;
     // ΔSpeed R(4.5) = 4, ΔSpeedBase R(2.5) = 2, ΔHeavyTrack 9,
     // ΔHeavyTrackBase 2, ΔGuts 6; fatigue 31 stays R(30.75) = 31.
     [](ZekraRecord& h) {
       h.Mood = 46, h.Vitality = 55, h.Fatigue = 31;
       h.Stamina = 100, h.StaminaBase = 101, h.Speed = 78, h.SpeedBase = 92, h.Power = 65;
       h.HeavyTrack = 58, h.HeavyTrackBase = 52;
       h.Guts = 44, h.GutsBase = 44, h.Weight = 471;
     }},
    {"DirtStrong", kDirt, 1, none, draws({0.625F, 0.5F}), 30,
     // G = 2, S = 0.625; ΔStamina R(3.5) = 4; the 強め bonuses make
     // ΔHeavyTrack 3 + 4 and ΔHeavyTrackBase 4 + 4.
     [](ZekraRecord& h) {
       h.FaceState = 0;
       h.Mood = 87, h.Vitality = 66, h.Fatigue = 22;
       h.Stamina = 88, h.StaminaBase = 101, h.Speed = 72, h.SpeedBase = 91, h.Power = 62;
       h.HeavyTrack = 54, h.HeavyTrackBase = 58;
       h.Guts = 34, h.GutsBase = 42, h.Weight = 474;
     }},
    {"TurfEasy", kTurf, 0, none, draws({0.625F, 0.25F}), -8,
     // G = R(1.2) = 1, S = 0.375; ΔSpeed 2, ΔSpeedBase 4; care 0, gains 6.
     [](ZekraRecord& h) {
       h.FaceState = 0;
       h.Mood = 93, h.Vitality = 75, h.Fatigue = 19;
       h.Speed = 74, h.SpeedBase = 94, h.Power = 62;
       h.Guts = 32, h.GutsBase = 41, h.Weight = 477;
     }},
    {"TurfFull", kTurf, 2, none, draws({0.625F, 0.75F}), 28,
     // G = 3, S = 0.875; ΔStaminaBase R(2 − 2·2 + 0.375) = −2, ΔSpeed
     // R(10.5) = 10, ΔSpeedBase 7, ΔMood 2 − 17, ΔVitality −15, ΔFatigue
     // 4·2² − 4 = 12, ΔGuts R(0.7 × 0.875 × 2²) = R(2.45) = 2; gains 21;
     // fatigue 35 becomes R(33.75) = 34.
     [](ZekraRecord& h) {
       h.FaceState = 0;
       h.Mood = 76, h.Vitality = 55, h.Fatigue = 34;
       h.Stamina = 88, h.StaminaBase = 98, h.Speed = 90, h.SpeedBase = 97, h.Power = 62;
       h.Guts = 36, h.GutsBase = 42, h.Weight = 471;
     }},
    {"SlopeStrongInABadTemper", kSlope, 1, [](ZekraRecord& h) { h.Mood = 30; },
     draws({0.125F, 0.625F, 0.8125F}), 25,
     // Face 6, temper ⌊1.875⌋ − 8 = −7 on class −1; G = R(−7.9) = −8,
     // S = 0.9375; ΔStaminaBase R(−0.6) = −1; fatigue 41 becomes 38.
     [](ZekraRecord& h) {
       h.FaceState = 6;
       h.Mood = 19, h.Vitality = 60, h.Fatigue = 38;
       h.Stamina = 88, h.StaminaBase = 99, h.Speed = 86, h.SpeedBase = 97, h.Power = 61;
       h.Guts = 34, h.GutsBase = 42, h.Weight = 471;
     }},
    {"SlopeFull", kSlope, 2, none, draws({0.625F, 0.625F}), 39,
     // G = 3, S = 0.75; ΔMood R(−27.75) = −28, ΔVitality R(−26.25) = −26;
     // fatigue 55 becomes R(48.75) = 49; power −2 + 2 stays.
     [](ZekraRecord& h) {
       h.FaceState = 0;
       h.Mood = 63, h.Vitality = 44, h.Fatigue = 49;
       h.Stamina = 94, h.StaminaBase = 103, h.Speed = 94, h.SpeedBase = 100;
       h.Guts = 36, h.GutsBase = 42, h.Weight = 470;
     }},
    {"ObstacleFull", kObstacle, 2, none, draws({0.625F, 0.375F}), 45,
     // G = 3, S = 0.5, equipment 2; ΔStaminaBase R(2.5) = 2, ΔHurdle 22,
     // ΔHurdleBase R(7.75) = 8; fatigue 35 becomes R(33.75) = 34.
     [](ZekraRecord& h) {
       h.FaceState = 0;
       h.Mood = 82, h.Vitality = 57, h.Fatigue = 34;
       h.Stamina = 82, h.StaminaBase = 102, h.Speed = 72, h.SpeedBase = 92, h.Power = 63;
       h.Hurdle = 74, h.HurdleBase = 48;
       h.Guts = 34, h.GutsBase = 42, h.Weight = 475;
     }},
    {"ObstacleStrongInABadTemper", kObstacle, 1, [](ZekraRecord& h) { h.Mood = 30; },
     draws({0.875F, 0.625F, 0.625F}), 54,
     // Face 6, temper +5 on class −1; G = R(4.1) = 4, S = 0.75;
     // ΔHurdle R(18.83) + 6 = 25, ΔHurdleBase R(13.83) = 14.
     [](ZekraRecord& h) {
       h.FaceState = 6;
       h.Mood = 28, h.Vitality = 65, h.Fatigue = 27;
       h.Stamina = 82, h.StaminaBase = 102, h.Speed = 72, h.SpeedBase = 92, h.Power = 63;
       h.Hurdle = 80, h.HurdleBase = 54;
       h.Guts = 34, h.GutsBase = 42, h.Weight = 477;
     }},
    {"SpecialTrainingBreaksThrough", kSpecialTraining, 2, none, draws({0.625F, 0.8125F}), 38,
     // G = 3, S = 0.9375, ground 3: 2.8125 > 2.7 adds one to the five
     // potentials and to guts growth. ΔStamina R(11.5) = 12, ΔWeight
     // R(−15.5) = −16 pulls the weight back 3 and the mood 12; fatigue 72
     // becomes R(61.5) = 62.
     [](ZekraRecord& h) {
       h.FaceState = 0;
       h.Mood = 37, h.Vitality = 28, h.Fatigue = 62;
       h.Stamina = 104, h.StaminaBase = 101, h.Speed = 94, h.SpeedBase = 91;
       h.HeavyTrack = 42, h.HeavyTrackBase = 51, h.Hurdle = 32, h.HurdleBase = 41;
       h.Guts = 38, h.GutsBase = 43, h.Weight = 467;
       h.StaminaPotential = 121, h.SpeedPotential = 111, h.HeavyTrackPotential = 81;
       h.HurdlePotential = 81, h.GutsPotential = 81;
       h.TrainerEffectBase[2] = 2;
     }},
    {"HotSpring", kHotSpring, 0, none, draws({0.625F, 0.8125F}), -2,
     // G = 1, S = 0.9375 > 0.9, spring 1: ΔMood 40 + 9, ΔVitality 50 + 9;
     // vitality 129 is halved back to 122, fatigue −26 raised to 0.
     [](ZekraRecord& h) {
       h.FaceState = 0;
       h.Mood = 140, h.Vitality = 122, h.Fatigue = 0;
       h.Affection = Number::ofDouble(9.5);
       h.StaminaBase = 104, h.SpeedBase = 94, h.Power = 66;
       h.HeavyTrackBase = 55, h.HurdleBase = 45;
       h.Guts = 40, h.GutsBase = 43, h.Weight = 484;
       h.TrainerEffectBase[0] = 2;
     }},
    {"RestReportsOnTheHardScale", kRest, 0, none, draws({0.625F, 0.5F}), 15,
     // S = 0.625, recreation 2: ΔMood = ΔVitality = 16 + 20 + 3, ΔFatigue
     // −26; gains 8 give 15 although the intensity is 馬なり.
     [](ZekraRecord& h) {
       h.FaceState = 0;
       h.Mood = 130, h.Vitality = 109, h.Fatigue = 0;
       h.Stamina = 78, h.StaminaBase = 101, h.Speed = 68, h.SpeedBase = 91, h.Power = 64;
       h.HeavyTrackBase = 51, h.HurdleBase = 41;
       h.Guts = 40, h.GutsBase = 43, h.Weight = 483;
     }},
    {"PoolStrong", kPool, 1, none, draws({0.625F, 0.75F}), 24,
     // G = 2, S = 0.875 > 0.7: P = 3.5, five gains of R(0.7) = 1, ΔGuts
     // R(1.75) = 2, ΔFatigue 11, and one point on the potentials and guts
     // growth.
     [](ZekraRecord& h) {
       h.FaceState = 0;
       h.Mood = 81, h.Vitality = 60, h.Fatigue = 33;
       h.Stamina = 82, h.StaminaBase = 101, h.Speed = 72, h.SpeedBase = 91, h.Power = 63;
       h.HurdleBase = 50;
       h.Guts = 36, h.GutsBase = 42, h.Weight = 478;
       h.StaminaPotential = 121, h.SpeedPotential = 111, h.HeavyTrackPotential = 81;
       h.HurdlePotential = 81, h.GutsPotential = 81;
       h.TrainerEffectBase[2] = 2;
     }},
};

class MenuExamples : public ::testing::TestWithParam<MenuExample> {};

TEST_P(MenuExamples, ChangeEveryFieldAsWorkedByHand) {
  const MenuExample& example = GetParam();
  ScriptedGame week(example.draws);
  week.horse() = careHorse();
  example.setUp(week.horse());
  ZekraRecord expected = week.horse();
  example.changes(expected);

  EXPECT_EQ(TrainingEffect(week.game, example.menu, example.intensity), example.grade);
  EXPECT_EQ(recordDifference(week.horse(), expected), "");
  EXPECT_EQ(week.rng.drawsLeft(), 0U);
}

INSTANTIATE_TEST_SUITE_P(EachMenu, MenuExamples, ::testing::ValuesIn(kMenuExamples),
                         [](const auto& info) { return std::string(info.param.name); });

// A horse for probing the base grade: face 0, fatigue 20, no affection, so
// at 強め the grade is the condition class itself.
ZekraRecord calmHorse(Integer mood, Integer vitality) {
  ZekraRecord h;
  h.Mood = mood;
  h.Vitality = vitality;
  h.Fatigue = 20;
  return h;
}

TEST(BaseGrade, ConditionClassesFromMoodTimesVitality) {
  // Vitality 10 makes v the mood over 10.
  const std::vector<std::pair<Integer, Integer>> moodAndClass = {
      {-10, -6}, {0, -6},   {10, -3},  {40, -3},  {45, -3},  {50, -2},   {55, -2},  {90, -2},
      {100, -1}, {240, -1}, {250, 0},  {390, 0},  {400, 1},  {540, 1},   {550, 2},  {690, 2},
      {700, 3},  {840, 3},  {850, 4},  {990, 4},  {1000, 5}, {1290, 5},  {1300, 6}, {1590, 6},
      {1600, 7}, {1990, 7}, {2000, 8}, {2990, 8}, {3000, 9}, {32000, 9},
  };
  // 45 gives v = R(4.5) = 4, 55 gives R(5.5) = 6: v is rounded once, half to even.
  for (const auto& [mood, grade] : moodAndClass) {
    ScriptedGame week;
    week.horse() = calmHorse(mood, 10);
    EXPECT_EQ(BaseGrade(week.game, 1), grade) << "mood " << mood;
  }
  ScriptedGame full;
  full.horse() = calmHorse(100, 100);
  EXPECT_EQ(BaseGrade(full.game, 1), 5);
}

TEST(BaseGrade, TemperShiftsByTheFace) {
  struct Case {
    Integer face;
    float draw;
    Integer grade;
  };
  // Mood 30, vitality 100: class 0, so the grade is the shift itself.
  for (const Case& c : {Case{3, 0.0F, -4}, Case{3, 0.5F, 0}, Case{3, 0.99999994F, 3},
                        Case{6, 0.0F, -8}, Case{6, 0.55F, 0}, Case{6, 0.99999994F, 6}}) {
    ScriptedGame week({c.draw});
    week.horse() = calmHorse(30, 100);
    week.horse().FaceState = c.face;
    EXPECT_EQ(BaseGrade(week.game, 1), c.grade) << "face " << c.face << " draw " << c.draw;
    EXPECT_EQ(week.rng.drawsLeft(), 0U);
  }
  ScriptedGame calm({0.5F});
  calm.horse() = calmHorse(30, 100);
  BaseGrade(calm.game, 1);
  EXPECT_EQ(calm.rng.drawsLeft(), 1U) << "face 0 takes no draw";
}

TEST(BaseGrade, FatigueIntensityAndAffection) {
  struct Case {
    Integer mood, fatigue;
    double affection;
    Integer intensity, grade;
  };
  // Vitality 10: mood 300 is class 0, 850 class 4, 1000 class 5.
  for (const Case& c : {
           Case{300, 20, 0, 0, 0},   // R(0 × 1/2)
           Case{300, 20, 15, 0, 0},  // R(0.5), half to even
           Case{300, 20, 45, 0, 2},  // R(1.5)
           Case{850, 20, 0, 2, 6},   // 4 × 3/2
           Case{850, 60, 0, 2, 3},   // fatigue 60 takes 2 × 3/2 off
           Case{850, 0, 0, 0, 2},    // fatigue below 20 adds: R(5 × 1/2)
           Case{1000, 30, 0, 1, 4},  // R(5 − 0.5)
       }) {
    ScriptedGame week;
    week.horse() = calmHorse(c.mood, 10);
    week.horse().Fatigue = c.fatigue;
    week.horse().Affection = Number::ofDouble(c.affection);
    EXPECT_EQ(BaseGrade(week.game, c.intensity), c.grade)
        << "mood " << c.mood << " fatigue " << c.fatigue << " affection " << c.affection;
  }
}

TEST(SuccessFactor, SecondDrawPlusTheTrainingSuccessShareOfTheFirstCappedAtOne) {
  struct Case {
    Integer rate;
    float r1, r2, factor;
  };
  for (const Case& c : {Case{0, 0.9F, 0.1F, 0.1F}, Case{100, 0.5F, 0.25F, 0.5F},
                        Case{200, 0.75F, 0.5F, 1.0F}, Case{200, 0.99F, 0.99F, 1.0F}}) {
    ScriptedGame week({c.r1, c.r2});
    week.horse().TrainerEffect[3] = c.rate;
    EXPECT_EQ(SuccessFactor(week.game), c.factor) << "rate " << c.rate;
    EXPECT_EQ(week.rng.drawsLeft(), 0U);
  }
}

// The draws of a week in which the success factor is exactly `factor`
// (training-success rate 0) and nothing else depends on a draw.
std::vector<float> weekWithFactor(float factor) {
  return {0.0F, factor, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F, 0.0F};
}

ZekraRecord roomyHorse() {
  ZekraRecord h = careHorse();
  h.TrainerEffect = {};
  h.Mood = 90;
  return h;
}

TEST(TrainingEffect, SinglePrecisionProductsAgainstTheirThresholds) {
  struct Case {
    Integer menu, intensity, level;
    float factor;
    int potentials, gutsGrowth, fatigueRecovery;
  };
  // 3 × 0.966666698 is the single-precision 2.9 and 3 × 0.900000036 the
  // single-precision 2.7: each lies above the real 2.9 or 2.7 the
  // breakthrough compares with, so both break through; one step below them
  // does not.
  static_assert(3.0F * 0.966666698F == 2.9F && 3.0F * 0.900000036F == 2.7F);
  static_assert(static_cast<double>(2.9F) > 2.9 && static_cast<double>(2.7F) > 2.7);
  for (const Case& c : {
           Case{kSpecialTraining, 2, 3, 0.95F, 1, 1, 0},
           Case{kSpecialTraining, 2, 3, 0.98F, 2, 1, 0},
           Case{kSpecialTraining, 2, 3, 0.966666639F, 1, 1, 0},
           Case{kSpecialTraining, 2, 3, 0.966666698F, 2, 1, 0},
           Case{kSpecialTraining, 2, 3, 0.899999976F, 0, 0, 0},
           Case{kSpecialTraining, 2, 3, 0.900000036F, 1, 1, 0},
           Case{kSpecialTraining, 2, 2, 0.99F, 0, 0, 0},
           Case{kHotSpring, 0, 1, 0.9F, 0, 0, 0},
           Case{kHotSpring, 0, 1, 0.900000036F, 0, 0, 1},
           Case{kPool, 0, 3, 0.7F, 0, 0, 0},
           Case{kPool, 0, 3, 0.700000048F, 1, 1, 0},
       }) {
    ScriptedGame week(weekWithFactor(c.factor));
    week.horse() = roomyHorse();
    week.horse().Facilities.SpecialTraining = c.level;
    const ZekraRecord before = week.horse();
    TrainingEffect(week.game, c.menu, c.intensity);
    const ZekraRecord& after = week.horse();
    const std::string label = "menu " + std::to_string(c.menu) + " S " + std::to_string(c.factor);
    EXPECT_EQ(after.StaminaPotential - before.StaminaPotential, c.potentials) << label;
    EXPECT_EQ(after.SpeedPotential - before.SpeedPotential, c.potentials) << label;
    EXPECT_EQ(after.GutsPotential - before.GutsPotential, c.potentials) << label;
    EXPECT_EQ(after.HeavyTrackPotential - before.HeavyTrackPotential, c.potentials) << label;
    EXPECT_EQ(after.HurdlePotential - before.HurdlePotential, c.potentials) << label;
    EXPECT_EQ(after.TrainerEffectBase[2] - before.TrainerEffectBase[2], c.gutsGrowth) << label;
    EXPECT_EQ(after.TrainerEffectBase[0] - before.TrainerEffectBase[0], c.fatigueRecovery) << label;
    EXPECT_EQ(week.rng.drawsLeft(), 0U);
  }
}

TEST(TrainingEffect, PoolWithBaseGradeZeroOnlyTouchesCondition) {
  // Class 0 (mood 80 × vitality 40), fatigue 20, no affection, no rates, no
  // stable, S = 0.5: only the pool's fixed terms are left.
  ScriptedGame week(weekWithFactor(0.5F));
  ZekraRecord& h = week.horse();
  h = careHorse();
  h.Mood = 80, h.Vitality = 40, h.Fatigue = 20;
  h.Affection = Number();
  h.TrainerEffect = {};
  h.Facilities.Stable = 0;
  h.FaceState = 0;
  ZekraRecord expected = h;
  expected.Mood = 70, expected.Vitality = 30, expected.HurdleBase = 50, expected.Fatigue = 30;

  // Gains 10 (the hurdle base) on the hard scale, whatever the intensity.
  EXPECT_EQ(TrainingEffect(week.game, kPool, 0), 17);
  EXPECT_EQ(recordDifference(h, expected), "");
  EXPECT_EQ(week.rng.drawsLeft(), 0U);
}

TEST(TrainingEffect, GentleGradesStopAtMinusThree) {
  // Turf at 馬なり for a sulking horse: mood 0 shows face 6, and the temper
  // draw 0 makes class −6 into −14; G = R(−14.2 / 2 + 0.3) = −7 and S = 0.
  // Care 0 and gains 0 would grade R(−2) = −2.
  std::vector<float> script = weekWithFactor(0.0F);
  script.insert(script.begin(), 0.0F);
  ScriptedGame week(script);
  week.horse() = roomyHorse();
  week.horse().Mood = 0;
  EXPECT_EQ(TrainingEffect(week.game, kTurf, 0), -3);
  EXPECT_EQ(week.rng.drawsLeft(), 0U);
}

TEST(TrainingEffect, AnUnknownMenuTrainsNothing) {
  ScriptedGame week(weekWithFactor(0.5F));
  week.horse() = roomyHorse();
  week.horse().Facilities.Stable = 0;
  ZekraRecord expected = week.horse();
  expected.FaceState = 0;
  EXPECT_EQ(TrainingEffect(week.game, 9, 1), 7);
  EXPECT_EQ(recordDifference(week.horse(), expected), "");
  EXPECT_EQ(week.rng.drawsLeft(), 0U);
}

TEST(FaceStateOf, FollowsTheMood) {
  EXPECT_EQ(FaceStateOf(80), 0);
  EXPECT_EQ(FaceStateOf(79), 3);
  EXPECT_EQ(FaceStateOf(40), 3);
  EXPECT_EQ(FaceStateOf(39), 6);
  EXPECT_EQ(FaceStateOf(-5), 6);
}

}  // namespace
}  // namespace zekra
