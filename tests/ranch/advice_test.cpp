/*
 * Tests the advice texts: the condition word from mood times vitality, the affection, mood and
 * guts sentences that follow the horse's name, the personality line from the two potentials, and
 * WeekMes, which writes a week's tip into Form1.TMain. Each test starts from the fixed horse of
 * adviceHorse, moves only the values it is about, and compares the produced string. WeekMes tests
 * run through AdviceGame, whose scripted generator holds exactly the draws a case allows, so
 * drawsUsed and drawsLeft show whether a tip consumed a random draw. Overflow cases expect
 * OverflowError and an unchanged text box.
 */
#include "ranch/advice.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/game.h"
#include "state/headless_host.h"
#include "state/number.h"
#include "state/rng.h"

namespace zekra {
namespace {

// Every name-prefixed expectation is built as kName plus a tail, and adviceHorse writes this same
// string into the horse, so the two always agree.
const std::string kName = "マロン";

// A horse whose every value sits in the middle of its advice band, so a test
// moves only the value it is about.
ZekraRecord adviceHorse() {
  ZekraRecord horse;
  horse.Name = kName;
  // Mood 60 + Vitality 50 − Fatigue 20 = 90 lands in the 80..99 mood band, affection 20 in 12..23,
  // guts 45 in 40..49, and a weight equal to the ideal gives a difference of 0, inside the −2..1
  // band.
  horse.Mood = 60;
  horse.Vitality = 50;
  horse.Fatigue = 20;
  horse.Affection = Number::ofDouble(20.0);
  horse.Guts = 45;
  horse.Weight = 480;
  horse.IdealWeight = 480;
  // Potentials 40 + 40 = 80 fall in the 75..89 temper band, which is why week 0's tip ends with
  // that temper.
  horse.MoodPotential = 40;
  horse.VitalityPotential = 40;
  return horse;
}

// A game whose generator holds exactly the given draws.
struct AdviceGame {
  // With the default empty list any draw the advice took would show up in drawsUsed, which the
  // listed-week test requires to be zero.
  explicit AdviceGame(std::vector<float> draws = {})
      : rng(std::move(draws)), game(rng, host, GamePaths{}) {
    game.MyZekra = adviceHorse();
  }

  // Members are built in declaration order, so rng and host already exist when game's initializer
  // is handed them; moving game above them would pass it objects not yet constructed.
  ScriptedRng rng;
  HeadlessHost host;
  Game game;
};

// The random advice's four subjects, k = ⌊r·4⌋.
constexpr float kBodyWeight = 0.0F;
// 0.25·4 = 1, 0.5·4 = 2 and 0.75·4 = 3, so each constant is the smallest draw that picks its
// subject: 0 weight, 1 affection, 2 mood, 3 guts.
constexpr float kAffection = 0.25F;
constexpr float kMood = 0.5F;
constexpr float kGuts = 0.75F;

// Week 75 has no tip of its own.
constexpr Integer kUnlistedWeek = 75;

// The bands split the product at 2.5, 5, 10, 20, 40, 80, 120 and 160. {1599, 10} gives 159.9·1 =
// 159.9, still below the top band, while {160, 100} gives 16·10 = 160 and reaches it; {−32768,
// −32768} multiplies two negatives into a large positive, the top band, and {32767, −32768} into a
// large negative, the bottom one.
TEST(ConditionText, EachBandFromMoodTimesVitality) {
  struct Case {
    Integer mood, vitality;
    const char* text;
  };
  // Mood / 10 · Vitality / 10: an Integer division would read 25 as 2 and
  // 1599 as 159, a 16-bit product would overflow at the extremes.
  const std::vector<Case> cases = {
      {0, 0, "体調不良"},         {24, 10, "体調不良"},
      {25, 10, "停滞気味"},  // exactly 2.5
      {10, 25, "停滞気味"},       {49, 10, "停滞気味"},
      {50, 10, "通常状態"},       {99, 10, "通常状態"},
      {100, 10, "体調良好"},      {199, 10, "体調良好"},
      {200, 10, "活力有り"},      {399, 10, "活力有り"},
      {400, 10, "活発的"},        {799, 10, "活発的"},
      {800, 10, "状態好調"},      {1199, 10, "状態好調"},
      {1200, 10, "絶好調"},       {1599, 10, "絶好調"},
      {160, 100, "状態至高"},  // exactly 160
      {-100, 100, "体調不良"},    {-32768, -32768, "状態至高"},
      {32767, 32767, "状態至高"}, {32767, -32768, "体調不良"},
  };
  // One horse serves every case; both fields are set each time, so nothing carries over from the
  // previous case.
  ZekraRecord horse = adviceHorse();
  for (const Case& c : cases) {
    horse.Mood = c.mood;
    horse.Vitality = c.vitality;
    // The streamed mood and vitality name the failing case in the test output.
    EXPECT_EQ(ConditionText(horse), c.text) << c.mood << " " << c.vitality;
  }
}

// Each band of a word on the horse, lowest and highest value.
struct Band {
  Integer low, high;
  const char* text;
};

// Each word function gets the value as its own argument, so the horse stays the fixed adviceHorse
// and only the value varies; the expected text is kName followed by the band's tail, showing the
// name is read from the horse.
void expectBands(const std::function<std::string(const ZekraRecord&, Integer)>& text,
                 const std::vector<Band>& bands) {
  const ZekraRecord horse = adviceHorse();
  for (const Band& band : bands) {
    EXPECT_EQ(text(horse, band.low), kName + band.text) << band.low;
    EXPECT_EQ(text(horse, band.high), kName + band.text) << band.high;
  }
}

TEST(AffectionText, EachBandAtBothEdgesAfterTheName) {
  // The bands tile the whole Integer range from −32768 to 32767 with no gap, and only the two
  // edges of each are tested.
  expectBands(AffectionText, {
                                 {-32768, -6, "は、あなたのことが大嫌いです･･･"},
                                 {-5, -3, "は、あなたのことが怖いようです･･･"},
                                 {-2, -1, "は、あなたの方を見ようとしません･･･"},
                                 {0, 2, "は、あなたの事がまだ信じられないみたいですね･･･"},
                                 {3, 5, "は、あなたの顔をじっと見ています。"},
                                 {6, 11, "は、あなたのことが気になっているようです。"},
                                 {12, 23, "は、あなたに慣れてきたようです。"},
                                 {24, 35, "は、あなたに興味津々です。"},
                                 {36, 47, "は、あなたのことを信頼しているようです。"},
                                 {48, 59, "は、あなたの為に頑張ってます!"},
                                 {60, 83, "は、あなたの事が大好きなようです!"},
                                 {84, 107, "は、あなたの牧場に生まれてきた喜びを満喫してますね！"},
                                 {108, 129, "は、あなたの手で育った事を誇りにしています!!"},
                                 {130, 169, "は、あなたの愛情に必ず報いてくれるでしょう!!!"},
                                 {170, 32767, "とあなたの間には、もう言葉はいらないですね。"},
                             });
}

TEST(MoodText, EachBandAtBothEdgesAfterTheName) {
  // Bands are contiguous from −32768 to 32767; the edges at −121/−120 and −1/0 check that negative
  // values fall in the lower bands.
  expectBands(MoodText,
              {
                  {-32768, -121, "の目は死んでいます･･･"},
                  {-120, -81, "は疲れ果ててます･･･"},
                  {-80, -41, "は多いに不機嫌なようです･･･"},
                  {-40, -21, "はちょっと疲れてるみたいですね。"},
                  {-20, -1, "はきつい調教をやりたくなさそうですね。"},
                  {0, 39, "はちょっと寝ぼけてるようです。"},
                  {40, 59, "は特に不満もないようです。"},
                  {60, 79, "は割と気分はいいようです。"},
                  {80, 99, "はやる気はぼちぼちでしょうか。"},
                  {100, 119, "はなかなか調子がよさそうですね。"},
                  {120, 139, "はなかなか調子がいいですね。"},
                  {140, 159, "はやる気満々ですね！"},
                  {160, 179, "は気分よく調教に励めているようです!"},
                  {180, 32767, "は絶好調のようですね!!調教による効果も多いに期待できます。"},
              });
}

TEST(GutsText, EachBandAtBothEdgesAfterTheName) {
  // The last band opens at 120 and reaches 32767, so any guts value above 119 gives the same
  // sentence.
  expectBands(GutsText,
              {
                  {-32768, -1, "はレースが嫌いなようです･･･"},
                  {0, 9, "はあまり走りたがりません･･･"},
                  {10, 19, "にの悪いところはすぐ諦めてしまうところでしょうか。"},
                  {20, 29, "はまだこんなものではありません。"},
                  {30, 39, "には馬並の根性はあるようです。"},
                  {40, 49, "は抜かれるのがあまり好きではないようですね。"},
                  {50, 59, "にいい意味で諦めの悪いところがでてきましたね。"},
                  {60, 69, "はかなり勝負にこだわる馬ですね。"},
                  {70, 79, "の勝ちに対する執念は相当なものです。"},
                  {80, 89, "の競り合いの強さには感服しますね！"},
                  {90, 99, "のような負けん気が強い馬は見たことありません！"},
                  {100, 109, "の根性は最高クラスのものがあります！"},
                  {110, 119, "の根性だけを取ったら世界競馬で十分通用します！!"},
                  {120, 32767, "は、あなたの為に絶対に負けられない信念をもっています！！！"},
              });
}

// The temper depends only on the sum of the two potentials: below 60, 60..74, 75..89, 90..104, and
// 105 up. {30, 29} sums to 59 and {30, 30} to 60, {52, 52} to 104 and {52, 53} to 105, so each
// pair straddles a boundary.
TEST(PersonalityText, TemperFromBothPotentials) {
  struct Case {
    Integer moodPotential, vitalityPotential;
    const char* temper;
  };
  const std::vector<Case> cases = {
      {0, 0, "ちょっと短気なところがあるので上手に育てましょう！"},
      {30, 29, "ちょっと短気なところがあるので上手に育てましょう！"},
      {30, 30, "ちょっと大人しいですがゆっくり育てていきましょう！"},
      {0, 74, "ちょっと大人しいですがゆっくり育てていきましょう！"},
      {75, 0, "元気な馬なので今後が楽しみですね！"},
      {45, 44, "元気な馬なので今後が楽しみですね！"},
      {45, 45, "頭のいい馬なので調教からたくさん学んでくれるでしょう！"},
      {52, 52, "頭のいい馬なので調教からたくさん学んでくれるでしょう！"},
      {52, 53, "何か天性のものが感じられます！\r\n大事に育てましょう！"},
      {200, 300, "何か天性のものが感じられます！\r\n大事に育てましょう！"},
  };
  ZekraRecord horse = adviceHorse();
  for (const Case& c : cases) {
    horse.MoodPotential = c.moodPotential;
    horse.VitalityPotential = c.vitalityPotential;
    // The first line and its CRLF are fixed; only the temper after it changes.
    EXPECT_EQ(PersonalityText(horse), std::string("いよいよ条件戦に挑戦です！\r\n") + c.temper)
        << c.moodPotential << " + " << c.vitalityPotential;
  }
}

// 32767 + 1 does not fit an Integer, so the sum raises OverflowError instead of wrapping to −32768
// and showing the lowest temper.
TEST(PersonalityText, PotentialsBeyondAnIntegerOverflow) {
  ZekraRecord horse = adviceHorse();
  horse.MoodPotential = 32767;
  horse.VitalityPotential = 1;
  EXPECT_THROW(PersonalityText(horse), OverflowError);
}

// Weeks 0 to 70 in steps of 5 and 80 to 190 in steps of 10 have fixed tips; week 0 shows the
// personality text of adviceHorse, and weeks 180 and 190 put the horse's name first.
TEST(WeekMes, ListedWeeksShowTheirTipWithoutADraw) {
  struct Case {
    Integer week;
    std::string text;
  };
  const std::vector<Case> cases = {
      {0, "いよいよ条件戦に挑戦です！\r\n元気な馬なので今後が楽しみですね！"},
      {1,
       "右のメニューで週毎の、「調教師、調教の種類、量、飼葉の種類、量」を決めてあげてください。"},
      {5, "同じ調教でも、馬の機嫌や体調によってその効果が変ります。"},
      {10, "馬の機嫌の悪いときの調教は、基本的にあまりいいことはありません。"},
      {15, "レース表から出場登録をする事が出来ます。"},
      {20, "軍資金は限られていますので注意して使ってください。"},
      {25, "特定の条件を満たす事で調教してくれる人が増えるようです。"},
      {30, "レースに勝った馬は、次の週は温泉で疲れを取ることができます。"},
      {35, "飼葉は馬の状態をよく見て決めると効果的です。"},
      {40, "きつい調教ばかりやると体調が崩れてしまいます。"},
      {45, "馬体重をよく見て餌の量を決めてあげてください。"},
      {50, "馬はあなたの愛情をちゃんと理解しています。愛情も成功の秘訣です。"},
      {55, "調教師によって思わぬ効果が得られることがあります。"},
      {60, "体調の悪い時期の調教は百害あって一利ありません。"},
      {65, "レースの疲れで失った力は、簡単に取り戻す事ができます。"},
      {70, "グレードレースを勝つと祝勝会を開く事ができます。"},
      {80, "強めは着実にパワーアップを期待できます。"},
      {90, "きつい調教や試合では、より根性がつくこともあります。"},
      {100, "シビアな戦いでは、根性の差が勝負の分かれ目でしょう。"},
      {110,
       "馬なりや放牧で体調を整えましょう。体調の悪いときに、いくらいい調教をしたところで何も意味は"
       "ありません。"},
      {120, "G1を勝利した馬は世界競馬に出る権利があります。"},
      {130, "世界競馬を勝つ馬は、肉体のみならず強靭な精神を持ち合わせています。"},
      {140, "レースで勝つことが、馬にとっては何よりの調教となることでしょう。"},
      {150, "放牧により、多少は体が鈍りますが、大きく疲れを取ることができます。"},
      {160, "よい成績を残すことで、殿堂馬として後世に語り継がれます。"},
      {170, "レース直後は、本来の８割程度の実力しか出ません。"},
      {180, kName + "の為に、残り少ない時間を有効に使いましょう。"},
      {190,
       kName +
           "とのお別れの時季も近くなってきました。最後は貴方の愛情にきっと報いてくれるでしょう。"},
  };
  for (const Case& c : cases) {
    // A fresh game with no draws per case, so drawsUsed counts only this call.
    AdviceGame advice;
    WeekMes(advice.game, c.week);
    EXPECT_EQ(advice.game.Form1.TMain, c.text) << c.week;
    EXPECT_EQ(advice.rng.drawsUsed(), 0U) << c.week;
  }
}

// Any week not in the listed set, including 2, 185, 199, 200 and −1, takes exactly one draw and
// shows the sentence for subject ⌊r·4⌋.
TEST(WeekMes, OtherWeeksTakeOneDrawForTheirSubject) {
  struct Case {
    Integer week;
    float draw;
    std::string text;
  };
  // The horse of `adviceHorse`: at its ideal weight, affection 20, mood 60 +
  // vitality 50 − fatigue 20 = 90, guts 45.
  const std::string weight = "馬体に素晴らしい張りがありますね!!";
  const std::string affection = kName + "は、あなたに慣れてきたようです。";
  const std::string mood = kName + "はやる気はぼちぼちでしょうか。";
  const std::string guts = kName + "は抜かれるのがあまり好きではないようですね。";
  // 0.2499·4 = 0.9996 floors to 0 (weight) and 0.99999994·4 stays just below 4, flooring to 3
  // (guts), so the largest float below 1 never picks a fifth subject.
  const std::vector<Case> cases = {
      {kUnlistedWeek, 0.0F, weight},
      {kUnlistedWeek, 0.2499F, weight},
      {kUnlistedWeek, 0.25F, affection},
      {kUnlistedWeek, 0.4999F, affection},
      {kUnlistedWeek, 0.5F, mood},
      {kUnlistedWeek, 0.7499F, mood},
      {kUnlistedWeek, 0.75F, guts},
      {kUnlistedWeek, 0.99999994F, guts},
      {2, kGuts, guts},
      {185, kMood, mood},
      {199, kAffection, affection},
      {200, kBodyWeight, weight},
      {-1, kGuts, guts},
  };
  for (const Case& c : cases) {
    AdviceGame advice({c.draw});
    WeekMes(advice.game, c.week);
    EXPECT_EQ(advice.game.Form1.TMain, c.text) << c.week << " " << c.draw;
    // One draw was supplied and none remain, so the tip consumed exactly one.
    EXPECT_EQ(advice.rng.drawsLeft(), 0U) << c.week << " " << c.draw;
  }
}

// Bands by weight minus ideal: up to −12, −11..−6, −5..−3, −2..1, 2..5, 6..11, 12 and up; the
// cases test both edges of each.
TEST(WeekMes, BodyWeightBandsByDistanceFromTheIdeal) {
  struct Case {
    Integer difference;
    const char* text;
  };
  const char* const farUnder =
      "馬体重が大幅に減っていますね。軽い調教で多めに飼葉を与えてください。";
  const char* const under = "馬体重が多少減っているみたいですね。";
  const char* const lean = "かなり馬体が引き締まってきましたね！もう少し馬体重が欲しいところです。";
  const char* const ideal = "馬体に素晴らしい張りがありますね!!";
  const char* const nearlyIdeal = "かなり馬体が引き締まってきましたね！あと少し減らせば完璧です。";
  const char* const over = "もう少し馬体を絞ったほうがよさそうですね。";
  const char* const farOver = "まだ、大幅に馬体を絞る必要があるようですね。";
  const std::vector<Case> cases = {
      {-400, farUnder}, {-12, farUnder}, {-11, under},  {-6, under},      {-5, lean},
      {-3, lean},       {-2, ideal},     {1, ideal},    {2, nearlyIdeal}, {5, nearlyIdeal},
      {6, over},        {11, over},      {12, farOver}, {400, farOver},
  };
  for (const Case& c : cases) {
    AdviceGame advice({kBodyWeight});
    // The ideal stays at 480 from adviceHorse, so the difference the advice sees is exactly
    // c.difference.
    advice.game.MyZekra.Weight = checked(480 + c.difference);
    WeekMes(advice.game, kUnlistedWeek);
    EXPECT_EQ(advice.game.Form1.TMain, c.text) << c.difference;
  }
}

TEST(WeekMes, AffectionRoundsHalvesToEven) {
  struct Case {
    Number affection;
    const char* text;
  };
  const char* const notYetTrusting = "は、あなたの事がまだ信じられないみたいですね･･･";  // 0..2
  const char* const watching = "は、あなたの顔をじっと見ています。";                     // 3..5
  const char* const curious = "は、あなたのことが気になっているようです。";              // 6..11
  const std::vector<Case> cases = {
      {Number(), notYetTrusting},  // empty reads as 0
      {Number::ofDouble(2.5), notYetTrusting},
      {Number::ofDouble(2.5000001), watching},
      {Number::ofSingle(3.5F), watching},
      {Number::ofDouble(5.5), curious},
      {Number::ofDouble(-0.5), notYetTrusting},
      {Number::ofDouble(-0.6), "は、あなたの方を見ようとしません･･･"},
      {Number::ofDouble(169.5), "とあなたの間には、もう言葉はいらないですね。"},
      {Number::ofDouble(168.5), "は、あなたの愛情に必ず報いてくれるでしょう!!!"},
      {Number::ofInteger(170), "とあなたの間には、もう言葉はいらないですね。"},
  };
  for (const Case& c : cases) {
    AdviceGame advice({kAffection});
    advice.game.MyZekra.Affection = c.affection;
    WeekMes(advice.game, kUnlistedWeek);
    EXPECT_EQ(advice.game.Form1.TMain, kName + c.text) << c.affection.value();
  }
}

// The mood word reads Mood + Vitality − Fatigue. The last case computes −32768 + 32767 = −1, then
// −1 − (−32768) = 32767, which fits and lands in the top band.
TEST(WeekMes, MoodCountsVitalityAndFatigue) {
  struct Case {
    Integer mood, vitality, fatigue;
    const char* text;
  };
  const std::vector<Case> cases = {
      {30, 30, 0, "は割と気分はいいようです。"},              // 60
      {30, 30, 1, "は特に不満もないようです。"},              // 59
      {0, 0, 121, "の目は死んでいます･･･"},                   // −121
      {100, 100, 21, "は気分よく調教に励めているようです!"},  // 179
      {-32768, 32767, -32768, "は絶好調のようですね!!調教による効果も多いに期待できます。"},
  };
  for (const Case& c : cases) {
    AdviceGame advice({kMood});
    advice.game.MyZekra.Mood = c.mood;
    advice.game.MyZekra.Vitality = c.vitality;
    advice.game.MyZekra.Fatigue = c.fatigue;
    WeekMes(advice.game, kUnlistedWeek);
    EXPECT_EQ(advice.game.Form1.TMain, kName + c.text) << c.mood << c.vitality << c.fatigue;
  }
}

TEST(WeekMes, GutsBandOfTheHorse) {
  // 119 and 120 sit on the edge of the last two guts bands.
  AdviceGame low({kGuts});
  low.game.MyZekra.Guts = 119;
  WeekMes(low.game, kUnlistedWeek);
  EXPECT_EQ(low.game.Form1.TMain, kName + "の根性だけを取ったら世界競馬で十分通用します！!");

  AdviceGame high({kGuts});
  high.game.MyZekra.Guts = 120;
  WeekMes(high.game, kUnlistedWeek);
  EXPECT_EQ(high.game.Form1.TMain,
            kName + "は、あなたの為に絶対に負けられない信念をもっています！！！");
}

// A value beyond an Integer aborts the advice after its draw and leaves the
// box as it was.
TEST(WeekMes, OverflowAbortsAfterTheDraw) {
  struct Case {
    const char* what;
    float draw;
    std::function<void(ZekraRecord&)> set;
  };
  // Each case overflows an Integer: −32768 − 1; 32767 − (−1); 32767.5 rounding to 32768; −40000
  // below the range; 30000 + 30000 before the fatigue is subtracted; and −32768 + 0 − 1.
  const std::vector<Case> cases = {
      {"weight below the ideal", kBodyWeight,
       [](ZekraRecord& h) {
         h.Weight = -32768;
         h.IdealWeight = 1;
       }},
      {"weight above the ideal", kBodyWeight,
       [](ZekraRecord& h) {
         h.Weight = 32767;
         h.IdealWeight = -1;
       }},
      {"affection", kAffection, [](ZekraRecord& h) { h.Affection = Number::ofDouble(32767.5); }},
      {"affection below", kAffection, [](ZekraRecord& h) { h.Affection = Number::ofLong(-40000); }},
      // Mood + Vitality overflows before the fatigue would bring it back.
      {"mood and vitality", kMood,
       [](ZekraRecord& h) {
         h.Mood = 30000;
         h.Vitality = 30000;
         h.Fatigue = 30000;
       }},
      {"fatigue", kMood,
       [](ZekraRecord& h) {
         h.Mood = -32768;
         h.Vitality = 0;
         h.Fatigue = 1;
       }},
  };
  for (const Case& c : cases) {
    AdviceGame advice({c.draw});
    c.set(advice.game.MyZekra);
    // A prior text in the box lets the check tell an untouched box from one rewritten with the
    // same or empty text.
    advice.game.Form1.TMain = "前の週の報告";
    EXPECT_THROW(WeekMes(advice.game, kUnlistedWeek), OverflowError) << c.what;
    EXPECT_EQ(advice.game.Form1.TMain, "前の週の報告") << c.what;
    // No draw is left, so the subject was drawn before the overflow stopped the advice.
    EXPECT_EQ(advice.rng.drawsLeft(), 0U) << c.what;
  }
}

}  // namespace
}  // namespace zekra
