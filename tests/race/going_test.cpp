/*
 * Checks SetGoing, which takes two draws, turns their product into a going from 0 to 5, adds 3 on
 * dirt, and writes the going label and the race card. WeatherPhrase reads that Going back as one
 * of six weather sentences.
 */
#include "race/going.h"

#include <gtest/gtest.h>

#include "race_fixture.h"

namespace zekra {
namespace {

TEST(SetGoing, OneProductOfTwoDrawsGivesTheGoing) {
  struct Case {
    float r1, r2;
    Integer going;
    const char* label;
  };
  // X = ⌊36·r1·r2⌋ and the going is R(X/6) mod 6.
  const Case cases[] = {
      {0.0F, 0.0F, 0, "良"},          // X 0
      {0.5F, 0.25F, 1, "良"},         // X 4: 0.67 → 1
      {0.5F, 0.5F, 2, "稍重"},        // X 9: 1.5 → 2
      {0.625F, 0.6875F, 2, "稍重"},   // X 15: 2.5 → 2, the even neighbour
      {0.75F, 0.625F, 3, "稍重"},     // X 16
      {0.75F, 0.78125F, 4, "重"},     // X 21: 3.5 → 4
      {0.875F, 0.875F, 4, "重"},      // X 27: 4.5 → 4
      {0.875F, 0.9F, 5, "不良"},      // X 28
      {0.9375F, 0.9375F, 5, "不良"},  // X 31
      {0.96F, 0.96F, 0, "良"},        // X 33: 5.5 → 6, which wraps to 0
      {0.99F, 0.99F, 0, "良"},        // X 35
  };
  for (const Case& c : cases) {
    RaceState race;
    race.RaceDef = testing::raceOf(5, 1800, 0, 12);
    ScriptedRng rng({c.r1, c.r2});
    SetGoing(race, rng);
    EXPECT_EQ(race.RaceDef.Going, c.going) << c.r1 << " " << c.r2;
    EXPECT_EQ(race.view.LBaba, c.label) << c.r1 << " " << c.r2;
    // SetGoing uses exactly two draws.
    EXPECT_EQ(rng.drawsLeft(), 0U);
  }
}

TEST(SetGoing, DirtAloneAddsThreeAfterTheLabel) {
  struct Case {
    Integer surface;
    Integer going;
  };
  // Only surface 1 gets the offset: going 4 becomes 7 while the label stays 重.
  const Case cases[] = {{0, 4}, {1, 7}, {2, 4}, {3, 4}, {4, 4}};
  for (const Case& c : cases) {
    RaceState race;
    race.RaceDef = testing::raceOf(5, 1800, c.surface, 12);
    ScriptedRng rng({0.75F, 0.78125F});  // X 21: going 4
    SetGoing(race, rng);
    EXPECT_EQ(race.RaceDef.Going, c.going) << c.surface;
    EXPECT_EQ(race.view.LBaba, "重");
    // The weather and the going are one draw, on dirt too.
    EXPECT_EQ(WeatherPhrase(race.RaceDef), "あいにくの雨の中、\r\n") << c.surface;
  }
}

TEST(SetGoing, ShowsTheRaceOnTheCard) {
  RaceState race;
  race.RaceDef = testing::raceOf(5, 1800, 1, 12);
  ScriptedRng rng({0.0F, 0.0F});
  SetGoing(race, rng);
  // LDat holds the surface name, the distance with M, and the race name raceOf gives.
  EXPECT_EQ(race.view.LDat[0], "ダート");
  EXPECT_EQ(race.view.LDat[1], "1800M");
  EXPECT_EQ(race.view.LDat[2], "テスト記念");
}

TEST(WeatherPhrase, OnePhrasePerGoingAndNoneBeyond) {
  const char* phrases[] = {"雲ひとつない空の下、\r\n",
                           "よく晴れた青空のもと、\r\n",
                           "日の光をさえぎる雲に包まれて、\r\n",
                           "あいにくの霧がかった雨の中、\r\n",
                           "あいにくの雨の中、\r\n",
                           "波乱を感じさせる強風雨の下、\r\n"};
  RaceData turf = testing::raceOf(5, 1800, 0, 12);
  RaceData dirt = testing::raceOf(5, 1800, 1, 12);
  for (Integer going = 0; going < 6; ++going) {
    turf.Going = going;
    // Dirt goings sit 3 higher, so dirt 3 to 8 share turf's phrases for 0 to 5.
    dirt.Going = static_cast<Integer>(going + 3);
    EXPECT_EQ(WeatherPhrase(turf), phrases[going]);
    EXPECT_EQ(WeatherPhrase(dirt), phrases[going]);
  }
  // Outside those ranges, turf 6 or dirt 2, the phrase is empty.
  turf.Going = 6;
  EXPECT_EQ(WeatherPhrase(turf), "");
  dirt.Going = 2;
  EXPECT_EQ(WeatherPhrase(dirt), "");
}

}  // namespace
}  // namespace zekra
