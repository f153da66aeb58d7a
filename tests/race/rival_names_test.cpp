#include "race/rival_names.h"

#include <vector>

#include <gtest/gtest.h>

#include "race_fixture.h"

namespace zekra {
namespace {

using testing::raceOf;

std::vector<float> withAbilities(std::vector<float> draws, float abilityDraw = 0.99F) {
  draws.insert(draws.end(), 34, abilityDraw);
  return draws;
}

TEST(NameByLevel, BandEdges) {
  struct Case {
    Integer sex, level;
    const char* name;
    Integer runningStyle;  // the rival starts with 0
  };
  const Case cases[] = {
      {0, -40, "ドライ", 0},
      {0, 99, "ドライ", 0},
      {0, 100, "ドール", 0},
      {0, 185, "アトミックグルーブ", 0},
      {0, 186, "シッコク", 0},
      {0, 437, "シンボリルドルフ", 0},
      {1, 99, "トータルピーポ", 0},
      {1, 100, "テンシ", 0},
      {1, 450, "スリープレスナイト", 1},
      {1, 454, "スリープレスナイト", 1},
      {1, 455, "カワカミプリンセス", 2},  // the rule's band, not the slip of the list
      {1, 459, "カワカミプリンセス", 2},
  };
  for (const Case& c : cases) {
    ZekraRecord rival;
    rival.Sex = c.sex;
    ScriptedRng rng({});
    EXPECT_EQ(NameByLevel(rival, c.level, rng), c.name) << c.sex << " " << c.level;
    EXPECT_EQ(rival.RunningStyle, c.runningStyle) << c.level;
  }
}

TEST(NameByLevel, LegendsBringTheirStatsAndAbilities) {
  struct Case {
    Integer sex, level;
    float draw;
    const char* name;
    Integer power, guts, stamina, speed, hurdle, runningStyle;
  };
  // The rival starts with 1 everywhere, so kept stats read 1.
  const Case cases[] = {
      {0, 438, 0.0F, "クモハタ", 250, 200, 1, 1, 1, -1},
      {0, 1000, 0.99999F, "ジェイペグ", 1, 1, 1, 1, 1, 1},
      {0, 1001, 0.0F, "ゴーストザッパー", 1, 1, 1, 1, 1, -1},
      {0, 1001, 17.0F / 82, "オルコックアラビアン", 200, 250, 290, 185, 0, -1},
      {0, 2000, 39.5F / 82, "ダーレーアラビアン", 290, 290, 295, 295, 0, 2},
      {0, 2000, 41.5F / 82, "ザテトラーク", 1, 1, 1, 1, 1, 4},
      {1, 460, 0.0F, "シーザリオ", 180, 180, 180, 180, 180, 2},
      {1, 460, 0.99F, "クリフジ", 160, 160, 260, 180, 160, -1},
  };
  for (const Case& c : cases) {
    ZekraRecord rival;
    rival.Sex = c.sex;
    rival.Power = rival.Guts = rival.Stamina = rival.Speed = rival.Hurdle = rival.RunningStyle = 1;
    ScriptedRng rng(withAbilities({c.draw}));
    EXPECT_EQ(NameByLevel(rival, c.level, rng), c.name);
    EXPECT_EQ(rng.drawsLeft(), 0U) << c.name;
    EXPECT_EQ(rival.Power, c.power) << c.name;
    EXPECT_EQ(rival.Guts, c.guts) << c.name;
    EXPECT_EQ(rival.Stamina, c.stamina) << c.name;
    EXPECT_EQ(rival.Speed, c.speed) << c.name;
    EXPECT_EQ(rival.Hurdle, c.hurdle) << c.name;
    EXPECT_EQ(rival.RunningStyle, c.runningStyle) << c.name;
    for (const Integer level : rival.AbilityBlock.Abilities) EXPECT_EQ(level, 6) << c.name;
  }
}

TEST(NameByLevel, FormLegendsArriveAtTheirBest) {
  ZekraRecord rival;
  rival.Mood = 40;
  rival.Vitality = 30;
  rival.Fatigue = 25;
  rival.Weight = 500;
  rival.IdealWeight = 470;
  ScriptedRng rng(withAbilities({2.5F / 82}));
  EXPECT_EQ(NameByLevel(rival, 700, rng), "トサミドリ");
  EXPECT_EQ(rival.Mood, 200);
  EXPECT_EQ(rival.Vitality, 200);
  EXPECT_EQ(rival.Fatigue, 0);
  EXPECT_EQ(rival.Weight, 470);
  EXPECT_EQ(rival.RunningStyle, 1);
}

// A rival with nothing to its name: level R(101r − 51) → … → R(−36 + Power/2)
// with the draws 0.5.
ZekraRecord plainRival(Integer power) {
  ZekraRecord rival;
  rival.Power = power;
  return rival;
}

// A plain rival's draws: the level's jitter, the four small-level draws, and
// the last lift of a level below 100.
std::vector<float> plainLevelDraws(float lift) { return {0.5F, 0.5F, 0.5F, 0.5F, 0.5F, lift}; }

TEST(RivalName, WorldRacesStartFrom394) {
  struct Case {
    float sexDraw;
    Integer power;
    bool legend;
    const char* name;
    Integer sex;
  };
  const Case cases[] = {
      {0.5F, 87, true, "クモハタ", 0},  // 394 + 43.5 → 438
      {0.5F, 86, false, "シンボリルドルフ", 0},
      {0.1F, 131, true, "シーザリオ", 1},  // 394 + 65.5 → 460
      {0.1F, 130, false, "カワカミプリンセス", 1},
  };
  for (const Case& c : cases) {
    ZekraRecord rival = plainRival(c.power);
    RaceEntrants entrants;
    entrants[0].Name = "マロン";
    std::vector<float> draws = {0.5F, c.sexDraw};
    if (c.legend) draws = withAbilities({0.5F, c.sexDraw, 0.0F});
    ScriptedRng rng(draws);
    EXPECT_EQ(RivalName(rival, raceOf(10, 2400, 0, 16), entrants, rng), c.name);
    EXPECT_EQ(rng.drawsLeft(), 0U) << c.name;
    EXPECT_EQ(rival.Sex, c.sex);
  }
}

// The level's own distance bands (1800, 2400), surface terms and Ｇ１ term. A
// rival of 120 Guts, Stamina and Speed has 360 after the jitter 0.5; every 3
// points of ability move R(8L/18 − 50) = 110 + 4a/3 by 4, two bands of names.
TEST(RivalName, DistanceSurfaceAndBigRaceTermsOfTheLevel) {
  struct Case {
    Integer raceClass, distance, surface;
    const char* name;
  };
  const Case cases[] = {
      {5, 1799, 3, "ムツ"},                // 短距離 0: level 110
      {5, 1800, 3, "グレートサイレンス"},  // 中距離 3: 114
      {5, 2399, 3, "グレートサイレンス"},
      {5, 2400, 3, "ダークブルー"},        // 長距離 6: 118
      {5, 1700, 0, "ダークブルー"},        // 芝 6
      {5, 1700, 1, "マンボキング"},        // ダート −1: 108.67 → 109
      {5, 1700, 2, "グレートサイレンス"},  // 障害 3
      {5, 1700, 4, "ムツ"},                // no surface term
      {6, 1700, 3, "ムツ"},
      {7, 1700, 3, "ダークブルー"},  // Ｇ１ 6 from class 7 on
  };
  for (const Case& c : cases) {
    ZekraRecord rival;
    rival.Guts = rival.Stamina = rival.Speed = 120;
    auto& a = rival.AbilityBlock.Abilities;
    a[0] = 0;
    a[1] = 3;
    a[2] = 6;
    a[3] = 6;
    a[4] = -1;
    a[5] = 3;
    a[15] = 6;
    RaceEntrants entrants;
    ScriptedRng rng({0.5F});
    EXPECT_EQ(RivalName(rival, raceOf(c.raceClass, c.distance, c.surface, 2), entrants, rng),
              c.name)
        << c.raceClass << " " << c.distance << " " << c.surface;
    EXPECT_EQ(rng.drawsLeft(), 0U);
  }
}

TEST(RivalName, TheChampionshipIsAllMaleLegendsBAndFilliesRacesAllFemale) {
  ZekraRecord rival = plainRival(0);
  rival.Sex = 1;
  RaceEntrants entrants;
  ScriptedRng rng(withAbilities({0.5F, 0.5F, 0.5F, 0.5F, 0.5F, 0.0F}));
  EXPECT_EQ(RivalName(rival, raceOf(11, 2000, 0, 16), entrants, rng), "ゴーストザッパー");
  EXPECT_EQ(rng.drawsLeft(), 0U);
  EXPECT_EQ(rival.Sex, 0);

  ZekraRecord filly = plainRival(0);
  RaceData fillies = raceOf(7, 1600, 0, 15);
  fillies.FemaleOnly = 1;
  ScriptedRng rng2(plainLevelDraws(0.5F));
  EXPECT_EQ(RivalName(filly, fillies, entrants, rng2), "トータルピーポ");
  EXPECT_EQ(rng2.drawsLeft(), 0U);
  EXPECT_EQ(filly.Sex, 1);
}

TEST(RivalName, ATakenNameGoesToAStableHorseOnePercentEach) {
  ZekraRecord rival = plainRival(0);
  RaceEntrants entrants;
  entrants[0].Name = "ドライ";                       // the player's horse
  std::vector<float> draws = plainLevelDraws(0.5F);  // level 14: "ドライ"
  draws.push_back(0.05F);                            // X = 5
  ScriptedRng rng(withAbilities(draws));
  EXPECT_EQ(RivalName(rival, raceOf(5, 2000, 0, 12), entrants, rng), "ロジスティクスターフ");
  EXPECT_EQ(rng.drawsLeft(), 0U);
  EXPECT_EQ(rival.Speed, 210);
  EXPECT_EQ(rival.Stamina, 200);
  EXPECT_EQ(rival.Hurdle, 130);
  EXPECT_EQ(rival.RunningStyle, 3);
}

TEST(RivalName, ATakenNameIsOtherwiseDrawnAgain) {
  ZekraRecord rival = plainRival(250);
  RaceEntrants entrants;
  entrants[0].Name = "グランドダッシュ";
  std::vector<float> draws = plainLevelDraws(0.5F);        // level 139: "グランドダッシュ"
  draws.push_back(0.5F);                                   // X = 50: name it again
  const std::vector<float> again = plainLevelDraws(0.9F);  // level 179
  draws.insert(draws.end(), again.begin(), again.end());
  ScriptedRng rng(draws);
  EXPECT_EQ(RivalName(rival, raceOf(5, 2000, 0, 12), entrants, rng), "レイディアン");
  EXPECT_EQ(rng.drawsLeft(), 0U);
}

TEST(RivalName, TheSecondLoopCatchesAStableHorseThatIsTakenToo) {
  ZekraRecord rival = plainRival(250);
  RaceEntrants entrants;
  entrants[0].Name = "ロジスティクスロンド";
  entrants[1].Name = "グランドダッシュ";
  std::vector<float> draws = plainLevelDraws(0.5F);  // "グランドダッシュ", taken by gate 1
  draws.push_back(0.005F);                           // X = 0.5: "ロジスティクスロンド"
  draws = withAbilities(draws);
  // Named again with the stable horse's stats and abilities: 540 → 540 (the jitter)
  // → 636 with the abilities → R(8·636/18 − 50) = 233 → 233 + 90 = 323.
  draws.push_back(0.5F);
  ScriptedRng rng(draws);
  EXPECT_EQ(RivalName(rival, raceOf(5, 2000, 0, 2), entrants, rng), "メイショウドトウ");
  EXPECT_EQ(rng.drawsLeft(), 0U);
  // It keeps the stable horse's stats under its new name.
  EXPECT_EQ(rival.Power, 180);
  EXPECT_EQ(rival.RunningStyle, 0);
}

TEST(RivalName, EndlessRenamingEndsWithTheFallbackHorse) {
  ZekraRecord rival = plainRival(0);
  RaceEntrants entrants;
  entrants[0].Name = "ドライ";
  // Every call finds "ドライ" again and asks for another, down to the bound.
  std::vector<float> draws;
  for (int call = 0; call <= kMaxRenamingDepth; ++call) {
    const std::vector<float> level = plainLevelDraws(0.5F);
    draws.insert(draws.end(), level.begin(), level.end());
    draws.push_back(0.5F);  // X = 50: name it again
  }
  draws.push_back(0.25F);  // the fallback's X = 25
  ScriptedRng rng(withAbilities(draws));
  EXPECT_EQ(RivalName(rival, raceOf(5, 2000, 0, 12), entrants, rng), "ロジスティクスアクア");
  EXPECT_EQ(rng.drawsLeft(), 0U);
  EXPECT_EQ(rival.Guts, 250);
  EXPECT_EQ(rival.HeavyTrack, 250);
  EXPECT_EQ(rival.Hurdle, 230);
  EXPECT_EQ(rival.RunningStyle, 2);
}

TEST(RivalName, AnOverflowBeforeTheFallbackIsNotCaught) {
  ZekraRecord rival;
  rival.Guts = 30000;
  rival.Stamina = 30000;
  RaceEntrants entrants;
  ScriptedRng rng({});
  EXPECT_THROW(RivalName(rival, raceOf(5, 2000, 0, 12), entrants, rng), OverflowError);
}

}  // namespace
}  // namespace zekra
