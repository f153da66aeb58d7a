/*
 * Tests for race set-up. SetRunnerFactors turns one horse, its race definition and a pace factor
 * into the push power, base speed, stamina and start delay of its gate. RateField gives every
 * runner a jittered rating and fills the field's maximum, minimum and mean. SetUpRace builds a
 * whole field and its race card. Random draws come from ScriptedRng with a fixed list of values,
 * and most tests assert that none are left over, so each case pins exactly how many draws a step
 * takes, not only what it computes.
 */
#include "race/set_up.h"

#include <vector>

#include <gtest/gtest.h>

#include "game/game.h"
#include "race/race_state.h"
#include "race/race_view.h"
#include "race_fixture.h"
#include "state/headless_host.h"

namespace zekra {
namespace {

using testing::playerHorse;
using testing::raceOf;

// Builds a race holding a single entrant at gate 1, with every other slot left at its default, so
// one runner's factors can be set on their own.
RaceState raceWith(const ZekraRecord& horse, const RaceData& def, float pace) {
  RaceState race;
  race.RaceDef = def;
  race.PaceFactor = pace;
  race.Entrants[1] = horse;
  return race;
}

TEST(RunnerFactors, APlainHorseOnTurf) {
  ZekraRecord horse;
  horse.Speed = 100;
  horse.Stamina = 100;
  RaceState race = raceWith(horse, raceOf(5, 1800, 0, 1), 0.0F);
  // Base speed r, 愛情, 貫禄, the start's r1 and r2, the late-break check and its r′.
  ScriptedRng rng({0.0F, 0.0F, 0.0F, 0.25F, 0.5F, 0.95F, 0.25F});
  SetRunnerFactors(race, 1, rng);
  // Seven draws are taken here, one for each item in the comment above the draws, including the
  // late-break draw r′ that follows a passing late-break check.
  EXPECT_EQ(rng.drawsLeft(), 0U);
  // (1 + 5.3)/12, then going ×1.02, 貫禄 ×0.99 and 雨 ×1.01.
  EXPECT_NEAR(race.PushPower[1], 0.525 * 1.02 * 0.99 * 1.01, 1e-12);
  EXPECT_DOUBLE_EQ(race.BaseSpeed[1], 8.0 / 13);
  // (100·8)·5 + 600 + 17000, then going and 貫禄.
  EXPECT_NEAR(race.StaminaLeft[1], 21600 * 1.02 * 0.99, 1e-8);
  // |(1 + 3)/2| + 0.75 + 0.5, and a late break of 3 + 1.25.
  EXPECT_DOUBLE_EQ(race.StartDelay[1], 7.5);
}

// A dirt race with heavy going, a nonzero pace factor, a weight off its ideal and several
// abilities set, so the factors are checked against fixed reference values rather than derived
// inline.
TEST(RunnerFactors, ADirtBigRaceWithEveryAbility) {
  ZekraRecord horse;
  horse.Speed = 150;
  horse.Power = 120;
  horse.HeavyTrack = 100;
  horse.Stamina = 140;
  horse.Fatigue = 30;
  horse.Vitality = 50;
  horse.Mood = 100;
  horse.Weight = 490;
  horse.IdealWeight = 470;
  horse.Affection = Number::ofDouble(250);
  horse.RunningStyle = 2;
  auto& a = horse.AbilityBlock.Abilities;
  a[32] = 5;  // 愛情
  a[14] = 6;  // 貫禄
  a[17] = 3;  // 人気
  a[26] = 3;  // プライド
  a[6] = 2;   // 出走
  a[2] = 6;   // 長距離
  a[4] = 3;   // ダート
  a[7] = 4;   // 雨
  a[15] = 5;  // Ｇ１
  RaceData def = raceOf(8, 2400, 1, 1);
  def.Going = 4;
  RaceState race = raceWith(horse, def, 0.5F);
  // 愛情 passes (4 < 5); no late break (50 is not above 95).
  ScriptedRng rng({0.5F, 0.04F, 0.25F, 0.75F, 0.5F, 0.5F});
  SetRunnerFactors(race, 1, rng);
  // Six draws, one fewer than the plain case, because the late-break check fails and its r′ is
  // never drawn.
  EXPECT_EQ(rng.drawsLeft(), 0U);
  EXPECT_NEAR(race.PushPower[1], 0.8923712272977952, 1e-12);
  EXPECT_NEAR(race.BaseSpeed[1], 0.5846153846153845, 1e-12);
  EXPECT_NEAR(race.StaminaLeft[1], 26768.23503438844, 1e-8);
  EXPECT_DOUBLE_EQ(race.StartDelay[1], 4.25);
}

// Surface 7 is none of the known surfaces. PushPower and BaseSpeed stay at exactly zero, and the
// high first draw goes unused as a base-speed draw, yet five draws are still taken.
TEST(RunnerFactors, AnUnknownSurfaceStartsFromNothingAndTakesNoBaseDraw) {
  ZekraRecord horse = playerHorse();
  RaceState race = raceWith(horse, raceOf(5, 2100, 7, 1), 0.3F);
  ScriptedRng rng({0.99F, 0.0F, 0.0F, 0.0F, 0.0F});
  SetRunnerFactors(race, 1, rng);
  EXPECT_EQ(rng.drawsLeft(), 0U);
  EXPECT_EQ(race.PushPower[1], 0.0);
  EXPECT_EQ(race.BaseSpeed[1], 0.0);
  EXPECT_GT(race.StaminaLeft[1], 17000.0);  // the distance and the constant still count
}

// The aptitudes scale PushPower alone, by (a/3 + 100)/100 with the set-up's
// own distance bands (1600, 2300) and the surface's share of the abilities.
TEST(RunnerFactors, DistanceAndSurfaceAptitudes) {
  struct Case {
    Integer distance, surface;
    double factor;
  };
  const Case cases[] = {
      {1599, 0, 1.01 * 1.01},                   // 短距離 3, 芝 3
      {1600, 0, 1.02 * 1.01},                   // 中距離 6
      {2299, 0, 1.02 * 1.01},                   //
      {2300, 0, (100 - 1.0 / 3) / 100 * 1.01},  // 長距離 −1
      {1600, 1, 1.02 * 1.02},                   // ダート 6
      {1600, 2, 1.02 * (100 + 2.0 / 6) / 100},  // (障害 −1 + 芝 3)/6
      {1600, 3, 1.02 * (100 + 5.0 / 6) / 100},  // (障害 −1 + ダート 6)/6
      {1600, 4, 1.02 * 1.015},                  // (ダート 6 + 芝 3)/6
  };
  // Each case sets up a plain horse and a copy carrying aptitudes, and gives both the same
  // all-zero draws. The ratio of their push powers therefore isolates the aptitude factor. For
  // example, at 1599 m on surface 0, 短距離 3 and 芝 3 each give (3/3 + 100)/100 = 1.01, so the ratio
  // is 1.01².
  for (const Case& c : cases) {
    ZekraRecord plain;
    plain.Speed = 100;
    plain.Stamina = 100;
    ZekraRecord apt = plain;
    auto& a = apt.AbilityBlock.Abilities;
    a[0] = 3;
    a[1] = 6;
    a[2] = -1;
    a[3] = 3;
    a[4] = 6;
    a[5] = -1;
    RaceState without = raceWith(plain, raceOf(5, c.distance, c.surface, 1), 0.0F);
    RaceState with = raceWith(apt, raceOf(5, c.distance, c.surface, 1), 0.0F);
    ScriptedRng rng1(std::vector<float>(6, 0.0F));
    ScriptedRng rng2(std::vector<float>(6, 0.0F));
    SetRunnerFactors(without, 1, rng1);
    SetRunnerFactors(with, 1, rng2);
    EXPECT_EQ(rng1.drawsLeft() + rng2.drawsLeft(), 0U);
    EXPECT_NEAR(with.PushPower[1] / without.PushPower[1], c.factor, 1e-12)
        << c.distance << " " << c.surface;
    // Stamina must not change with aptitudes; only PushPower is scaled.
    EXPECT_EQ(with.StaminaLeft[1], without.StaminaLeft[1]);
  }
}

TEST(RateField, TheExampleHorseIsJitteredFifteenEitherWay) {
  ZekraRecord horse;
  horse.Speed = 100;
  horse.Stamina = 100;
  horse.Power = 100;
  horse.Guts = 50;
  horse.Mood = 80;
  horse.Vitality = 60;
  horse.Fatigue = 20;
  RaceState race;
  race.RaceDef = raceOf(5, 2000, 0, 2);
  race.Entrants[1] = horse;
  race.Entrants[2] = horse;
  // 0.99999994 is the largest float below 1, so gate 2 takes the far end of the jitter range and
  // gate 1 the near end. That gives 875 and 845 around a mean of 860.
  ScriptedRng rng({0.0F, 0.99999994F});
  RateField(race, rng);
  EXPECT_EQ(rng.drawsLeft(), 0U);
  EXPECT_EQ(race.RaceDef.Rating[1], 875);
  EXPECT_EQ(race.RaceDef.Rating[2], 845);
  EXPECT_EQ(race.RaceDef.RatingMax, 875);
  EXPECT_EQ(race.RaceDef.RatingMin, 845);
  EXPECT_DOUBLE_EQ(race.RaceDef.RatingMean, 860);
}

// With no runners, no draw is taken and the mean stays at zero rather than being divided by a
// count of zero. RatingMin keeps its starting value of 10000 because no rating ever lowers it.
TEST(RateField, NoRunnersLeavesAMeanOfZero) {
  RaceState race;
  race.RaceDef = raceOf(5, 2000, 0, 0);
  ScriptedRng rng({});
  RateField(race, rng);
  EXPECT_EQ(race.RaceDef.RatingMean, 0.0);
  EXPECT_EQ(race.RaceDef.RatingMin, 10000);
}

TEST(SetUpRace, BuildsTheFieldAndTouchesOnlyTheHorsesHistory) {
  const ZekraRecord before = playerHorse();
  ZekraRecord myZekra = before;
  RaceState race;
  // An earlier race on the same screen leaves nothing behind.
  race.FieldCentre = 1234;
  race.Tick = 900;
  race.PlacesGiven = 3;
  race.Position.fill(50);
  SeededRng rng(42);
  // Seed 42 makes the drawn field and the player's gate repeatable. The race is on surface 1 with
  // 15 runners.
  SetUpRace(race, myZekra, raceOf(7, 1600, 1, 15, 1, 2), rng);

  ZekraRecord expected = before;
  // Only the three recent-history arrays may change on the horse. The new race goes in at the
  // front, and the older entries shift back by one.
  expected.RecentPlaces = {0, 3, 1, 2, 5};
  expected.RecentRaceNames = {"テスト記念", "a", "b", "c", "d"};
  expected.RecentRaceClass = {7, 5, 4, 4, 3};
  EXPECT_EQ(myZekra, expected);

  EXPECT_EQ(race.Tick, 0);
  EXPECT_EQ(race.PlacesGiven, 0);
  EXPECT_EQ(race.FieldCentre, 0.0);
  ASSERT_GE(race.PlayerGate, 1);
  ASSERT_LE(race.PlayerGate, 15);
  // The entrant at the player's gate equals the updated record, so the history is written before
  // the horse is copied into the field.
  EXPECT_EQ(race.Entrants[static_cast<std::size_t>(race.PlayerGate)], myZekra);
  EXPECT_EQ(race.Entrants[0].Name, "マロン");
  EXPECT_EQ(race.view.LBaba.empty(), false);
  EXPECT_EQ(race.view.LDat[0], "ダート");
  EXPECT_GE(race.RaceDef.Going, 3);  // dirt
  for (std::size_t gate = 0; gate < kRaceSlots; ++gate) {
    EXPECT_EQ(race.Position[gate], 0.0);
    EXPECT_EQ(race.Velocity[gate], 0.0);
    // Every slot, including slot 0 and the unused ones, starts at rest at lane gate − 1.
    EXPECT_EQ(race.Lane[gate], static_cast<double>(gate) - 1);
  }
  for (std::size_t gate = 1; gate <= 15; ++gate) {
    EXPECT_EQ(race.StaminaFull[gate], race.StaminaLeft[gate]);
    EXPECT_GT(race.StaminaLeft[gate], 0.0);
    const RaceCardRow& row = race.view.rows[gate];
    EXPECT_EQ(row.LBamei, race.Entrants[gate].Name);
    EXPECT_EQ(row.LMesu, race.Entrants[gate].Sex == 1);
    EXPECT_EQ(row.playerHighlight, gate == static_cast<std::size_t>(race.PlayerGate));
    EXPECT_TRUE(row.visible);
    EXPECT_EQ(row.Label6, std::to_string(race.Entrants[gate].Weight));
    EXPECT_EQ(race.view.LST[gate], kBarWidth);
    EXPECT_NE(race.RaceDef.Rating[gate], 0);
  }
  // Row 16 lies past the 15 runners, so it is hidden.
  EXPECT_FALSE(race.view.rows[16].visible);
  EXPECT_EQ(race.view.LHalfM, "800");
  EXPECT_EQ(race.view.LGoalM, "1600");
}

}  // namespace
}  // namespace zekra

namespace zekra {
namespace {

// In the championship every rival is drawn from legends B, where this name
// takes 5 of 82 parts: most fields would hold it twice without slot 0.
TEST(SetUpRace, ThePlayersNameNeverGoesToARival) {
  // Twenty seeds give twenty differently drawn championship fields; no rival at any of them may
  // carry the player's name.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    ZekraRecord horse = testing::playerHorse();
    horse.Name = "ゴドルフィンアラブ";
    RaceState race;
    SeededRng rng(seed);
    SetUpRace(race, horse, testing::raceOf(11, 2000, 0, 16), rng);
    for (std::size_t gate = 1; gate <= 16; ++gate) {
      if (gate == static_cast<std::size_t>(race.PlayerGate)) continue;
      EXPECT_NE(race.Entrants[gate].Name, horse.Name) << "seed " << seed << " gate " << gate;
    }
  }
}

// This overload takes the race from the Game itself: a class-8 horse in week 43 gets 日本ダービー with
// 16 runners. The horse's history and the entrant at its gate both reflect that race.
TEST(SetUpRace, TheRaceScreenTakesTheRaceOfTheHorsesWeek) {
  SeededRng rng(9);
  HeadlessHost host;
  Game game(rng, host, GamePaths{});
  game.MyZekra = testing::playerHorse();
  game.MyZekra.Class = 8;
  game.MyZekra.GameTime = 43;
  RaceState race;
  SetUpRace(game, race);
  EXPECT_EQ(race.RaceDef.RaceName, "日本ダービー");
  EXPECT_EQ(race.runners(), 16);
  EXPECT_EQ(game.MyZekra.RecentRaceNames[0], "日本ダービー");
  EXPECT_EQ(game.MyZekra.RecentRaceClass[0], 8);
  EXPECT_EQ(race.Entrants[static_cast<std::size_t>(race.PlayerGate)], game.MyZekra);
}

}  // namespace
}  // namespace zekra
