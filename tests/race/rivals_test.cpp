/*
 * Tests MakeRival by scripting every random draw it consumes. statDraws covers the stat lines in
 * call order, followed by 34 ability draws and then the archetype draws. Checking drawsLeft at
 * zero pins how many draws each step takes. The archetype tests build two rivals from identical
 * draws except for the archetype, so each stat difference is the archetype's own shift.
 */
#include "race/rivals.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zekra {
namespace {

// Draws of MakeRival up to its abilities, every line taken r then r′.
std::vector<float> statDraws() {
  // Order matters: MakeRival takes these draws in sequence, so any extra or reordered draw in it
  // shifts every later value here.
  return {
      0.5F,  0.2F,   // Power: (1 + 6)·5 + 30 + 5 = 70
      0.0F,  0.5F,   // Speed: 4·5 + 35 + 12.5 = 67.5 → 68
      0.9F,  0.25F,  // Stamina: 6·5 + 35 + 6.25 → 71
      0.5F,  0.25F,  // Fatigue: 65/7 − 8.75 → 1
      0.75F, 0.5F,   // Vitality: 6·5 + 35 + 17.5 = 82.5 → 82
      0.0F,  0.0F,   // Mood: 3·5 + 35 = 50
      0.5F,          // Guts: 19 + 35 + 30 = 84
      0.5F,          // IdealWeight: 60 + 420
      0.5F,          // Weight: 8 − 8.5 + 480 = 479.5 → 480
      0.5F,  0.5F,   // HeavyTrack: 10·5 + 55 = 105
      0.25F, 0.0F,   // Hurdle: 5·5 + 45 = 70
      0.5F,          // GrowthType 3
      0.5F,  0.5F,   // Affection: 15 + 50 + 25
      0.25F,         // Sex: ⌊0.25·4⌋ = 1
      0.75F,         // RunningStyle: ⌊3.075 − 0.05⌋ = 3
  };
}

// Every ability drawn at 6, so no guarantee draws follow.
void addTopAbilities(std::vector<float>& draws) { draws.insert(draws.end(), 34, 0.99F); }

TEST(MakeRival, EveryLineFromItsDraws) {
  std::vector<float> draws = statDraws();
  addTopAbilities(draws);
  // Archetype 4 adds 15 to each of the four main stats: Power 70 → 85, Speed 68 → 83, Stamina 71 →
  // 86, Guts 84 → 99.
  draws.push_back(0.5F);  // archetype R(0.5·8) = 4: the four main stats +15
  ScriptedRng rng(draws);
  const ZekraRecord rival = MakeRival(rng, 3);
  EXPECT_EQ(rng.drawsLeft(), 0U);

  EXPECT_EQ(rival.Power, 85);
  EXPECT_EQ(rival.Speed, 83);
  EXPECT_EQ(rival.Stamina, 86);
  EXPECT_EQ(rival.Guts, 99);
  EXPECT_EQ(rival.Fatigue, 1);
  EXPECT_EQ(rival.Vitality, 82);
  EXPECT_EQ(rival.Mood, 50);
  EXPECT_EQ(rival.IdealWeight, 480);
  EXPECT_EQ(rival.Weight, 480);
  EXPECT_EQ(rival.HeavyTrack, 105);
  EXPECT_EQ(rival.Hurdle, 70);
  EXPECT_EQ(rival.GrowthType, 3);
  EXPECT_EQ(rival.Affection, Number::ofSingle(90.0F));
  EXPECT_EQ(rival.Sex, 1);
  EXPECT_EQ(rival.RunningStyle, 3);
  for (const Integer level : rival.AbilityBlock.Abilities) EXPECT_EQ(level, 6);
  // Name, Class and Prize are left at their defaults by MakeRival.
  EXPECT_TRUE(rival.Name.empty());
  EXPECT_EQ(rival.Class, 0);
  EXPECT_TRUE(rival.Prize.isEmpty());
}

TEST(MakeRival, SexTwoOrMoreIsMale) {
  std::vector<float> draws = statDraws();
  // The sex draw is second to last in statDraws; ⌊r·4⌋ of 2 or more gives Sex 0.
  draws[draws.size() - 2] = 0.6F;  // ⌊0.6·4⌋ = 2
  addTopAbilities(draws);
  draws.push_back(0.75F);  // archetype 6: no change
  ScriptedRng rng(draws);
  EXPECT_EQ(MakeRival(rng, 3).Sex, 0);
  EXPECT_EQ(rng.drawsLeft(), 0U);
}

// Because stat and ability draws are the same in every call, differences come only from typeDraws.
// The drawsLeft check fixes the archetype draw count per class: one in classes 3 and 4, three in 7
// and 8, and two in 9.
ZekraRecord rivalWithTypeDraws(Integer raceClass, const std::vector<float>& typeDraws) {
  std::vector<float> draws = statDraws();
  addTopAbilities(draws);
  draws.insert(draws.end(), typeDraws.begin(), typeDraws.end());
  ScriptedRng rng(draws);
  const ZekraRecord rival = MakeRival(rng, raceClass);
  EXPECT_EQ(rng.drawsLeft(), 0U);
  return rival;
}

TEST(MakeRival, ArchetypesShiftTheStats) {
  struct Case {
    Integer raceClass;
    // The neutral draws differ by class because each class maps draws to archetypes in its own
    // way; in class 9 the baseline is archetype 10.
    std::vector<float> baseDraws;  // an archetype that changes nothing (6), or 10 in class 9
    std::vector<float> typeDraws;
    int speed, stamina, power, guts, heavyTrack, hurdle;
  };
  const std::vector<float> six3 = {0.75F}, six4 = {0.6666667F};
  const std::vector<float> six7 = {0.5F, 0.1F, 0.5F}, six8 = {0.5F, 0.5F, 0.5F};
  const std::vector<float> ten9 = {0.5F, 0.6F};
  // In class 3 the archetype is R(8r): 0.125 gives 1, 0.625 gives 5, and 0.99 gives 7.92 → 8.
  const Case cases[] = {
      {3, six3, {0.0F}, -47, 53, 0, 0, 0, 0},                // 0
      {3, six3, {0.125F}, 53, -47, 0, 0, 0, 0},              // 1
      {3, six3, {0.25F}, 0, 0, 53, -47, 0, 0},               // 2
      {3, six3, {0.375F}, 0, 0, -47, 53, 0, 0},              // 3
      {3, six3, {0.625F}, -22, -22, -22, -22, 0, 0},         // 5: c − 25 each
      {3, six3, {0.99F}, 0, 0, 0, 0, 53, -47},               // 8
      {4, six4, {0.99F}, 0, 0, 0, 0, -46, 54},               // 9
      {7, six7, {0.5F, 0.5F, 0.5F}, 15, 15, 15, 15, 0, 0},   // 4
      {7, six7, {0.5F, 0.1F, 0.95F}, 27, 27, 27, 27, 0, 0},  // 10: c + 20
      {8, six8, {0.5F, 0.1F, 0.5F}, 28, 28, 28, 28, 0, 0},   // 10
      {8, six8, {0.5F, 0.5F, 0.95F}, 49, 49, 49, 49, 0, 0},  // 11: 3c + 25
      {9, ten9, {0.5F, 0.4F}, 23, 23, 23, 23, 0, 0},         // 11 against 10
  };
  for (const Case& c : cases) {
    const ZekraRecord base = rivalWithTypeDraws(c.raceClass, c.baseDraws);
    const ZekraRecord rival = rivalWithTypeDraws(c.raceClass, c.typeDraws);
    // Only the first type draw goes into the failure message, which is enough to tell the class 3
    // and 4 cases apart.
    const std::string where = std::to_string(c.raceClass) + " " + std::to_string(c.typeDraws[0]);
    EXPECT_EQ(rival.Speed - base.Speed, c.speed) << where;
    EXPECT_EQ(rival.Stamina - base.Stamina, c.stamina) << where;
    EXPECT_EQ(rival.Power - base.Power, c.power) << where;
    EXPECT_EQ(rival.Guts - base.Guts, c.guts) << where;
    EXPECT_EQ(rival.HeavyTrack - base.HeavyTrack, c.heavyTrack) << where;
    EXPECT_EQ(rival.Hurdle - base.Hurdle, c.hurdle) << where;
  }
}

}  // namespace
}  // namespace zekra
