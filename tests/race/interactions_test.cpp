#include "race/interactions.h"

#include <cmath>

#include <gtest/gtest.h>

#include "race_fixture.h"

namespace zekra {
namespace {

using testing::handBuiltRace;
using testing::raceOf;

constexpr double kPush1 = 0.05;
constexpr double kFade = 0.05;

TEST(Interactions, ARunnerAloneStillDuelsWithItselfLate) {
  RaceState race = handBuiltRace(1);
  race.FieldCentre = 1800;  // beyond D − 300
  race.Position[1] = 1900;
  race.Entrants[1].AbilityBlock.Abilities[9] = 4;  // 直前
  race.Velocity[1] = 1;
  // Chase (drawn, nobody ahead), the duel with itself (0.9 > 1/2), crowding (no).
  ScriptedRng rng({0.9F, 0.9F, 0.9F});
  Interactions(race, 1, kPush1, kFade, rng);
  EXPECT_EQ(rng.drawsLeft(), 0U);
  EXPECT_DOUBLE_EQ(race.Velocity[1], 1 + 60 / 20.0 * kPush1 * 4 / 2000);
  EXPECT_DOUBLE_EQ(race.StaminaLeft[1], 5000 - 2);  // (100 − 60)/20
}

TEST(Interactions, TheDuelOddsAreWorkedOutOnlyForADuel) {
  // 競り合い at 32767: its odds 1/(a + 2) leave 16 bits, but only a duel asks for them.
  RaceState race = handBuiltRace(1);
  race.Entrants[1].AbilityBlock.Abilities[8] = 32767;
  race.FieldCentre = 1000;  // no duels before D − 300
  race.Position[1] = 1000;
  ScriptedRng calm({0.9F, 0.9F});  // the chase and the crowding with itself
  EXPECT_NO_THROW(Interactions(race, 1, kPush1, kFade, calm));
  EXPECT_EQ(calm.drawsLeft(), 0U);

  race.FieldCentre = 1800;
  race.Position[1] = 1800;
  ScriptedRng late({0.9F, 0.9F});  // the chase, then the duel's draw before its odds
  EXPECT_THROW(Interactions(race, 1, kPush1, kFade, late), OverflowError);
  EXPECT_EQ(late.drawsLeft(), 0U);
}

TEST(Interactions, TheChaseIsDrawnForEveryRunner) {
  RaceState race = handBuiltRace(4);
  race.FieldCentre = 1000;
  race.Position = {0, 100, 200, 300, 400};
  // Gate 2 looks at 1..4: four chase draws, and crowding with itself.
  ScriptedRng rng({0.9F, 0.9F, 0.9F, 0.9F, 0.9F});
  Interactions(race, 2, kPush1, kFade, rng);
  EXPECT_EQ(rng.drawsLeft(), 0U);
  EXPECT_DOUBLE_EQ(race.StaminaLeft[2], 5000);
}

TEST(Interactions, ChasingLeadersAndFadingOnesLate) {
  RaceState race = handBuiltRace(2);
  race.FieldCentre = 1600;  // past D − 500 and D − 600
  race.Position = {0, 1600, 1650};
  race.Velocity = {0, 1, 1};
  ScriptedRng chase({0.9F, 0.9F, 0.4F});  // self, crowding with self, then the chase of gate 2
  Interactions(race, 1, kPush1, kFade, chase);
  EXPECT_EQ(chase.drawsLeft(), 0U);
  EXPECT_DOUBLE_EQ(race.Velocity[1], 1 + kPush1 / 40);
  EXPECT_DOUBLE_EQ(race.StaminaLeft[1], 4995);

  ScriptedRng lead({0.4F, 0.9F, 0.9F});  // gate 2 is 50 m clear of gate 1
  Interactions(race, 2, kPush1, kFade, lead);
  EXPECT_DOUBLE_EQ(race.Velocity[2], 1 - kFade * (1600 - 1400) / (6 * 2000.0));
  EXPECT_DOUBLE_EQ(race.StaminaLeft[2], 5000);
}

TEST(Interactions, CrowdingCountsItselfToo) {
  RaceState race = handBuiltRace(2);
  race.FieldCentre = 500;
  race.Position = {0, 500, 501};
  // Gate 1: chase, crowding with itself (0.1 < 1/2), chase, crowding with gate 2.
  ScriptedRng rng({0.9F, 0.1F, 0.9F, 0.1F});
  Interactions(race, 1, kPush1, kFade, rng);
  EXPECT_EQ(rng.drawsLeft(), 0U);
  EXPECT_DOUBLE_EQ(race.StaminaLeft[1], 4994);
}

TEST(LaneChange, InToTheRailWhenTheInsideIsFree) {
  RaceState race = handBuiltRace(3);
  race.FieldCentre = 1000;
  race.Position = {0, 990, 1000, 1200};
  race.Lane = {0, 0, 3, 8};
  LaneChange(race, 2);
  EXPECT_DOUBLE_EQ(race.Lane[2], 2.95);
  LaneChange(race, 1);  // on the rail already
  EXPECT_EQ(race.Lane[1], 0.0);

  race.FieldCentre = 100;  // too early to look inside
  race.Lane[2] = 3;
  LaneChange(race, 2);
  EXPECT_EQ(race.Lane[2], 3.0);
}

TEST(LaneChange, ARunnerAloneDriftsInAllRaceLong) {
  // With one runner the count of the others leaving the inside free is 0, and
  // 0 of 0 is all of them, also where nobody is counted.
  RaceState race = handBuiltRace(1);
  for (const double centre : {0.0, 100.0, 1000.0, 1900.0}) {
    race.FieldCentre = centre;
    race.Position[1] = centre;
    race.Lane[1] = 3;
    LaneChange(race, 1);
    EXPECT_DOUBLE_EQ(race.Lane[1], 2.95) << centre;
  }
  race.Lane[1] = 0;  // but never inside the rail
  LaneChange(race, 1);
  EXPECT_EQ(race.Lane[1], 0.0);
}

TEST(LaneChange, OutWhenBlockedAndNeverBeyondSixteen) {
  RaceState race = handBuiltRace(2);
  race.FieldCentre = 1000;
  race.Position = {0, 1000, 1005};
  race.Lane = {0, 3, 2.5};  // gate 2 just inside and ahead: no way in, and in the way
  LaneChange(race, 1);
  EXPECT_DOUBLE_EQ(race.Lane[1], 3.05);

  race.Lane = {0, 16, 15.5};
  LaneChange(race, 1);
  EXPECT_EQ(race.Lane[1], 16.0);
}

TEST(LaneChange, InAndOutInOneTickCancel) {
  RaceState race = handBuiltRace(2);
  race.FieldCentre = 1000;
  race.Position = {0, 1000, 1005};
  race.Lane = {0, 3, 3};  // alongside in the same lane: the inside is free, the way blocked
  LaneChange(race, 1);
  EXPECT_NEAR(race.Lane[1], 3.0, 1e-12);
}

TEST(LaneChange, TheBlockingWindowWidensForTheRunIn) {
  RaceState race = handBuiltRace(2);
  race.Position = {0, 1000, 985};  // gate 2 fifteen metres behind, same lane
  race.Lane = {0, 5, 5};
  race.FieldCentre = 1400;  // before D − 500
  LaneChange(race, 1);
  EXPECT_EQ(race.Lane[1], 5.0);
  race.FieldCentre = 1500;
  race.Position = {0, 1600, 1585};
  LaneChange(race, 1);
  EXPECT_DOUBLE_EQ(race.Lane[1], 5.05);
}

TEST(TurnLoss, ByTheTurnsOfEachDistanceType) {
  struct Case {
    Integer distanceType, distance;
    double position;
    bool onTurn;
  };
  const Case cases[] = {
      {0, 2000, 500, false},  {2, 1600, 249, false},  {2, 1600, 600, false}, {2, 1600, 700, true},
      {2, 1600, 1150, true},  {2, 1600, 1151, false}, {3, 2000, 300, true},  {3, 2000, 800, false},
      {3, 2000, 1100, true},  {3, 2000, 1600, false}, {4, 2400, 400, false}, {4, 2400, 500, true},
      {4, 2400, 1000, false}, {4, 2400, 1500, true},  {5, 3000, 300, true},  {5, 3000, 1000, false},
      {5, 3000, 1300, true},  {5, 3000, 1800, false}, {5, 3000, 2100, true}, {5, 3000, 2600, false},
      {7, 2000, 500, false},
  };
  for (const Case& c : cases) {
    const RaceData race = raceOf(5, c.distance, 0, 10, 1, c.distanceType);
    EXPECT_DOUBLE_EQ(TurnLoss(race, c.position, 2), c.onTurn ? 2 * 3.1415 / 500 : 0)
        << c.distanceType << " " << c.position;
  }
  // Type 1 is one turn over the whole stretch, 250 m to D − 450.
  const RaceData mile = raceOf(5, 1200, 0, 10, 1, 1);
  EXPECT_EQ(TurnLoss(mile, 249, 4), 0.0);
  EXPECT_DOUBLE_EQ(TurnLoss(mile, 250, 4), 4 * 3.1415 / 500);
  EXPECT_DOUBLE_EQ(TurnLoss(mile, 750, 4), 4 * 3.1415 / 500);
  EXPECT_EQ(TurnLoss(mile, 751, 4), 0.0);
  EXPECT_EQ(TurnLoss(mile, 500, 0), 0.0);
}

TEST(PositionalTactics, TheBandsAroundTheCentre) {
  struct Case {
    double position;
    double stamina;
    double lean;  // w without a/3
    int ability;
  };
  // 逃げ 1, 先行 2, 差し 3, 追い 4, 特殊走法 −1.
  const Case cases[] = {
      {1036, -300, -1, -1}, {1035, 250, -0.5, 1}, {1021, 250, -0.5, 1}, {1020, 400, 0, 2},
      {1000, 400, 0, 2},    {999, 450, 0.5, 3},   {980, 450, 0.5, 3},   {979, -50, 1.5, -1},
      {965, -50, 1.5, -1},  {964, 400, 1, 4},
  };
  for (const Case& c : cases) {
    RaceState race = handBuiltRace(1);
    race.FieldCentre = 1000;
    race.Position[1] = c.position;
    auto& a = race.Entrants[1].AbilityBlock.Abilities;
    a[18] = 1;
    a[19] = 2;
    a[20] = 3;
    a[21] = 4;
    a[22] = -1;
    PositionalTactics(race, 1);
    EXPECT_DOUBLE_EQ(race.StaminaLeft[1], 5000 + c.stamina) << c.position;
    const double w = c.ability / 3.0 + c.lean;
    EXPECT_DOUBLE_EQ(race.PushPower[1], (w + 100) * 0.6 / 100) << c.position;
  }
}

}  // namespace
}  // namespace zekra
