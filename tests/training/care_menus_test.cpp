/*
 * Checks the weekly care menus: costs, descriptions, the starting selection, the Select* handlers,
 * trainer availability and effects, race-win rewards and RefreshCareOptions. Every test builds a
 * fresh ScriptedGame whose generator yields only the draws it is given. The test calls a handler
 * on the game and then reads back CareSelection, the horse record and the Form1 main screen.
 */
#include "training/care_menus.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "training/care_catalogue.h"
#include "training/care_costs.h"
#include "training/care_fixture.h"
#include "training/trainers.h"

namespace zekra {
namespace {

using testing::careHorse;
using testing::ScriptedGame;

TEST(CareCost, SumsTheMenuTheFeedAndTheTrainer) {
  // 12 is wood chips 8, carrot 4 and the self trainer 0, as the descriptions below state.
  EXPECT_EQ(CareCost(kWoodChips, kCarrot, kSelf), 12);
  // Trainer index 4 and kTorimi give the same total with the same menu and feed.
  EXPECT_EQ(CareCost(kSpecialTraining, kChampagne, 4), 580);
  EXPECT_EQ(CareCost(kSpecialTraining, kChampagne, kTorimi), 580);
  EXPECT_EQ(CareCost(kRest, kNoFeed, kSelf), 0);
  // Dirt 16, feed index 2 at 6 and trainer 1 at 20.
  EXPECT_EQ(CareCost(kDirt, 2, 1), 16 + 6 + 20);
  // Pool 50, cake 240 and trainer 3 at 20.
  EXPECT_EQ(CareCost(kPool, kCake, 3), 50 + 240 + 20);
  // -1, or an index outside its menu, adds nothing.
  EXPECT_EQ(CareCost(-1, -1, -1), 0);
  // Each of these indexes lies past its menu, so none adds a cost.
  EXPECT_EQ(CareCost(9, 12, 6), 0);
  // Only feed index 9 counts, at 6.
  EXPECT_EQ(CareCost(-1, 9, -1), 6);
}

TEST(CareDescriptions, TextsWithTheirCosts) {
  EXPECT_EQ(TrainingDescription(kWoodChips), "主に、持久力と馬体調整。\r\nCost 8");
  EXPECT_EQ(TrainingDescription(kRest), "牧場でお休みします。\r\nCost 0");
  EXPECT_EQ(TrainingDescription(kPool), "平均的に全てを鍛えます。\r\nCost 50");
  EXPECT_EQ(FeedDescription(kCarrot), "主に元気にします。Cost4");
  EXPECT_EQ(FeedDescription(kNoFeed), "特別な飼葉を与えません。Cost0");
  EXPECT_EQ(FeedDescription(kChampagne), "大祝勝会開きます!!Cost480");
  // A feed index past the list describes as "0".
  EXPECT_EQ(FeedDescription(12), "0");
  EXPECT_EQ(TrainerDescription(1), "疲労減少率UP。\r\nCost 20");
  EXPECT_EQ(TrainerDescription(kSelf), "信頼構築、費用無し。\r\nCost 0");
  EXPECT_EQ(TrainerDescription(kTorimi), "脚質変化率UP。\r\nCost 50");
}

TEST(CareSelection, StartsAsTheMainScreenIsDesigned) {
  ScriptedGame week;
  const CareSelection& care = week.game.CareSelection;
  // The cost label carries a leading space, and " 12" is the same total as the wood chips, carrot
  // and self case above.
  EXPECT_EQ(care, (CareSelection{0, 0, 0, 1, 0}));
  const MainScreen& screen = week.game.Form1;
  EXPECT_EQ(screen.LCost, " 12");
  EXPECT_EQ(screen.LTSetumei, TrainingDescription(0));
  EXPECT_EQ(screen.LKaibaSetumei, FeedDescription(0));
  EXPECT_EQ(screen.LTrainerSetumei, TrainerDescription(0));
  // Pool, special training and hot spring stay hidden, as do cake and champagne, until facilities
  // or race wins offer them.
  for (const Integer hidden : {kSpecialTraining, kHotSpring, kPool}) {
    EXPECT_FALSE(screen.Option1.offers(hidden)) << hidden;
  }
  EXPECT_FALSE(screen.Option2.offers(kCake));
  EXPECT_FALSE(screen.Option2.offers(kChampagne));
  EXPECT_TRUE(screen.Option2.offers(kNoFeed));
}

// Each case's before intensity is forced onto a level the new menu offers. Slope lifts 0 to 1, and
// special training lifts everything to 2. Hot spring and rest drop to 0. Pool offers more levels
// as the pool grows, yet resets to 0 even when the old level stays offered (pool 3, before 1,
// after 0).
TEST(SelectTraining, RestrictsAndCorrectsTheIntensity) {
  struct Case {
    Integer menu, pool, before, after;
    std::array<bool, 3> offered;
  };
  const std::vector<Case> cases = {
      {kSlope, 0, 0, 1, {false, true, true}},
      {kSlope, 0, 2, 2, {false, true, true}},
      {kSpecialTraining, 0, 0, 2, {false, false, true}},
      {kSpecialTraining, 0, 1, 2, {false, false, true}},
      {kHotSpring, 0, 2, 0, {true, false, false}},
      {kRest, 0, 1, 0, {true, false, false}},
      {kPool, 1, 2, 0, {true, false, false}},
      {kPool, 2, 2, 0, {true, true, false}},
      {kPool, 3, 1, 0, {true, true, true}},
      {kWoodChips, 0, 2, 2, {true, true, true}},
      {kDirt, 0, 1, 1, {true, true, true}},
      {kTurf, 0, 0, 0, {true, true, true}},
      {kObstacle, 0, 2, 2, {true, true, true}},
  };
  for (const Case& c : cases) {
    ScriptedGame week;
    week.horse().Facilities.Pool = c.pool;
    SelectTraining(week.game, kSpecialTraining);  // offers only 一杯 until the next menu
    // The intensity is stored even though special training hides levels 0 and 1; the turf case
    // (before 0, after 0) depends on this.
    SelectIntensity(week.game, c.before);
    SelectTraining(week.game, c.menu);
    EXPECT_EQ(week.game.CareSelection.TrainingChoice, c.menu);
    EXPECT_EQ(week.game.CareSelection.IntensityChoice, c.after) << "menu " << c.menu;
    EXPECT_EQ(week.game.Form1.OpTyoukyouRyou.visible, c.offered) << "menu " << c.menu;
    EXPECT_EQ(week.game.Form1.LTSetumei, TrainingDescription(c.menu));
  }
}

// Wood chips keep the slope's intensity 1, and the cost goes back to the starting 12, so intensity
// does not enter the cost.
TEST(SelectTraining, SwitchingBackKeepsTheIntensityAndUpdatesTheCost) {
  ScriptedGame week;
  SelectTraining(week.game, kSlope);
  EXPECT_EQ(week.game.CareSelection.IntensityChoice, 1);
  EXPECT_EQ(week.game.Form1.LCost, " 20");
  SelectTraining(week.game, kWoodChips);
  EXPECT_EQ(week.game.CareSelection.IntensityChoice, 1);
  EXPECT_EQ(week.game.Form1.LCost, " 12");
}

// Rest with no feed costs nothing, and changing the amount or intensity leaves it at 0.
TEST(SelectFeedAndAmount, StoreTheChoiceAndShowWhatItCosts) {
  ScriptedGame week;
  SelectFeed(week.game, kNoFeed);
  SelectTraining(week.game, kRest);
  EXPECT_EQ(week.game.CareSelection.FeedChoice, kNoFeed);
  EXPECT_EQ(week.game.Form1.LKaibaSetumei, "特別な飼葉を与えません。Cost0");
  EXPECT_EQ(week.game.Form1.LCost, " 0");
  SelectFeedAmount(week.game, 2);
  SelectIntensity(week.game, 0);
  EXPECT_EQ(week.game.CareSelection.FeedAmountChoice, 2);
  EXPECT_EQ(week.game.Form1.LCost, " 0");
}

// Trainers 1 to 3 add 3 to base k-1, while trainer 4 moves base 7 to 8 at index 3. Trainers 0 and
// 5 copy the bases, overwriting the 99s. Index 4 always keeps its base.
TEST(SelectTrainer, SetsTheRatesFromTheBases) {
  struct Case {
    Integer trainer;
    std::array<Integer, 5> rates;
  };
  // Bases 4, 5, 6, 7, 8.
  for (const Case& c :
       {Case{0, {4, 5, 6, 7, 8}}, Case{1, {7, 5, 6, 7, 8}}, Case{2, {4, 8, 6, 7, 8}},
        Case{3, {4, 5, 9, 7, 8}}, Case{4, {4, 5, 6, 8, 8}}, Case{5, {4, 5, 6, 7, 8}}}) {
    ScriptedGame week;
    week.horse().TrainerEffectBase = {4, 5, 6, 7, 8};
    week.horse().TrainerEffect = {99, 99, 99, 99, 99};
    SelectTrainer(week.game, c.trainer);
    EXPECT_EQ(week.horse().TrainerEffect, c.rates) << "trainer " << c.trainer;
    EXPECT_EQ(week.game.CareSelection.TrainerChoice, c.trainer);
    EXPECT_EQ(week.game.Form1.LTrainerSetumei, TrainerDescription(c.trainer));
  }
}

TEST(SelectTrainer, HanabesHalfPointRoundsToEven) {
  for (const auto& [base, rate] :
       std::vector<std::pair<Integer, Integer>>{{0, 2}, {1, 2}, {2, 4}, {3, 4}, {-1, 0}, {-2, 0}}) {
    ZekraRecord horse;
    horse.TrainerEffectBase[3] = base;
    SetTrainerEffect(horse, 4);
    EXPECT_EQ(horse.TrainerEffect[3], rate) << "base " << base;
  }
}

// The rates are computed when the trainer is selected: base 1 gives 4, and later base changes show
// only after reselecting (5 + 3 = 8).
TEST(SelectTrainer, RatesStayUntilTheNextSelection) {
  ScriptedGame week;
  week.horse().TrainerEffectBase = {1, 1, 1, 1, 0};
  SelectTrainer(week.game, 1);
  week.horse().TrainerEffectBase[0] = 5;  // training raised the base
  EXPECT_EQ(week.horse().TrainerEffect[0], 4);
  SelectTrainer(week.game, 1);
  EXPECT_EQ(week.horse().TrainerEffect[0], 8);
}

// The first pass leaves each value one step short of its boundary, and only trainer 0 is shown.
// The second pass puts every value on its boundary (affection 50, prize 2000, 100 weeks left,
// class 6, 5 unplaced), and all six are shown.
TEST(RefreshTrainers, EachConditionIsAnAtLeastTest) {
  ScriptedGame week;
  ZekraRecord& h = week.horse();
  h.Affection = Number::ofDouble(49.9);
  h.Prize = Number::ofInteger(1999);
  h.WeeksLeft = 101;
  h.Class = 5;
  h.Unplaced = 4;
  RefreshTrainers(week.game);
  EXPECT_EQ(week.game.Form1.OpTrainer.visible,
            (std::array<bool, 6>{true, false, false, false, false, false}));

  h.Affection = Number::ofInteger(50);
  h.Prize = Number::ofInteger(2000);
  h.WeeksLeft = 100;
  h.Class = 6;
  h.Unplaced = 5;
  RefreshTrainers(week.game);
  EXPECT_EQ(week.game.Form1.OpTrainer.visible,
            (std::array<bool, 6>{true, true, true, true, true, true}));
}

// Hiding trainer 4 keeps it chosen and still charged: 62 is the starting 12 plus 50 for trainer 4.
TEST(RefreshTrainers, HidingATrainerKeepsItChosen) {
  ScriptedGame week;
  week.horse().Class = 6;
  RefreshTrainers(week.game);
  SelectTrainer(week.game, 4);
  week.horse().Class = 0;
  RefreshTrainers(week.game);
  EXPECT_FALSE(week.game.Form1.OpTrainer.offers(4));
  EXPECT_EQ(week.game.CareSelection.TrainerChoice, 4);
  EXPECT_EQ(week.game.Form1.LCost, " 62");
}

TEST(TrainerWeekEffect, SelfBuildsTrustAndTorimiRedrawsTheStyle) {
  ScriptedGame self;
  TrainerWeekEffect(self.game);
  EXPECT_EQ(self.horse().Affection, Number::ofDouble(0.3));
  TrainerWeekEffect(self.game);
  EXPECT_DOUBLE_EQ(self.horse().Affection.value(), 0.6);

  // Torimi takes exactly one draw, and the styles match floor(draw·6) − 1. For example 0.1667·6 =
  // 1.0002 gives 0, and the largest float below 1 gives 4, so styles run from -1 to 4.
  for (const auto& [draw, style] : std::vector<std::pair<float, Integer>>{
           {0.0F, -1}, {0.1666F, -1}, {0.1667F, 0}, {0.5F, 2}, {0.99999994F, 4}}) {
    ScriptedGame week({draw});
    week.game.CareSelection.TrainerChoice = kTorimi;
    TrainerWeekEffect(week.game);
    EXPECT_EQ(week.horse().RunningStyle, style) << draw;
    EXPECT_EQ(week.rng.drawsLeft(), 0U);
  }

  ScriptedGame other;
  other.game.CareSelection.TrainerChoice = 2;
  const ZekraRecord before = other.horse();
  // Other trainers change nothing in the record.
  TrainerWeekEffect(other.game);
  EXPECT_EQ(other.horse(), before);
}

// Cake is offered for wins of class 5 to 9 and champagne for class 10 and above. Hot spring is
// offered after any win, even class 0.
TEST(RaceWinRewards, OfferedByTheClassOfTheWin) {
  struct Case {
    Integer raceClass;
    bool cake, champagne;
  };
  for (const Case& c : {Case{0, false, false}, Case{4, false, false}, Case{5, true, false},
                        Case{9, true, false}, Case{10, false, true}, Case{11, false, true}}) {
    ScriptedGame week;
    OfferRaceWinRewards(week.game, c.raceClass);
    EXPECT_TRUE(week.game.Form1.Option1.offers(kHotSpring));
    EXPECT_EQ(week.game.Form1.Option2.offers(kCake), c.cake) << c.raceClass;
    EXPECT_EQ(week.game.Form1.Option2.offers(kChampagne), c.champagne) << c.raceClass;
  }
}

// Offers add up across wins: a class-6 win after a class-11 win keeps champagne.
TEST(RefreshCareOptions, FacilitiesAndTheCareersEdges) {
  ScriptedGame week;
  ZekraRecord& h = week.horse();
  h = careHorse();
  OfferRaceWinRewards(week.game, 11);
  OfferRaceWinRewards(week.game, 6);
  RefreshCareOptions(week.game);
  const MainScreen& screen = week.game.Form1;
  EXPECT_TRUE(screen.Option1.offers(kPool));
  EXPECT_TRUE(screen.Option1.offers(kSpecialTraining));
  EXPECT_TRUE(screen.Option1.offers(kHotSpring));
  EXPECT_TRUE(screen.Option2.offers(kCake));
  EXPECT_TRUE(screen.Option2.offers(kChampagne));

  // At 0 or 200 weeks left, the race-win offers are withdrawn and facility menus follow the levels
  // set to 0. The hidden hot spring choice remains selected and charged.
  for (const Integer weeksLeft : {Integer{0}, Integer{200}}) {
    h.WeeksLeft = weeksLeft;
    h.Facilities.Pool = 0;
    h.Facilities.SpecialTraining = 0;
    OfferRaceWinRewards(week.game, 11);
    SelectTraining(week.game, kHotSpring);
    RefreshCareOptions(week.game);
    EXPECT_FALSE(screen.Option1.offers(kHotSpring));
    EXPECT_FALSE(screen.Option2.offers(kChampagne));
    EXPECT_FALSE(screen.Option1.offers(kPool));
    EXPECT_FALSE(screen.Option1.offers(kSpecialTraining));
    EXPECT_EQ(week.game.CareSelection.TrainingChoice, kHotSpring) << "hiding keeps the choice";
    EXPECT_EQ(screen.LCost, " 54");
  }
}

}  // namespace
}  // namespace zekra
