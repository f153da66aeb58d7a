/*
 * Checks facility prices and level names, BuildFacility with its money rule and messages, record
 * keeping, the affordability test, the record buttons, and how build offers are made and
 * withdrawn. The offered helper gives the horse a sum of money and turns on a facility's build
 * button, the state BuildFacility acts on. Each case starts from a fresh ScriptedGame.
 */
#include "training/facilities.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "training/care_catalogue.h"
#include "training/care_fixture.h"
#include "training/training_log.h"

namespace zekra {
namespace {

using testing::ScriptedGame;

TEST(FacilityPrice, ByFacilityAndLevel) {
  // The stable costs (level + 1)² × 1000, so level 4 is 25 × 1000 = 25000.
  for (const auto& [level, price] : std::vector<std::pair<Integer, long long>>{
           {0, 1000}, {1, 4000}, {2, 9000}, {3, 16000}, {4, 25000}}) {
    EXPECT_EQ(FacilityPrice(0, level), price) << "stable " << level;
  }
  // The other facilities cost (level + 1) × 1000, so level 2 is 3000.
  for (Integer facility = 1; facility <= 6; ++facility) {
    EXPECT_EQ(FacilityPrice(facility, 0), 1000);
    EXPECT_EQ(FacilityPrice(facility, 2), 3000);
  }
  EXPECT_EQ(FacilityPrice(7, 1), 1000);
}

// Any level past a facility's list gives the empty text: pool level 4, stable level 6 or a
// negative level.
TEST(FacilityLevelName, NamesAndTheEmptyTextPastTheList) {
  EXPECT_EQ(FacilityLevelName(0, 5), "金造小屋");
  EXPECT_EQ(FacilityLevelName(1, 0), "設備無し");
  EXPECT_EQ(FacilityLevelName(5, 3), "大規模");
  EXPECT_EQ(FacilityLevelName(6, 1), "見習い");
  EXPECT_EQ(FacilityLevelName(7, 2), "調教記録");
  EXPECT_EQ(FacilityLevelName(1, 4), "");
  EXPECT_EQ(FacilityLevelName(0, 6), "");
  EXPECT_EQ(FacilityLevelName(7, -1), "");
}

// The money goes in as a whole number and the facility's build button is set, and the same game is
// returned.
ScriptedGame& offered(ScriptedGame& week, Integer facility, long long money) {
  week.horse().Money = Number::ofWhole(money);
  week.game.Form1.ComBuild[static_cast<std::size_t>(facility)] = true;
  return week;
}

// A build must leave more than 1000. 2000 − 1000 = 1000 is refused and 2001 − 1000 = 1001 is
// accepted. Both outcomes use up the button.
TEST(BuildFacility, TheRanchMustKeepMoreThanAThousand) {
  ScriptedGame refused;
  offered(refused, 1, 2000);
  BuildFacility(refused.game, 1);
  EXPECT_EQ(refused.horse().Facilities.Pool, 0);
  EXPECT_EQ(refused.horse().Money, Number::ofInteger(2000));
  EXPECT_EQ(refused.game.Form1.TMain, "お金が足りないので今回は見送りました。");
  EXPECT_FALSE(refused.game.Form1.ComBuild[1]) << "a declined offer is used up";
  EXPECT_FALSE(refused.game.Form1.Option1.offers(kPool));

  ScriptedGame built;
  offered(built, 1, 2001);
  built.horse().Prize = Number::ofLong(45000);
  BuildFacility(built.game, 1);
  EXPECT_EQ(built.horse().Facilities.Pool, 1);
  EXPECT_EQ(built.horse().Money, Number::ofInteger(1001));
  EXPECT_EQ(built.game.Form1.LMyMoney, "1001");
  EXPECT_EQ(built.game.Form1.LabelPool, "小規模");
  EXPECT_EQ(built.game.Form1.TMain, " 1000GPかけてプールを新築しました！！");
  EXPECT_FALSE(built.game.Form1.ComBuild[1]);
  EXPECT_TRUE(built.game.Form1.Option1.offers(kPool)) << "offered at once";
  // LMoney shows the prize and LMyMoney shows the money.
  EXPECT_EQ(built.game.Form1.LMoney, "45000");
}

// Each first build costs 1000, takes 5000 down to 4000, and shows the facility's first level name
// on its label.
TEST(BuildFacility, EveryBuildingsTextAndLabel) {
  struct Case {
    Integer facility;
    const char* text;
    const std::string MainScreen::*label;
    const char* name;
  };
  for (const Case& c : {
           Case{0, " 1000GPかけて厩舎を新築しました！！", &MainScreen::LabelStable, "丸太小屋"},
           Case{2, " 1000GPかけて特訓場を新築しました！！", &MainScreen::LabelSpeciallyTraining,
                "小規模"},
           Case{3, " 1000GPかけて障害施設を新築しました！！", &MainScreen::LabelObstacleEquipment,
                "小規模"},
           Case{4, " 1000GPかけて保養設備を新築しました！！", &MainScreen::LabelRecreationEquipment,
                "小規模"},
           Case{5, " 1000GPかけて温泉施設を新築しました！！", &MainScreen::LabelHotSpringEquipment,
                "小規模"},
           Case{6, " 1000GPかけて飼育係を雇いました！！", &MainScreen::LabelBreedingStaff,
                "見習い"},
       }) {
    ScriptedGame week;
    offered(week, c.facility, 5000);
    BuildFacility(week.game, c.facility);
    EXPECT_EQ(week.game.Form1.TMain, c.text);
    EXPECT_EQ(week.game.Form1.*c.label, c.name) << c.facility;
    EXPECT_EQ(week.horse().Money, Number::ofInteger(4000));
  }
}

// Level 4 costs 25000, so 26000 would leave only 1000. The button is offered again because the
// refusal used it up.
TEST(BuildFacility, TheFifthStableNeedsMoreThan26000) {
  ScriptedGame week;
  week.horse().Facilities.Stable = 4;
  offered(week, 0, 26000);
  BuildFacility(week.game, 0);
  EXPECT_EQ(week.horse().Facilities.Stable, 4);

  offered(week, 0, 26001);
  BuildFacility(week.game, 0);
  EXPECT_EQ(week.horse().Facilities.Stable, 5);
  EXPECT_EQ(week.horse().Money, Number::ofInteger(1001));
  EXPECT_EQ(week.game.Form1.TMain, " 25000GPかけて厩舎を新築しました！！");
  EXPECT_EQ(week.game.Form1.LabelStable, "金造小屋");
}

// Building the ground adds its menu but leaves every care choice as it was.
TEST(BuildFacility, ASpecialTrainingGroundOnlyAddsItsMenu) {
  ScriptedGame week;
  offered(week, 2, 3000);
  BuildFacility(week.game, 2);
  EXPECT_TRUE(week.game.Form1.Option1.offers(kSpecialTraining));
  EXPECT_EQ(week.game.CareSelection, CareSelection{});
}

// Record keeping builds only from money of at least 2000: 2000 − 1000 = 1000 is accepted here,
// unlike the other facilities. Its button stays offered at level 1 and goes away at level 2.
TEST(BuildFacility, RecordKeeping) {
  ScriptedGame week;
  week.horse().Money = Number::ofInteger(2000);
  BuildFacility(week.game, 7);
  EXPECT_EQ(week.horse().Facilities.Recorder, 1);
  EXPECT_EQ(week.horse().Money, Number::ofInteger(1000));
  EXPECT_EQ(week.game.Form1.TMain, " 1000GPかけて馬の記録を整理しました。");
  EXPECT_EQ(week.game.Form1.LabelRecorder, "出走記録");
  EXPECT_TRUE(week.game.Form1.Command5RaceLogEnabled);
  EXPECT_FALSE(week.game.Form1.CommandLogEnabled);
  EXPECT_TRUE(week.game.Form1.ComBuild[7]) << "stays offered until complete";

  week.horse().Money = Number::ofInteger(1999);
  BuildFacility(week.game, 7);
  EXPECT_EQ(week.game.Form1.TMain, "お金が足りないので今回は見送りました。");
  EXPECT_EQ(week.horse().Facilities.Recorder, 1);

  week.horse().Money = Number::ofInteger(3000);
  BuildFacility(week.game, 7);
  EXPECT_EQ(week.horse().Facilities.Recorder, 2);
  EXPECT_TRUE(week.game.Form1.CommandLogEnabled);
  EXPECT_FALSE(week.game.Form1.ComBuild[7]);

  // Any level above 2 is reported as already complete and set back to 2, and no money is taken.
  week.horse().Facilities.Recorder = 5;  // from a damaged file
  BuildFacility(week.game, 7);
  EXPECT_EQ(week.game.Form1.TMain, "すでに調教記録は整理済みです。");
  EXPECT_EQ(week.horse().Facilities.Recorder, 2);
  EXPECT_EQ(week.horse().Money, Number::ofInteger(2000));
}

// FacilityAffordable agrees with whether BuildFacility then spends money. Breeding staff level 2
// costs 3000 and needs more than 4000, the level-4 stable needs more than 26000, and record
// keeping at level 2 is never affordable.
TEST(FacilityAffordable, SaysWhatTheClickWillDo) {
  struct Case {
    Integer facility;
    Integer level;
    long long money;
    bool affordable;
  };
  for (const Case& c : {Case{1, 0, 2000, false}, Case{1, 0, 2001, true}, Case{6, 2, 4000, false},
                        Case{6, 2, 4001, true}, Case{0, 4, 26000, false}, Case{0, 4, 26001, true},
                        Case{7, 0, 1999, false}, Case{7, 1, 2000, true}, Case{7, 2, 9000, false}}) {
    ScriptedGame week;
    Facilities& levels = week.horse().Facilities;
    (c.facility == 0   ? levels.Stable
     : c.facility == 1 ? levels.Pool
     : c.facility == 6 ? levels.BreedingStaff
                       : levels.Recorder) = c.level;
    offered(week, c.facility, c.money);
    EXPECT_EQ(FacilityAffordable(week.horse(), c.facility), c.affordable)
        << c.facility << " at level " << c.level << " with " << c.money;
    const Number before = week.horse().Money;
    BuildFacility(week.game, c.facility);
    EXPECT_EQ(week.horse().Money != before, c.affordable) << c.facility << " with " << c.money;
  }
}

// Level 0 enables no log, level 1 enables the race log, and level 2 enables both and withdraws the
// offer.
TEST(RefreshRecordButtons, ByTheRecordKeepingLevel) {
  struct Case {
    Integer level;
    bool raceLog, trainingLog, offer;
  };
  for (const Case& c :
       {Case{0, false, false, true}, Case{1, true, false, true}, Case{2, true, true, false}}) {
    ScriptedGame week;
    week.horse().Facilities.Recorder = c.level;
    RefreshRecordButtons(week.game);
    EXPECT_EQ(week.game.Form1.Command5RaceLogEnabled, c.raceLog) << c.level;
    EXPECT_EQ(week.game.Form1.CommandLogEnabled, c.trainingLog) << c.level;
    EXPECT_EQ(week.game.Form1.ComBuild[7], c.offer) << c.level;
  }
  // Level 2 first sets a known state, so the level-3 call can be shown to leave it unchanged.
  ScriptedGame odd;
  odd.horse().Facilities.Recorder = 2;
  RefreshRecordButtons(odd.game);
  odd.horse().Facilities.Recorder = 3;
  const MainScreen before = odd.game.Form1;
  RefreshRecordButtons(odd.game);
  EXPECT_EQ(odd.game.Form1, before) << "any other level changes nothing";
}

// Only level 2 makes OpenTrainingRecord reach the host, loading Dialog and then showing it
// modeless; lower levels make no host calls.
TEST(RecordButtons, TheTrainingRecordOpensBesideTheRanchOnlyWhenComplete) {
  for (const Integer recorder : std::vector<Integer>{0, 1, 2}) {
    ScriptedGame week;
    week.horse().Facilities.Recorder = recorder;
    RefreshRecordButtons(week.game);
    OpenTrainingRecord(week.game);
    const std::vector<std::string> opened = {"load Dialog", "show Dialog modeless"};
    EXPECT_EQ(week.host.calls(), recorder == 2 ? opened : std::vector<std::string>{})
        << "recorder " << recorder;
  }
}

// Offers depend on both the class of the win and the levels. No class-3 win offers anything, and a
// level-4 stable is refused at class 9 but offered at class 10. A level-5 stable is not offered
// even at class 11.
TEST(OfferFacilities, ByTheClassOfTheWinAndTheLevels) {
  struct Case {
    Integer raceClass, stable, others;
    bool stableOffered, othersOffered;
  };
  for (const Case& c : {
           Case{3, 0, 0, false, false},
           Case{4, 1, 2, true, true},
           Case{6, 2, 3, false, false},
           Case{7, 2, 0, true, true},
           Case{7, 3, 0, true, true},
           Case{9, 4, 0, false, true},
           Case{10, 4, 0, true, true},
           Case{11, 5, 0, false, true},
       }) {
    ScriptedGame week;
    Facilities& f = week.horse().Facilities;
    f.Stable = c.stable;
    f.Pool = f.SpecialTraining = f.ObstacleEquipment = c.others;
    f.RecreationEquipment = f.HotSpringEquipment = f.BreedingStaff = c.others;
    OfferFacilities(week.game, c.raceClass);
    const auto& buttons = week.game.Form1.ComBuild;
    EXPECT_EQ(buttons[0], c.stableOffered) << "class " << c.raceClass << " stable " << c.stable;
    for (std::size_t k = 1; k <= 6; ++k) {
      EXPECT_EQ(buttons[k], c.othersOffered) << "class " << c.raceClass << " facility " << k;
    }
  }
}

// After withdrawal only the record-keeping button remains, and only while its level is below 2.
TEST(WithdrawFacilityOffers, LeavesOnlyRecordKeepingUntilItIsComplete) {
  ScriptedGame week;
  OfferFacilities(week.game, 11);
  WithdrawFacilityOffers(week.game);
  EXPECT_EQ(week.game.Form1.ComBuild,
            (std::array<bool, 8>{false, false, false, false, false, false, false, true}));
  week.horse().Facilities.Recorder = 2;
  WithdrawFacilityOffers(week.game);
  EXPECT_FALSE(week.game.Form1.ComBuild[7]);
}

TEST(ShowFacilityLabels, AllEight) {
  ScriptedGame week;
  // After the empty name come the eight levels: stable, pool, special training, obstacle,
  // recreation, hot spring, breeding staff and record keeping. Hot spring at 9 lies past its list,
  // so its label is empty.
  week.horse().Facilities = Facilities{"", 3, 2, 1, 0, 3, 9, 2, 1};
  ShowFacilityLabels(week.game);
  const MainScreen& s = week.game.Form1;
  EXPECT_EQ(s.LabelStable, "白石造り");
  EXPECT_EQ(s.LabelPool, "中規模");
  EXPECT_EQ(s.LabelSpeciallyTraining, "小規模");
  EXPECT_EQ(s.LabelObstacleEquipment, "設備無し");
  EXPECT_EQ(s.LabelRecreationEquipment, "大規模");
  EXPECT_EQ(s.LabelHotSpringEquipment, "");
  EXPECT_EQ(s.LabelBreedingStaff, "一人前");
  EXPECT_EQ(s.LabelRecorder, "出走記録");
}

}  // namespace
}  // namespace zekra
