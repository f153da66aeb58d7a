#include "race/odds.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "race/race_state.h"
#include "race_fixture.h"

namespace zekra {
namespace {

using testing::raceOf;

std::vector<std::string> textsOf(const std::vector<RunnerOdds>& odds) {
  std::vector<std::string> texts;
  for (const RunnerOdds& o : odds) texts.push_back(OddsText(o.shown));
  return texts;
}

TEST(Odds, TenEqualRunners) {
  const std::vector<double> strengths(10, 100.0);
  ScriptedRng rng({});
  const std::vector<RunnerOdds> odds = OddsFromStrengths(strengths, rng);
  // Each spread strength is 15³; the search stops at X ≈ 313.07, where the
  // shares add up to about 107.8.
  for (const RunnerOdds& o : odds) {
    ASSERT_TRUE(o.raw.has_value());
    EXPECT_NEAR(*o.raw, 100 * 313.0704517 / 3375, 1e-6);
  }
  EXPECT_EQ(textsOf(odds), std::vector<std::string>(10, "9.3"));
}

TEST(Odds, OneStrongRunnerAmongNine) {
  std::vector<double> strengths(9, 100.0);
  strengths.push_back(150);
  ScriptedRng rng({});
  const std::vector<RunnerOdds> odds = OddsFromStrengths(strengths, rng);
  std::vector<std::string> expected(9, "80.0");
  expected.push_back("1.1");
  EXPECT_EQ(textsOf(odds), expected);
  EXPECT_LT(*odds[9].raw, 1.0);
}

TEST(Odds, AShareOfZeroGetsAnOutsidersPrice) {
  // The weakest runner has strength 0, so the floor is 0 and its spread strength too.
  const std::vector<double> strengths = {5, 0, 5};
  ScriptedRng rng({0.5F});
  const std::vector<RunnerOdds> odds = OddsFromStrengths(strengths, rng);
  EXPECT_EQ(rng.drawsLeft(), 0U);
  EXPECT_FALSE(odds[1].raw.has_value());
  EXPECT_NEAR(*odds[0].raw, 100 / (125 / 7.1), 1e-12);  // shares taken at X = 7.1
  EXPECT_EQ(textsOf(odds), (std::vector<std::string>{"5.7", "205.5", "5.7"}));
}

TEST(Odds, TheFloorStopsAt10000AndTheScaleAtAMillion) {
  // The floor stays at 10000, so each spread strength is 11500³; the shares
  // never add up to less than 120, and the search ends when X would pass a
  // million, with the shares taken at X ≈ 924619.09.
  const std::vector<double> strengths = {20000, 20000};
  ScriptedRng rng({});
  const std::vector<RunnerOdds> odds = OddsFromStrengths(strengths, rng);
  for (const RunnerOdds& o : odds) {
    EXPECT_NEAR(*o.raw / (100 * 924619.088 / std::pow(11500.0, 3)), 1.0, 1e-9);
    EXPECT_EQ(OddsText(o.shown), "1.1");
  }
}

TEST(Odds, ShownOddsFromRawOdds) {
  struct Case {
    std::optional<double> raw;
    std::vector<float> draws;
    const char* text;
  };
  const Case cases[] = {
      {0.5, {}, "1.1"},
      {1.0, {}, "1.1"},
      {1.04, {}, "1.0"},  // above 1 and kept, though it shows as 1.0
      {9.27, {}, "9.3"},
      {100, {}, "100.0"},
      {150, {}, "105.6"},
      {1000, {}, "200.0"},
      {1200, {0.0F}, "200.0"},  // 999.9 before the compression
      {1200, {std::nextafter(1.0F, 0.0F)}, "211.1"},
      {std::nullopt, {0.5F}, "205.5"},
  };
  for (const Case& c : cases) {
    ScriptedRng rng(c.draws);
    EXPECT_EQ(OddsText(ShownOdds(c.raw, rng)), c.text) << c.raw.value_or(-1);
    EXPECT_EQ(rng.drawsLeft(), 0U);
  }
  ScriptedRng noDraws({});
  EXPECT_THROW(ShownOdds(1000.5, noDraws), DrawsExhausted);
}

TEST(OddsText, NearestTenthWithExactHalvesToEven) {
  struct Case {
    double odds;
    const char* text;
  };
  const Case cases[] = {
      {0.25, "0.2"},     {0.75, "0.8"},     {2.25, "2.2"},
      {9.25, "9.2"},     {1.05, "1.1"},  // stored a little above the half
      {9.35, "9.3"},                     // stored a little below it
      {105.55, "105.5"}, {211.05, "211.1"}, {0.04, "0.0"},
      {0.96, "1.0"},     {80, "80.0"},      {199.98888888888889, "200.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(OddsText(c.odds), c.text) << c.odds;
}

TEST(RunnerStrength, RatingAndAbilities) {
  ZekraRecord runner;
  auto& abilities = runner.AbilityBlock.Abilities;
  abilities[26] = -1;  // プライド
  abilities[17] = 3;   // 人気, counted twice
  abilities[14] = 2;   // 貫禄
  abilities[0] = 4;    // only in the total, 8 in all
  EXPECT_NEAR(RunnerStrength(1234, runner), 123.4 - 1 + 6 + 2 + 8.0 / 6, 1e-12);
  abilities[17] = 20000;
  EXPECT_THROW(RunnerStrength(1234, runner), OverflowError);
}

TEST(WriteOze, TheCardOfAField) {
  RaceState race;
  race.RaceDef = raceOf(5, 2000, 0, 10);
  for (std::size_t gate = 1; gate <= 9; ++gate) race.RaceDef.Rating[gate] = 1000;
  // The favourite: 141 from the rating, プライド 1, 人気 2 counted twice, 貫禄 3
  // and a total of 6 over 6 make 150.
  race.RaceDef.Rating[10] = 1410;
  auto& abilities = race.Entrants[10].AbilityBlock.Abilities;
  abilities[26] = 1;
  abilities[17] = 2;
  abilities[14] = 3;
  ScriptedRng rng({});
  WriteOze(race, rng);
  for (std::size_t gate = 1; gate <= 9; ++gate) {
    EXPECT_EQ(race.view.rows[gate].Label8, "80.0") << gate;
    EXPECT_EQ(race.view.rows[gate].figures.strength, 100);
  }
  EXPECT_EQ(race.view.rows[10].figures.strength, 150);
  EXPECT_EQ(race.view.rows[10].Label8, "1.1");
  EXPECT_LT(race.view.rows[10].figures.rawOdds.value_or(2), 1);
  EXPECT_EQ(race.view.rows[11].Label8, "");  // beyond the field
  EXPECT_FALSE(race.view.rows[11].figures.rawOdds.has_value());
}

}  // namespace
}  // namespace zekra
