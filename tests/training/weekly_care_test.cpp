#include "training/weekly_care.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/record_difference.h"
#include "training/care_catalogue.h"
#include "training/care_fixture.h"
#include "training/care_menus.h"
#include "training/training_log.h"

namespace zekra {
namespace {

using testing::careHorse;
using testing::plus;
using testing::recordDifference;
using testing::ScriptedGame;

// The draws of the worked turf example (馬なり, S = 0.375, grade −8) and of
// its apply step, as in the training model's examples.
const std::vector<float> kTurfWeek = {0.625F, 0.25F,  0.75F,  0.875F, 0.25F,
                                      0.5F,   0.375F, 0.625F, 0.875F};

void turfExample(ZekraRecord& h) {
  h.FaceState = 0;
  h.Mood = 93, h.Vitality = 75, h.Fatigue = 19;
  h.Speed = 74, h.SpeedBase = 94, h.Power = 62;
  h.Guts = 32, h.GutsBase = 41, h.Weight = 477;
}

TEST(WeeklyCare, TrainsFeedsAndReportsInOrder) {
  ScriptedGame week(plus(kTurfWeek, {0.1875F}));  // e = R(5.625) = 6
  ZekraRecord& h = week.horse();
  h = careHorse();
  h.VitalityPotential = 25;  // vitality ceiling 80
  SelectTraining(week.game, kTurf);
  ZekraRecord expected = h;
  turfExample(expected);
  expected.GrowthRate = 12.25;  // type 3 in week 200 − 150: (50/100 + 3)²
  // Carrots 普通, code 6: weight +3, fatigue −3, mood +1, vitality +1 + 14;
  // fed after the limits, so vitality may stand above its ceiling.
  expected.Weight = 480, expected.Fatigue = 16, expected.Mood = 94, expected.Vitality = 90;
  expected.Affection = Number::ofDouble(9.3);  // Self

  const CareOutcome outcome = RunWeeklyCare(week.game);
  EXPECT_EQ(outcome.report,
            "調教: 芝馬なり\r\n わりとよい馬なり調教ですよ。\r\n"
            "飼葉: にんじん普通\r\n とても元気になりました!!\r\n");
  EXPECT_EQ(outcome.trainingGrade, -8);
  EXPECT_EQ(outcome.feedGrade, 6);
  EXPECT_EQ(recordDifference(h, expected), "");
  EXPECT_EQ(week.rng.drawsLeft(), 0U);
}

TEST(WeeklyCare, RestWithoutFeedReportsOnlyTheRest) {
  // The worked rest example: grade 15, which the report does not use.
  ScriptedGame week({0.625F, 0.5F, 0.75F, 0.875F, 0.25F, 0.5F, 0.375F, 0.625F, 0.875F});
  ZekraRecord& h = week.horse();
  h = careHorse();
  SelectTraining(week.game, kRest);
  SelectFeed(week.game, kNoFeed);
  ZekraRecord expected = h;
  expected.FaceState = 0;
  expected.Mood = 130, expected.Vitality = 109, expected.Fatigue = 0;
  expected.Stamina = 78, expected.StaminaBase = 101, expected.Speed = 68;
  expected.SpeedBase = 91, expected.Power = 64;
  expected.HeavyTrackBase = 51, expected.HurdleBase = 41;
  expected.Guts = 40, expected.GutsBase = 43, expected.Weight = 483;
  expected.GrowthRate = 12.25;
  expected.Affection = Number::ofDouble(9.3);

  const CareOutcome outcome = RunWeeklyCare(week.game);
  EXPECT_EQ(outcome.report, "調教を休ませて、馬に落ち着きが出てきましたね。\r\n");
  EXPECT_EQ(outcome.trainingGrade, 15);
  EXPECT_FALSE(outcome.feedGrade.has_value());
  EXPECT_EQ(recordDifference(h, expected), "");
  EXPECT_EQ(week.rng.drawsLeft(), 0U);
}

TEST(WeeklyCare, TorimisDrawComesAfterTheFeeding) {
  // Bananas 少なめ: e = R(30 × 0.5) = 15 gives code 0; the second gain draw;
  // then Torimi's ⌊6 × 0.5⌋ − 1 = 2.
  ScriptedGame week(plus(kTurfWeek, {0.5F, 0.0F, 0.5F}));
  week.horse() = careHorse();
  week.game.CareSelection = CareSelection{kTurf, 0, 4, 0, kTorimi};
  EXPECT_EQ(WeeklyCare(week.game),
            "調教: 芝馬なり\r\n わりとよい馬なり調教ですよ。\r\n"
            "飼葉: バナナ少なめ\r\n 美味しそうに食べています。\r\n");
  EXPECT_EQ(week.horse().RunningStyle, 2);
  EXPECT_EQ(week.horse().Weight, 477 + 4);
  EXPECT_EQ(week.horse().Affection, Number::ofDouble(9.0));
  EXPECT_EQ(week.rng.drawsLeft(), 0U);
}

TEST(WeeklyCare, AnOverflowStopsTheWeekKeepingWhatWasWritten) {
  // Wood chips at 強め add at least 4 to ΔStamina: twice that does not fit.
  ScriptedGame week({0.625F, 0.5F, 0.75F, 0.5F, 0.5F, 0.5F, 0.5F, 0.5F, 0.5F, 0.5F});
  ZekraRecord& h = week.horse();
  h = careHorse();
  h.Stamina = 32760;
  SelectIntensity(week.game, 1);
  ZekraRecord expected = h;
  expected.GrowthRate = 12.25;
  expected.FaceState = 0;
  expected.Power = 63;  // 60 + ΔPower 1 + ⌊3 × 0.75⌋, written before the stamina

  EXPECT_THROW(WeeklyCare(week.game), OverflowError);
  EXPECT_EQ(recordDifference(h, expected), "");
  EXPECT_EQ(week.rng.drawsUsed(), 3U);
}

TEST(TrainingLog, NewestEntryFirstUnderTheEndingWeek) {
  ZekraRecord h;
  h.GameTime = -1;
  AddTrainingLogEntry(h, "A");
  h.GameTime = 0;
  AddTrainingLogEntry(h, "B\r\nb");
  h.GameTime = 5;
  AddTrainingLogEntry(h, "C");
  EXPECT_EQ(h.TrainingLog,
            " 5 週目\r\nC\r\n"
            " 0 週目\r\nB\r\nb\r\n"
            "-1 週目\r\nA\r\n");
}

TEST(TrainingLog, TheRecordWindowShowsTheLogAsOfItsLoadOrItsRefresh) {
  ScriptedGame week;
  ZekraRecord& h = week.horse();
  week.game.Form1.CommandLogEnabled = true;
  h.GameTime = 1;
  AddTrainingLogEntry(h, "A");
  week.game.Dialog.TextLog = "an earlier horse's log";
  OpenTrainingRecord(week.game);
  EXPECT_EQ(week.game.Dialog.TextLog, " 1 週目\r\nA\r\n");

  // A week played while the window is open shows only after "更新"; the
  // button on the ranch brings the open window forward as it is.
  h.GameTime = 2;
  AddTrainingLogEntry(h, "B");
  week.host.clearCalls();
  OpenTrainingRecord(week.game);
  EXPECT_EQ(week.host.calls(), std::vector<std::string>{"show Dialog modeless"});
  EXPECT_EQ(week.game.Dialog.TextLog, " 1 週目\r\nA\r\n");
  RefreshTrainingRecord(week.game);
  EXPECT_EQ(week.game.Dialog.TextLog, h.TrainingLog);

  // Closed, it is gone; the next opening reads the log anew.
  h.GameTime = 3;
  AddTrainingLogEntry(h, "C");
  week.host.clearCalls();
  CloseTrainingRecord(week.game);
  EXPECT_EQ(week.host.calls(), std::vector<std::string>{"unload Dialog"});
  OpenTrainingRecord(week.game);
  EXPECT_EQ(week.game.Dialog.TextLog, h.TrainingLog);
}

}  // namespace
}  // namespace zekra
