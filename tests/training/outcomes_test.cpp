/*
 * Tests for the training outcomes. TrainingMessage turns a score into a line of text by bands, and
 * only its 38 to 41 band reads the horse's latest race. FeedEffect takes draws from a
 * ScriptedGame, chooses an outcome code from the feed and e = R(30·r), and adds weight by the
 * amount fed. FeedMessage then applies the fed week's own effect and that code's effect to the
 * horse and returns the code's text. drawsLeft() checks that each scripted draw was used, and no
 * more.
 */
#include "training/outcomes.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/record_difference.h"
#include "training/care_fixture.h"

namespace zekra {
namespace {

using testing::careHorse;
using testing::recordDifference;
using testing::ScriptedGame;

// The table gives every band from -32768 to 32767 except 38 to 41, which depend on the latest race
// and are tested on their own. Both the low and the high score of each band must give the same
// text.
TEST(TrainingMessage, EachBandAtBothEdges) {
  struct Case {
    Integer low, high;
    const char* text;
  };
  const std::vector<Case> bands = {
      {-32768, -33, "言葉は要りません。ただ、完璧です！！！！"},
      {-32, -27, "こんなに息の合った馬なり調教は産まれて初めてです！！！"},
      {-26, -24, "何がこの馬をここまで動かしたのでしょうか！！"},
      {-23, -21, "信じられません・・・出来過ぎです！！"},
      {-20, -18, "貴方の愛情がこの馬の心をここまで動かしました！！"},
      {-17, -15, "こんなに息の合った調教は久しぶりではないでしょうか！"},
      {-14, -12, "飲み込みの速い馬ですね！"},
      {-11, -9, "よい馬体調整につながりましたね！"},
      {-8, -6, "わりとよい馬なり調教ですよ。"},
      {-5, -4, "いまいち息が合いませんでしたね。これからです。"},
      {-3, -3, "馬がやる気になってくれないとどうしようもないですね。"},
      {-2, -2, "温泉につかって疲れが吹き飛びました！"},
      {-1, -1, "調教を休ませて、馬に落ち着きが出てきましたね。"},
      {0, 5, "焦りは禁物です。\r\nしばらく放牧しましょう。"},
      {6, 9, "調子は今一ですね。もう放牧しちゃいましょうか。"},
      {10, 13, "確実に一歩前へ踏み出したようです。"},
      {14, 17, "なかなかいい足を見せてくれましたね。"},
      {18, 21, "なかなか息の合った調教でした。"},
      {22, 25, "素晴らしい足を見せてくれました！"},
      {26, 29, "やる気がにじみ出ていた調教でした！"},
      {30, 33, "この調教による効果はかなり期待できます！"},
      {34, 37, "貴方の愛情をこの馬はしっかり受け止めていますね！！"},
      {42, 45, "何がこの馬をここまで動かしたのでしょうか！！！"},
      {46, 51, "今日の走りは、この島一番といっても過言ではありませんでした！！！"},
      {52, 57, "膨大な成果がこの調教で得られましたね！！！"},
      {58, 63, "全ては貴方の為でした！！！！"},
      {64, 69, "昨日までとは何もかもが違います！！！！"},
      {70, 79, "いくつもの大壁を乗り越えてまだ余りあります！！！！！"},
      {80, 32767, "まさに、神の仔でしょう！！！！！！"},
  };
  const ZekraRecord horse = careHorse();
  for (const Case& band : bands) {
    // Every message ends in "\r\n"; the 0 to 5 band's text also holds one inside it.
    const std::string expected = std::string(band.text) + "\r\n";
    EXPECT_EQ(TrainingMessage(horse, band.low), expected) << band.low;
    EXPECT_EQ(TrainingMessage(horse, band.high), expected) << band.high;
  }
}

TEST(TrainingMessage, ThirtyEightToFortyOneSpeakOfTheLatestRace) {
  ZekraRecord horse;
  // A default record has no place in slot 0, which gives the text for a horse that has not yet
  // raced.
  EXPECT_EQ(TrainingMessage(horse, 38), "初レースに向けてかなり明るい兆しが見えます！！\r\n");
  horse.RecentPlaces[0] = 1;
  EXPECT_EQ(TrainingMessage(horse, 41), "連勝に向けておおいに進んだといえます！！\r\n");
  horse.RecentPlaces[0] = 4;
  EXPECT_EQ(TrainingMessage(horse, 39), "もう前回のような事はありえません！！\r\n");
  // Slot 1 changes but the text stays the one for place 4, so only RecentPlaces[0] is read.
  horse.RecentPlaces[1] = 1;  // only the latest race counts
  EXPECT_EQ(TrainingMessage(horse, 40), "もう前回のような事はありえません！！\r\n");
}

// Draws that give e = R(30·r) = the key, worked by hand with binary
// fractions: 0.25 gives R(7.5) = 8 and 0.75 gives R(22.5) = 22, halves to
// even; 0.015625 gives R(0.47) = 0 and 0.984375 gives R(29.53) = 30.
float drawGiving(int e) {
  // Each draw is a binary fraction, so 30·r is exact and rounding is the only step; for example,
  // 0.703125 gives 21.09, which rounds to 21, and 0.8125 gives 24.375, which rounds to 24.
  switch (e) {
    case 0: return 0.015625F;
    case 1: return 0.03125F;
    case 2: return 0.0625F;
    case 4: return 0.125F;
    case 5: return 0.15625F;
    case 6: return 0.1875F;
    case 7: return 0.21875F;
    case 8: return 0.25F;
    case 9: return 0.3125F;
    case 10: return 0.34375F;
    case 11: return 0.375F;
    case 12: return 0.40625F;
    case 13: return 0.4375F;
    case 14: return 0.46875F;
    case 15: return 0.5F;
    case 17: return 0.5625F;
    case 18: return 0.59375F;
    case 21: return 0.703125F;
    case 22: return 0.75F;
    case 23: return 0.78125F;
    case 24: return 0.8125F;
    case 25: return 0.84375F;
    case 26: return 0.875F;
    case 27: return 0.90625F;
    case 28: return 0.9375F;
    case 30: return 0.984375F;
    // Keys with no worked draw, such as 3, 16, 19, 20 and 29, fail the test rather than pass with
    // a wrong draw.
    default: ADD_FAILURE() << "no draw worked out for e = " << e; return 0.0F;
  }
}

// Feed 0 at e = 8 gives code 10 and at e = 11 gives code 4. Lists like this mark where one band
// ends and the next begins, and only the listed e values are checked.
TEST(FeedEffect, OutcomeBandEdgesOfEveryFeed) {
  // For each feed, pairs of e and the outcome code at the edges of its bands.
  struct Edges {
    Integer feed;
    std::vector<std::pair<int, Integer>> codeByE;
  };
  // clang-format off
  const std::vector<Edges> feeds = {
      // にんじん
      {0, {{0, -1}, {1, 5}, {4, 5}, {5, 4}, {6, 6}, {7, 6}, {8, 10}, {9, 11}, {10, 12}, {11, 4}, {30, 4}}},
      // キャベツ
      {1, {{0, -1}, {1, 5}, {4, 5}, {5, 4}, {6, 6}, {8, 6}, {9, 11}, {10, 12}, {11, 4}, {30, 4}}},
      // イチゴ
      {2, {{0, -1}, {1, 8}, {4, 8}, {5, 7}, {6, 9}, {7, 9}, {8, 10}, {9, 11}, {10, 12}, {11, 7}, {30, 7}}},
      // りんご
      {3, {{0, -1}, {1, 8}, {4, 8}, {5, 7}, {6, 9}, {8, 9}, {9, 12}, {10, 12}, {11, 7}, {30, 7}}},
      // バナナ
      {4, {{0, -1}, {1, 4}, {4, 4}, {5, 0}, {6, 7}, {7, 11}, {8, 10}, {9, 11}, {10, 12}, {11, 0}, {30, 0}}},
      // 砂糖
      {5, {{0, -1}, {1, 1}, {4, 1}, {5, 0}, {6, 4}, {7, 5}, {8, 7}, {9, 8}, {10, 10}, {11, 11}, {12, 12}, {13, 0}, {30, 0}}},
      // 大根
      {6, {{0, -1}, {1, 1}, {4, 1}, {5, 0}, {6, 2}, {8, 2}, {9, 3}, {10, 10}, {11, 11}, {12, 12}, {13, 0}, {30, 0}}},
      // カブ
      {7, {{0, -1}, {1, 1}, {4, 1}, {5, 0}, {6, 2}, {7, 2}, {8, 3}, {9, 4}, {10, 10}, {11, 11}, {12, 12}, {13, 0}, {30, 0}}},
      // ミックス never shares a meal (-1)
      {9, {{0, 0}, {4, 0}, {5, 1}, {6, 1}, {7, 2}, {8, 2}, {9, 1}, {10, 1}, {11, 4}, {12, 4}, {13, 5}, {17, 5}, {18, 4}, {21, 4}, {22, 7}, {23, 7}, {24, 8}, {25, 8}, {26, 7}, {27, 7}, {28, 11}, {30, 11}}},
      // ケーキ: a shared meal for e from 15 to 24
      {10, {{0, 16}, {1, 16}, {2, 15}, {6, 15}, {7, 14}, {14, 14}, {15, -1}, {24, -1}, {25, 13}, {30, 13}}},
      // シャンパン never gives -1
      {11, {{0, 16}, {4, 16}, {5, 15}, {9, 15}, {10, 14}, {24, 14}, {25, 13}, {30, 13}}},
      // 無し and feeds outside the menu
      {8, {{0, 0}, {30, 0}}},
      {12, {{8, 0}}},
      {-1, {{8, 0}}},
  };
  // clang-format on
  for (const Edges& edges : feeds) {
    for (const auto& [e, code] : edges.codeByE) {
      // Feeds 4 and 5 take a second draw for extra weight; every other feed, including those
      // outside the menu, takes one.
      const bool secondGain = edges.feed == 4 || edges.feed == 5;
      std::vector<float> script = {drawGiving(e)};
      if (secondGain) script.push_back(0.25F);  // ⌊1/2 + 0.25 + 2⌋ = 2
      ScriptedGame week(script);
      // With amount 1 the gain is 3, so the weight goes from 480 to 483; feeds 4 and 5 add ⌊0.5 +
      // 0.25 + 2⌋ = 2 more, giving 485.
      week.horse().Weight = 480;
      EXPECT_EQ(FeedEffect(week.game, edges.feed, 1), code) << "feed " << edges.feed << " e " << e;
      EXPECT_EQ(week.horse().Weight, secondGain ? 485 : 483) << "feed " << edges.feed;
      // An empty script proves the draw count: one draw, or two for feeds 4 and 5.
      EXPECT_EQ(week.rng.drawsLeft(), 0U);
    }
  }
  // r = 0 gives e = 0 and code -1 for carrots, the same band as 0.015625.
  ScriptedGame zero({0.0F});
  EXPECT_EQ(FeedEffect(zero.game, 0, 1), -1) << "the lowest draw";
}

TEST(FeedEffect, WeightGainByAmount) {
  struct Case {
    Integer feed, amount;
    std::vector<float> draws;
    Integer gain;
  };
  for (const Case& c : {
           // Base gains by amount are 2, 3 and 5 for amounts 0, 1 and 2, read here with feed 0.
           Case{0, 0, {0.5F}, 2}, Case{0, 1, {0.5F}, 3}, Case{0, 2, {0.5F}, 5},
           Case{4, 0, {0.5F, 0.99F}, 4},  // ⌊0 + r + 2⌋ = 2 whatever r
           Case{4, 1, {0.5F, 0.49F}, 5},  // ⌊0.5 + 0.49 + 2⌋ = 2
           Case{5, 1, {0.5F, 0.5F}, 6},   // ⌊0.5 + 0.5 + 2⌋ = 3
           Case{5, 2, {0.5F, 0.0F}, 8},   // ⌊1 + 0 + 2⌋ = 3
       }) {
    ScriptedGame week(c.draws);
    week.horse().Weight = 470;
    FeedEffect(week.game, c.feed, c.amount);
    EXPECT_EQ(week.horse().Weight, 470 + c.gain) << "feed " << c.feed << " amount " << c.amount;
    // A draw left over would mean a feed took fewer draws than scripted.
    EXPECT_EQ(week.rng.drawsLeft(), 0U);
  }
}

// Each case holds the expected change of each field from careHorse; the affection value is added
// to 9.0, and potentials raise both MoodPotential and VitalityPotential.
TEST(FeedMessage, EveryOutcomeAfterTheFedWeeksOwnEffect) {
  struct Case {
    Integer code;
    int mood, vitality, fatigue, weight;
    double affection;
    int potentials;
    const char* text;
  };
  // Every fed week first gives fatigue −3, mood +1 and vitality +1; the
  // values below include it.
  const std::vector<Case> cases = {
      {-1, 7, 7, -9, 0, 0, 0, "貴方と一緒に食べるご飯は格別のようですね！"},
      {0, 7, 1, -3, 0, 0, 0, "美味しそうに食べています。"},
      {1, 9, 1, -3, 0, 0, 0, "とっても美味しそうに食べています。"},
      {2, 13, 1, -3, 0, 0, 0, "あなたに感謝しています！"},
      {3, 19, 1, -3, 0, 0, 0, "あなたに愛情を感じています!!"},
      {4, 1, 7, -3, 0, 0, 0, "元気が出たようです。"},
      {5, 1, 11, -3, 0, 0, 0, "結構元気が出たようです！"},
      {6, 1, 15, -3, 0, 0, 0, "とても元気になりました!!"},
      {7, 1, 1, -9, 0, 0, 0, "疲れを癒したようです。"},
      {8, 1, 1, -15, 0, 0, 0, "疲れが大分取れたようです！"},
      {9, 1, 1, -19, 0, 0, 0, "疲れが吹き飛んだようです!!"},
      {10, 1, 0, -5, -1, 0, 0, "たんたんと食べています。"},
      {11, 1, -1, 0, 4, 0, 0, "おいしすぎてついつい食べ過ぎてしまいました・・・"},
      {12, 1, -2, 2, -3, 0, 0, "食べ過ぎて体調を崩してしまいました・・・"},
      {13, 7, 9, -9, 0, 0.2, 1, "あなたに祝ってもらったことは忘れないでしょう!"},
      {14, 9, 9, -11, 0, 0.3, 1, "あなたにまた一つ心を開いたようです!"},
      {15, 10, 10, -12, 0, 0.4, 2, "あなたの優しさに心打たれたようです!!"},
      {16, 11, 11, -13, 0, 0.5, 2, "あなたの愛情に涙を流しながら食べています!!!"},
      {17, 1, 1, -3, 0, 0, 0, ""},
      {-2, 1, 1, -3, 0, 0, 0, ""},
  };
  // Codes 17 and -2 lie outside the outcome table: they return an empty text but still apply the
  // fed week's own effect.
  for (const Case& c : cases) {
    ScriptedGame week;
    week.horse() = careHorse();
    ZekraRecord expected = week.horse();
    // Integer sums are promoted to int, so each is cast back before it is stored.
    expected.Mood = static_cast<Integer>(expected.Mood + c.mood);
    expected.Vitality = static_cast<Integer>(expected.Vitality + c.vitality);
    expected.Fatigue = static_cast<Integer>(expected.Fatigue + c.fatigue);
    expected.Weight = static_cast<Integer>(expected.Weight + c.weight);
    expected.MoodPotential = static_cast<Integer>(expected.MoodPotential + c.potentials);
    expected.VitalityPotential = static_cast<Integer>(expected.VitalityPotential + c.potentials);
    // When a case adds no affection, the field is left as careHorse set it, so any change to it
    // shows up as a difference.
    if (c.affection != 0) expected.Affection = Number::ofDouble(9.0 + c.affection);

    EXPECT_EQ(FeedMessage(week.game, c.code), std::string(c.text) + "\r\n") << c.code;
    // The whole record is compared, so a change to any field the case does not list also fails.
    EXPECT_EQ(recordDifference(week.horse(), expected), "") << "code " << c.code;
  }
}

TEST(Feeding, CarrotsPlentifulAndPlainlyEaten) {
  // 多め: +5; e = R(30 × 0.25) = 8 gives code 10: weight −1, vitality −1,
  // fatigue −2 on top of the fed week's own fatigue −3, mood +1, vitality +1.
  ScriptedGame week({0.25F});
  week.horse() = careHorse();
  const ZekraRecord before = week.horse();
  const Integer code = FeedEffect(week.game, 0, 2);
  EXPECT_EQ(code, 10);
  // The deltas below are read after both calls, so they combine FeedEffect's weight gain with what
  // FeedMessage applies for code 10.
  EXPECT_EQ(FeedMessage(week.game, code), "たんたんと食べています。\r\n");
  EXPECT_EQ(week.horse().Weight - before.Weight, 4);
  EXPECT_EQ(week.horse().Vitality - before.Vitality, 0);
  EXPECT_EQ(week.horse().Fatigue - before.Fatigue, -5);
  EXPECT_EQ(week.horse().Mood - before.Mood, 1);
}

}  // namespace
}  // namespace zekra
