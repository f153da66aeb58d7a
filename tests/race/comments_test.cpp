/*
 * Checks WriteComment, which takes one draw per gate in gate order and turns it into a topic, one
 * per fifth of [0, 1): power, guts, speed, stamina or recent places. It then picks a short phrase
 * from the runner's value for that topic and the gate's rating band. ratedField builds fields with
 * the lowest, mean and highest rating already worked out. commentsOf gives every gate the same
 * draw and reads back each row's topic and phrase. RatingBand's limits, the running-style columns
 * for stamina and the overflow traps are checked on their own.
 */
#include "race/comments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "race/race_state.h"
#include "race_fixture.h"

namespace zekra {
namespace {

using testing::raceOf;
using Phrases = std::array<std::string, 6>;

// A field with these ratings and the lowest, mean and highest that RateField
// would have left.
RaceState ratedField(const std::vector<Integer>& ratings) {
  RaceState race;
  race.RaceDef = raceOf(5, 2000, 0, static_cast<Integer>(ratings.size()));
  RaceData& def = race.RaceDef;
  // RatingMin starts high so that the first rating replaces it; the mean is the plain average of
  // all ratings.
  def.RatingMin = 10000;
  for (std::size_t i = 1; i <= ratings.size(); ++i) {
    def.Rating[i] = ratings[i - 1];
    def.RatingMin = std::min(def.RatingMin, ratings[i - 1]);
    def.RatingMax = std::max(def.RatingMax, ratings[i - 1]);
    def.RatingMean += ratings[i - 1];
  }
  def.RatingMean /= static_cast<double>(ratings.size());
  return race;
}

// Gates 1..6 in bands 0..5: the limits are 124, 148 and 174.
RaceState sixBands() { return ratedField({100, 110, 130, 150, 199, 200}); }

// The draw at the bottom of a topic's fifth of [0, 1).
float drawFor(Integer topic) { return static_cast<float>(topic) / 5.0F; }

Phrases commentsOf(RaceState& race, Integer topic) {
  const auto runners = static_cast<std::size_t>(race.runners());
  // Every gate gets the same draw, the lower edge of its topic's fifth, e.g. 0.8 for topic 4.
  ScriptedRng rng(std::vector<float>(runners, drawFor(topic)));
  WriteComment(race, rng);
  // Exactly one draw per gate is used.
  EXPECT_EQ(rng.drawsLeft(), 0U);
  Phrases phrases;
  for (std::size_t gate = 1; gate <= runners; ++gate) {
    EXPECT_EQ(race.view.rows[gate].figures.topic, topic);
    phrases[gate - 1] = race.view.rows[gate].LTanhyou;
  }
  return phrases;
}

// Every topic past 2 sets Stamina.
void setStat(ZekraRecord& runner, Integer topic, Integer value) {
  switch (topic) {
    case 0: runner.Power = value; break;
    case 1: runner.Guts = value; break;
    case 2: runner.Speed = value; break;
    default: runner.Stamina = value; break;
  }
}

TEST(Comments, EveryTopicInEveryBand) {
  struct Case {
    Integer topic;
    Integer value;
    Phrases byBand;
  };
  // Stamina is looked up for closers here; front runners have their own test.
  const Case cases[] = {
      {0, 39, {"出遅れる", "見劣り", "今回見送", "出走苦手", "状態良好", "後半期待"}},
      {0, 40, {"無理必死", "見劣り", "今回見送", "なかなか", "状態良好", "後半期待"}},
      {0, 85, {"素質は有", "相手強い", "期待薄", "センス有", "素質高い", "センス有"}},
      {0, 120, {"出走は良", "出走得意", "穴候補", "素質脅威", "能力脅威", "出走得意"}},
      {0, 121, {"出足鋭い", "脚力脅威", "出走得意", "出走得意", "出走得意", "出走得意"}},
      {0, 149, {"出足鋭い", "脚力脅威", "出走得意", "出走得意", "出走得意", "出走確定"}},
      {0, 150, {"出足鋭い", "脚力脅威", "出走得意", "出走得意", "出走得意", "伝説創造"}},
      {1, 25, {"どこまで", "力負け", "まだ無謀", "ここでは", "能力非凡", "根性不安"}},
      {1, 70, {"力不足か", "入賞狙い", "ここでは", "粘り有る", "力上手", "根性多大"}},
      {1, 130, {"風向けば", "展開頼み", "鈍く光る", "心肺系良", "根性脅威", "負けん気"}},
      {1, 150, {"風向けば", "展開頼み", "鈍く光る", "心肺系良", "根性脅威", "根性勝負"}},
      {1, 151, {"風向けば", "展開頼み", "鈍く光る", "心肺系良", "根性脅威", "並走不可"}},
      {2, 45, {"足が無い", "見劣り", "脚力不足", "能力非凡", "足がない", "脚が不安"}},
      {2, 110, {"せいぜい", "足は有る", "どこまで", "能力非凡", "脚力有る", "脚力有る"}},
      {2, 155, {"相手悪い", "脚力脅威", "能力光が", "脚力脅威", "脚力魅力", "脚力脅威"}},
      {2, 180, {"脚力頼み", "脚力脅威", "鋭く光る", "電光石火", "脚力脅威", "世界の脚"}},
      {2, 181, {"脚力頼み", "脚力脅威", "鋭く光る", "電光石火", "脚力脅威", "剛脚炸裂"}},
      {3, 90, {"追上無理", "期待薄", "見送無難", "状態微良", "能力上位", "力有る"}},
      {3, 130, {"相手強い", "相手強い", "舞台負け", "潜在有り", "走り安定", "追上げる"}},
      {3, 161, {"体力頼み", "馬体魅力", "望み有る", "最後も伸", "後半期待", "他馬一蹴"}},
  };
  // sixBands puts gate g in band g−1, so each case lists one value's phrase in all six bands.
  // Neighbouring values show where a phrase changes, e.g. power 149 reads 出走確定 and 150 reads 伝説創造
  // in band 5.
  for (const Case& c : cases) {
    RaceState race = sixBands();
    for (std::size_t gate = 1; gate <= 6; ++gate) {
      setStat(race.Entrants[gate], c.topic, c.value);
      race.Entrants[gate].RunningStyle = 2;
    }
    EXPECT_EQ(commentsOf(race, c.topic), c.byBand) << "topic " << c.topic << " value " << c.value;
    for (std::size_t gate = 1; gate <= 6; ++gate) {
      EXPECT_EQ(race.view.rows[gate].figures.band, static_cast<Integer>(gate - 1));
    }
  }
}

TEST(Comments, StaminaInTheTopBandsDependsOnRunningStyle) {
  struct Case {
    Integer style;
    Integer stamina;
    std::array<std::string, 3> bands345;
  };
  const Case cases[] = {
      {-1, 110, {"能力非凡", "能力上位", "体力上位"}},
      {1, 110, {"能力非凡", "能力上位", "体力上位"}},
      {2, 110, {"能力非凡", "力強い", "一枚上手"}},
      {4, 110, {"能力非凡", "力強い", "一枚上手"}},
      {0, 161, {"最後も伸", "追わせぬ", "追走徒労"}},
      {3, 161, {"最後も伸", "後半期待", "他馬一蹴"}},
  };
  // At stamina 110, styles −1 and 1 share one column in bands 4 and 5, and styles 2 and 4 share
  // another. At 161, styles 0 and 3 part in the same two bands.
  for (const Case& c : cases) {
    RaceState race = sixBands();
    for (std::size_t gate = 1; gate <= 6; ++gate) {
      race.Entrants[gate].Stamina = c.stamina;
      race.Entrants[gate].RunningStyle = c.style;
    }
    const Phrases phrases = commentsOf(race, 3);
    EXPECT_EQ((std::array<std::string, 3>{phrases[3], phrases[4], phrases[5]}), c.bands345)
        << "style " << c.style << " stamina " << c.stamina;
  }
}

TEST(Comments, RecentPlacesOfARivalAndOfThePlayer) {
  RaceState race = sixBands();
  // A rival has no history; the player's newest entry is this race's, still 0.
  EXPECT_EQ(commentsOf(race, 4),
            (Phrases{"見所無し", "当然見送", "興味有る", "能力非凡", "期待多大", "機は熟す"}));
  // Only places 0 to 2 are summed, 0+16+16 = 32, which falls in the worst column.
  for (std::size_t gate = 1; gate <= 6; ++gate)
    race.Entrants[gate].RecentPlaces = {0, 16, 16, 1, 1};
  EXPECT_EQ(commentsOf(race, 4),
            (Phrases{"無理必死", "まず無理", "変化なし", "変り期待", "ここなら", "生れ変り"}));
}

TEST(Comments, RecentPlacesColumnsBySum) {
  struct Case {
    std::array<Integer, 3> places;
    std::string lowestBand;
    std::string highestBand;
  };
  // Each pair holds the lowest and the highest sum of one column: 1 to 3, 4 to 6, 7 to 12, 13 to
  // 24 and 25 upward. A sum of 0 has phrases of its own.
  const Case cases[] = {
      {{0, 0, 1}, "前回好走", "連勝街道"},    {{1, 1, 1}, "前回好走", "連勝街道"},
      {{0, 1, 3}, "ここでは", "本命狙い"},    {{2, 2, 2}, "ここでは", "本命狙い"},
      {{0, 3, 4}, "狙えない", "期待上々"},    {{4, 4, 4}, "狙えない", "期待上々"},
      {{0, 6, 7}, "最近不調", "変身期待"},    {{8, 8, 8}, "最近不調", "変身期待"},
      {{0, 9, 16}, "無理必死", "生れ変り"},   {{16, 16, 16}, "無理必死", "生れ変り"},
      {{17, 16, 16}, "無理必死", "生れ変り"},  // beyond any sum the game makes
  };
  for (const Case& c : cases) {
    RaceState race = sixBands();
    for (std::size_t gate = 1; gate <= 6; ++gate) {
      // Only the last three races count.
      race.Entrants[gate].RecentPlaces = {c.places[0], c.places[1], c.places[2], 16, 16};
    }
    const Phrases phrases = commentsOf(race, 4);
    EXPECT_EQ(phrases[0], c.lowestBand) << c.places[0] << " " << c.places[1] << " " << c.places[2];
    EXPECT_EQ(phrases[5], c.highestBand) << c.places[0] << " " << c.places[1] << " " << c.places[2];
  }
}

TEST(Comments, OneDrawPerGateInGateOrder) {
  RaceState race = sixBands();
  for (std::size_t gate = 1; gate <= 6; ++gate) race.Entrants[gate].Power = 85;
  race.Entrants[2].Guts = 70;
  race.Entrants[3].Speed = 110;
  race.Entrants[4].Stamina = 90;
  // The top of each fifth still gives its topic.
  const auto justBelow = [](Integer topic) { return std::nextafter(drawFor(topic), 0.0F); };
  // Draws just under (t+1)/5 give topics 0 to 4 to gates 1 to 5, and gate 6's 0.0 gives topic 0.
  // So gate 1, power 85 in band 0, reads 素質は有; gate 5's empty history reads 期待多大; gate 6, power 85
  // in band 5, reads センス有.
  ScriptedRng rng({justBelow(1), justBelow(2), justBelow(3), justBelow(4), justBelow(5), 0.0F});
  WriteComment(race, rng);
  EXPECT_EQ(rng.drawsLeft(), 0U);
  const std::array<std::string, 7> expected = {"",         "素質は有", "入賞狙い", "どこまで",
                                               "状態微良", "期待多大", "センス有"};
  for (std::size_t gate = 1; gate <= 6; ++gate) {
    EXPECT_EQ(race.view.rows[gate].LTanhyou, expected[gate]) << gate;
  }
  EXPECT_EQ(race.view.rows[7].LTanhyou, "");  // beyond the field

  ScriptedRng tooFew({0.0F, 0.0F});
  // Two draws for six gates run out at gate 3.
  EXPECT_THROW(WriteComment(race, tooFew), DrawsExhausted);
}

TEST(Comments, APlaceSumOutOfRangeTraps) {
  RaceState race = ratedField({120});
  // The sum of 30000 and 3000 is what raises the error here.
  race.Entrants[1].RecentPlaces = {30000, 3000, 0, 0, 0};
  ScriptedRng rng({drawFor(4)});
  EXPECT_THROW(WriteComment(race, rng), OverflowError);
}

TEST(RatingBand, LimitsRoundHalfToEven) {
  struct Case {
    Integer lowest;
    double mean;
    Integer highest;
    Integer rating;
    Integer band;
  };
  // With R rounding half to even, the lowest rating is band 0, and ratings below
  // R((lowest+mean)/2) are band 1. From there up to R(mean) is band 2, then up to
  // R((mean+highest)/2) band 3, then below the highest band 4, and the highest rating alone band
  // 5.
  const Case cases[] = {
      {150, 150, 150, 150, 0},                               // every runner alike
      {100, 151, 200, 100, 0},   {100, 151, 200, 125, 1},    // the band-1 limit R(125.5) is 126
      {100, 151, 200, 126, 2},   {100, 153, 200, 125, 1},    // R(126.5) is 126 as well
      {100, 153, 200, 126, 2},   {100, 150.5, 200, 149, 2},  // R(150.5) is 150
      {100, 150.5, 200, 150, 3}, {100, 150, 200, 174, 3},    // the band-3 limit R(175) is 175
      {100, 150, 200, 175, 4},   {100, 150, 200, 199, 4},   {100, 150, 200, 200, 5},
      {100, 101, 102, 101, 3},  // one below the highest, but below the band-3 limit
      {100, 101, 102, 102, 5},
  };
  for (const Case& c : cases) {
    RaceData def;
    def.RatingMin = c.lowest;
    def.RatingMean = c.mean;
    def.RatingMax = c.highest;
    EXPECT_EQ(RatingBand(def, c.rating), c.band)
        << c.lowest << " " << c.mean << " " << c.highest << " " << c.rating;
  }
  RaceData broken;
  broken.RatingMin = 100;
  broken.RatingMean = 70000;
  EXPECT_THROW(RatingBand(broken, 120), OverflowError);
}

TEST(Comments, AFieldOfEqualRatingsIsAllBandZero) {
  // Equal ratings make the lowest, mean and highest one value, and every gate falls in band 0, not
  // band 5.
  RaceState race = ratedField({180, 180, 180, 180});
  for (std::size_t gate = 1; gate <= 4; ++gate) race.Entrants[gate].Power = 121;
  const Phrases phrases = commentsOf(race, 0);
  for (std::size_t gate = 1; gate <= 4; ++gate) {
    EXPECT_EQ(race.view.rows[gate].figures.band, 0);
    EXPECT_EQ(phrases[gate - 1], "出足鋭い");
  }
}

}  // namespace
}  // namespace zekra
