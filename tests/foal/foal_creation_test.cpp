#include "foal/foal_creation.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "foal/questionnaire.h"
#include "game/game.h"
#include "state/headless_host.h"

namespace zekra {
namespace {

// Appends `count` copies of `draw`: one dice roll per draw.
void roll(std::vector<float>& draws, int count, float draw) {
  draws.insert(draws.end(), count, draw);
}

class FoalCreation : public ::testing::Test {
 protected:
  Game& game(std::vector<float> draws) {
    rng_.emplace(std::move(draws));
    game_.emplace(*rng_, host_, GamePaths{"/tmp/zekra-foal-test", "/tmp/zekra-foal-test/Sound"});
    return *game_;
  }
  std::size_t drawsLeft() const { return rng_->drawsLeft(); }

  // A foal whose dice all roll 1 (draw 0), so that D(sides, count) = count
  // and only the luck and the running-style draws vary. Every ability draws
  // −1, so the distance guarantee takes two draws; the style guarantee takes
  // one more for a style of 0..3.
  ZekraRecord foalWith(const std::array<Integer, kQuestionCount + 1>& answers, float luck,
                       float style, bool styleGuaranteed) {
    std::vector<float> draws = {luck};
    roll(draws, 69 + 75 + 2, 0.0F);
    draws.push_back(style);
    roll(draws, 20 + 34 + 2 + (styleGuaranteed ? 1 : 0), 0.0F);
    Game& g = game(draws);
    g.Form3.Answers = answers;
    CreateFoal(g);
    EXPECT_EQ(drawsLeft(), 0U);
    return g.MyZekra;
  }

  std::optional<ScriptedRng> rng_;
  HeadlessHost host_;
  std::optional<Game> game_;
};

TEST_F(FoalCreation, AllAnswersZeroGiveTheQuestionnairesOwnScores) {
  FoalScreen screen;
  ApplyAnswers(screen);
  EXPECT_EQ(screen.Scores, (FoalScores{.ScorePower = 20,
                                       .ScoreStamina = 5,
                                       .ScoreStaminaPotential = 10,
                                       .ScoreSpeed = -5,
                                       .ScoreSpeedPotential = 10,
                                       .ScoreHurdle = 20,
                                       .ScoreHeavyTrack = 20,
                                       .ScoreGuts = 10,
                                       .ScoreStyle = 3,
                                       .ScoreMoodPotential = -5,
                                       .ScoreVitalityPotential = 5}));

  // The last answers of every question: each question's row, not its column.
  FoalScreen last;
  last.Answers.fill(3);
  ApplyAnswers(last);
  EXPECT_EQ(last.Scores, (FoalScores{.ScorePower = 15,
                                     .ScoreStamina = -10,
                                     .ScoreStaminaPotential = 5,
                                     .ScoreSpeed = 0,
                                     .ScoreSpeedPotential = 15,
                                     .ScoreHurdle = 40,
                                     .ScoreHeavyTrack = 0,
                                     .ScoreGuts = 20,
                                     .ScoreStyle = 2}));

  FoalScreen mixed;
  mixed.Answers[1] = 2;
  mixed.Answers[2] = 1;
  mixed.Answers[10] = 1;
  ApplyAnswers(mixed);
  EXPECT_EQ(mixed.Scores, (FoalScores{.ScorePower = 15,
                                      .ScoreStamina = 5,
                                      .ScoreStaminaPotential = 10,
                                      .ScoreSpeed = -10,
                                      .ScoreSpeedPotential = 10,
                                      .ScoreHurdle = 30,
                                      .ScoreHeavyTrack = 30,
                                      .ScoreGuts = 10,
                                      .ScoreStyle = -1,
                                      .ScoreMoodPotential = -5,
                                      .ScoreVitalityPotential = 5}));
}

TEST_F(FoalCreation, ClearScoresKeepsThePotentialScores) {
  FoalScores scores{.ScorePower = 1,
                    .ScoreStamina = 2,
                    .ScoreStaminaPotential = 3,
                    .ScoreSpeed = 4,
                    .ScoreSpeedPotential = 5,
                    .ScoreHurdle = 6,
                    .ScoreHeavyTrack = 7,
                    .ScoreGuts = 8,
                    .ScoreStyle = 9,
                    .ScoreMoodPotential = 10,
                    .ScoreVitalityPotential = 11};
  ClearScores(scores);
  EXPECT_EQ(scores, (FoalScores{.ScoreMoodPotential = 10, .ScoreVitalityPotential = 11}));
}

// One foal from the screen's load to "OK", every draw scripted. For ten-sided
// dice a draw of 0.k adds k + 1 per roll.
TEST_F(FoalCreation, ACompleteFoal) {
  std::vector<float> draws = {0.5F};  // name: ⌊0.5·21⌋ = 10, "アメニモマケズ"
  draws.push_back(0.25F);             // luck: x = 250, the ≤ 300 row
  roll(draws, 7, 0.1F);               // MoodPotential      14 + (−5 + 20)
  roll(draws, 7, 0.2F);               // VitalityPotential  21 + (5 + 20)
  roll(draws, 12, 0.3F);              // StaminaPotential   48 + (10 + 50)
  roll(draws, 12, 0.4F);              // SpeedPotential     60 + (10 + 50)
  roll(draws, 7, 0.5F);               // PowerPotential     42
  roll(draws, 7, 0.6F);               // HeavyTrackPotential 49
  roll(draws, 7, 0.7F);               // HurdlePotential    56
  roll(draws, 10, 0.25F);             // GutsPotential      30 (8 sides: +3) + (10 + 20)
  roll(draws, 5, 0.8F);               // Guts               45 + 30 + 20
  roll(draws, 4, 0.9F);               // GutsBase           40 + Guts
  roll(draws, 7, 0.0F);               // Power              7 + 20
  roll(draws, 7, 0.1F);               // Speed              14 + (−5 + 20) + 15
  roll(draws, 5, 0.2F);               // SpeedBase          15 + Speed
  roll(draws, 7, 0.3F);               // Stamina            28 + (5 + 20) + 15
  roll(draws, 5, 0.4F);               // StaminaBase        25 + Stamina
  roll(draws, 5, 0.5F);               // Vitality           30 + 40
  roll(draws, 5, 0.6F);               // Mood               35 + 40
  roll(draws, 2, 0.5F);               // IdealWeight        62 (60 sides: +31) + 400
  roll(draws, 1, 0.9F);               // Weight             10 + IdealWeight
  roll(draws, 7, 0.8F);               // HeavyTrack         63 + (20 + 20) + 20
  roll(draws, 3, 0.7F);               // HeavyTrackBase     24 + HeavyTrack
  roll(draws, 10, 0.2F);              // Hurdle             30 + (20 + 20) + 20
  roll(draws, 2, 0.1F);               // HurdleBase         4 + Hurdle
  draws.push_back(0.7F);              // GrowthType ⌊4.2⌋
  draws.push_back(0.6F);              // Sex ⌊1.2⌋
  draws.push_back(0.5F);              // RunningStyle: R(1.5 + 3 − 1) = 4, remainder 0
  // RecentPlaces by 8-sided dice: 2, 6, 10, 14, 4.
  for (const float draw : {0.0F, 0.25F, 0.5F, 0.75F, 0.125F}) roll(draws, 2, draw);
  // RecentRaceClass by 3-sided dice: R(2.5) = 2 then R(4.5) = 4; 0.9 gives 4 then 8.
  for (const float draw : {0.0F, 0.5F, 0.9F, 0.0F, 0.5F}) roll(draws, 2, draw);
  roll(draws, 34, 0.5F);  // every ability R(2.5) = 2
  draws.push_back(0.5F);  // no distance: k = R(1.5) Mod 3 = 2, 長距離
  draws.push_back(0.9F);  // … R(6.7) = 7, cut to 6
  draws.push_back(0.0F);  // 逃げ for style 0: 4

  Game& g = game(draws);
  g.ViewWeek = 77;
  g.PickedWeek = 12;
  LoadFoalScreen(g);
  EXPECT_EQ(g.MyZekra.Name, "アメニモマケズ");
  EXPECT_EQ(g.Form3.TName, "アメニモマケズ");
  EXPECT_EQ(g.ViewWeek, 0);
  CreateFoal(g);
  EXPECT_EQ(drawsLeft(), 0U);

  ZekraRecord expected;
  expected.Name = "アメニモマケズ";
  expected.MoodPotential = 29;
  expected.VitalityPotential = 46;
  expected.StaminaPotential = 108;
  expected.SpeedPotential = 120;
  expected.PowerPotential = 42;
  expected.HeavyTrackPotential = 49;
  expected.HurdlePotential = 56;
  expected.GutsPotential = 60;
  expected.Guts = 95;
  expected.GutsBase = 135;
  expected.Power = 27;
  expected.Speed = 44;
  expected.SpeedBase = 59;
  expected.Stamina = 68;
  expected.StaminaBase = 93;
  expected.Vitality = 70;
  expected.Mood = 75;
  expected.IdealWeight = 462;
  expected.Weight = 472;
  expected.WeeksLeft = 200;
  expected.HeavyTrack = 123;
  expected.HeavyTrackBase = 147;
  expected.Hurdle = 90;
  expected.HurdleBase = 94;
  expected.GrowthType = 4;
  expected.Sex = 1;
  expected.RunningStyle = 0;
  expected.RecentPlaces = {2, 6, 10, 14, 4};
  expected.RecentRaceClass = {2, 4, 8, 2, 4};
  expected.AbilityBlock.Points = 5;
  expected.AbilityBlock.Abilities.fill(2);
  expected.AbilityBlock.Abilities[2] = 6;    // 長距離
  expected.AbilityBlock.Abilities[18] = 4;   // 逃げ
  expected.AbilityBlock.Abilities[27] = 4;   // 天性: a total of 72
  expected.AbilityBlock.Abilities[26] = -1;  // プライド
  expected.AbilityBlock.Abilities[14] = 0;   // 貫禄
  expected.Money = Number::ofInteger(1000);
  expected.EntryWeek = -1;
  expected.FaceState = 3;
  EXPECT_EQ(g.MyZekra, expected);
  EXPECT_EQ(g.MyZekra.Money.type(), Number::Type::Integer);
  EXPECT_EQ(g.ViewWeek, 0);
}

// The luck draw x = r·1000 is taken in single precision and the first row
// whose bound holds applies: 0.1 makes exactly 100 (the second row), though
// its double value lies above.
TEST_F(FoalCreation, TheLuckRowsAndTheirBounds) {
  struct Case {
    float draw;
    Integer guts, speedPotential, staminaPotential, eachAbility, eachPotential;
  };
  const Case cases[] = {
      {0.0F, 80, 100, 100, 80, 80},
      {0.02F, 80, 100, 100, 80, 80},
      {std::nextafter(0.02F, 1.0F), 50, 80, 80, 50, 50},
      {0.1F, 50, 80, 80, 50, 50},
      {0.2F, 35, 65, 65, 35, 35},
      {0.3F, 20, 50, 50, 20, 20},
      {0.4F, 5, 35, 40, 0, -5},
      {0.5F, 5, 35, 40, 0, -5},
      {0.7F, 30, 30, 30, 0, -15},
      {0.7005F, 0, 0, 0, 0, 0},
      {0.99F, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "draw " << c.draw);
    // All answers 0, with style 3: a draw of 0 makes style 2.
    const ZekraRecord horse = foalWith({}, c.draw, 0.0F, true);
    EXPECT_EQ(horse.GutsPotential, 10 + 10 + c.guts);
    EXPECT_EQ(horse.Guts, 5 + 10 + c.guts + 20);
    EXPECT_EQ(horse.SpeedPotential, 12 + 10 + c.speedPotential);
    EXPECT_EQ(horse.StaminaPotential, 12 + 10 + c.staminaPotential);
    EXPECT_EQ(horse.Speed, 7 - 5 + c.eachAbility + 15);
    EXPECT_EQ(horse.Stamina, 7 + 5 + c.eachAbility + 15);
    EXPECT_EQ(horse.Hurdle, 10 + 20 + c.eachAbility + 20);
    EXPECT_EQ(horse.HeavyTrack, 7 + 20 + c.eachAbility + 20);
    EXPECT_EQ(horse.MoodPotential, 7 - 5 + c.eachPotential);
    EXPECT_EQ(horse.VitalityPotential, 7 + 5 + c.eachPotential);
    EXPECT_EQ(horse.Power, 7 + 20);  // luck never touches power
  }
}

// v = R(r·3 + ScoreStyle − 1) in single precision, its remainder by 4 with the
// sign of v, cut to −1 at the bottom. ScoreStyle comes from questions 5 and 10.
TEST_F(FoalCreation, RunningStyleEdges) {
  struct Case {
    Integer question5, question10;  // ScoreStyle = their style amounts
    float draw;
    Integer style;
  };
  const Case cases[] = {
      {3, 0, std::nextafter(1.0F, 0.0F), 0},  // ScoreStyle 6: v = 8
      {3, 0, 0.5F, 2},                        // 6.5 → 6
      {3, 0, 0.0F, 1},                        // 5
      {0, 1, 0.0F, -1},                       // ScoreStyle −1: v = −2
      {0, 1, 0.2F, -1},                       // −1.4 → −1 keeps its sign
      {0, 1, 0.5F, 0},                        // −0.5 → 0
      {0, 0, 0.5F, 0},                        // ScoreStyle 3: 3.5 → 4
      {0, 0, 0.99F, 1},                       // 4.97 → 5
      {0, 0, 0.2F, 3},                        // 2.6 → 3
      {0, 2, 1.0F / 6, 0},                    // ScoreStyle 1: r·3 is 0.5 in single precision
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.question5 << "/" << c.question10 << " draw " << c.draw);
    std::array<Integer, kQuestionCount + 1> answers{};
    answers[5] = c.question5;
    answers[10] = c.question10;
    const ZekraRecord horse = foalWith(answers, 0.99F, c.draw, c.style >= 0);
    EXPECT_EQ(horse.RunningStyle, c.style);
  }
}

TEST_F(FoalCreation, TheQuestionnaireFlow) {
  // Name draw ⌊0.999·21⌋ = 20; then steps 1, 3, 3 and 3 (the last cut at 10).
  Game& g = game({0.999F, 0.0F, 0.9F, 0.7F, 0.99F});
  g.MusicOn = 0;
  LoadFoalScreen(g);
  FoalScreen& screen = g.Form3;
  EXPECT_EQ(screen.TName, "ロジスティクスアート");
  EXPECT_EQ(screen.Command4, "音楽 OFF");
  EXPECT_TRUE(screen.Picture2Visible);
  EXPECT_EQ(screen.Label2, "子馬が産まれました！！ぜひ、名前を決めてあげてください。");
  StartFromBeginning(g);
  EXPECT_FALSE(screen.Picture2Visible);
  EditFoalName(g, "マロン");
  EXPECT_EQ(g.MyZekra.Name, "マロン");

  NextQuestion(g);
  EXPECT_EQ(screen.QuestionNo, 1);
  EXPECT_EQ(screen.Label2, "ある日、マロンが軽い怪我してしまいました。その原因は？");
  EXPECT_EQ(screen.Option1Captions[3], "部下のミス");
  EXPECT_FALSE(screen.TNameVisible);
  EXPECT_FALSE(screen.Label1Visible);
  EXPECT_EQ(screen.Option1Visible, (std::array<bool, 4>{true, true, true, true}));
  EXPECT_EQ(screen.Option1Selected, 0);
  EXPECT_TRUE(screen.Command1Visible);
  EXPECT_FALSE(screen.COkVisible);
  ChooseAnswer(screen, 2);
  EXPECT_EQ(screen.Answers[1], 2);

  NextQuestion(g);
  EXPECT_EQ(screen.QuestionNo, 4);
  EXPECT_EQ(screen.Label2, "ある雷雨の夜、マロンが怯えています。あなたのとった行動は？");
  EXPECT_EQ(screen.Option1Selected, 0);
  ChooseAnswer(screen, 3);
  NextQuestion(g);
  EXPECT_EQ(screen.QuestionNo, 7);
  EXPECT_EQ(screen.Label2, "今日は初めての調教を行いました。何を行いましたか？");
  NextQuestion(g);
  EXPECT_EQ(screen.QuestionNo, 10);
  EXPECT_EQ(screen.Label2, "最後に、あなたはこの馬に何を期待しますか？");
  EXPECT_EQ(screen.Option1Captions[0], "海のような優しさ");
  EXPECT_FALSE(screen.Command1Visible);
  EXPECT_TRUE(screen.COkVisible);
  ChooseAnswer(screen, 1);
  EXPECT_EQ(drawsLeft(), 0U);
  // Four questions seen; the skipped ones keep answer 0.
  EXPECT_EQ(screen.Answers, (std::array<Integer, 11>{0, 2, 0, 0, 3, 0, 0, 0, 0, 0, 1}));

  // Back to the naming page, and never beyond either end.
  ShowQuestion(screen, -20);
  EXPECT_EQ(screen.QuestionNo, 0);
  EXPECT_EQ(screen.Label2, kNamingText);
  EXPECT_TRUE(screen.TNameVisible);
  EXPECT_TRUE(screen.Label1Visible);
  EXPECT_EQ(screen.Option1Visible, (std::array<bool, 4>{}));
  ShowQuestion(screen, 2);
  EXPECT_EQ(screen.Label2, "マロンが、なかなか帰ってきません。あなたはどこを探しますか？");
}

TEST_F(FoalCreation, TheNameBoxHoldsTenCharacters) {
  Game& g = game({});
  LoadFoalScreen(g, "ホワイトウィルムブラッド");
  EXPECT_EQ(g.Form3.TName, "ホワイトウィルムブラ");
  EXPECT_EQ(g.MyZekra.Name, "ホワイトウィルムブラ");
  EditFoalName(g, "");
  EXPECT_EQ(g.MyZekra.Name, "");
  EditFoalName(g, "Abc12345678");
  EXPECT_EQ(g.MyZekra.Name, "Abc1234567");
}

TEST_F(FoalCreation, TheMusicButtonSwitchesBothWays) {
  Game& g = game({0.0F});
  host_.showMusicRelativeTo("/tmp/zekra-foal-test/Sound");
  LoadFoalScreen(g);
  EXPECT_EQ(g.Form3.Command4, "音楽 ON");
  ToggleMusic(g);
  EXPECT_EQ(g.MusicOn, 0);
  EXPECT_EQ(g.Form3.Command4, "音楽 OFF");
  ToggleMusic(g);
  EXPECT_EQ(g.MusicOn, -1);
  EXPECT_EQ(g.Form3.Command4, "音楽 ON");
  StartFromBeginning(g);
  // The title theme at the load, silence at once when switched off, the
  // title again when on, and the questionnaire's piece after "初めから".
  EXPECT_EQ(host_.calls(),
            (std::vector<std::string>{"ranch url spring02.mid", "ranch url",
                                      "ranch url spring02.mid", "ranch url lascia.mid"}));
}

}  // namespace
}  // namespace zekra
