/*
 * Tests MainShow, the refresh of the main screen from the current horse and ranch: the labels, the
 * top-two rate, the prize and funds texts, the running-style boxes, which menus, feeds, facility
 * buttons, trainers and record buttons are offered, the race table of the current week, and the
 * ranch music calls. Each test builds a ShowGame, whose horse is shownHorse, often puts the screen
 * in the opposite of the expected state, calls MainShow and reads back Form1, FormRaceMap or the
 * host's call log. One case shows that an overflowing sum stops the refresh partway, keeping what
 * was written before it.
 */
#include "ranch/main_show.h"

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calendar/race_calendar.h"
#include "ranch/turn_fixture.h"
#include "sound/music.h"
#include "state/number.h"
#include "training/care_fixture.h"

namespace zekra {

// Declared in the namespace of Colour so gtest finds it by argument-dependent lookup and prints a
// mismatched colour as its three components instead of raw bytes.
void PrintTo(const Colour& colour, std::ostream* out) {
  *out << "(" << colour.Red << ", " << colour.Green << ", " << colour.Blue << ")";
}

namespace {

using testing::careHorse;
using testing::TurnGame;

using Boxes = std::array<std::optional<Colour>, kRunningStyleBoxes>;

// Styles 0..3 colour their own box red; −1 and 4 colour the first or last box light green.
constexpr Colour kLightGreen{192, 255, 192};
constexpr Colour kRed{255, 0, 0};

// The option indices the refresh shows or hides.
constexpr Integer kSpecialTrainingMenu = 5;
constexpr Integer kHotSpringMenu = 6;
constexpr Integer kPoolMenu = 8;
constexpr Integer kCakeFeed = 10;
constexpr Integer kChampagneFeed = 11;
// std::size_t because it indexes the ComBuild array directly rather than going through show or
// offers.
constexpr std::size_t kRecordKeeping = 7;

// A horse in mid-career whose four grades, class and record all read
// differently, so a label that shows the wrong field shows the wrong text.
ZekraRecord shownHorse() {
  // Built on careHorse, whose funds, week, mood, vitality and facilities the expected labels also
  // rely on.
  ZekraRecord horse = careHorse();
  horse.Class = 3;
  horse.Firsts = 2;
  horse.Seconds = 1;
  horse.Thirds = 0;
  horse.Unplaced = 4;
  horse.Prize = Number::ofInteger(2600);
  horse.Stamina = 150;
  horse.Speed = 95;
  horse.HeavyTrack = 40;
  horse.Hurdle = 30;
  horse.Weight = 482;
  return horse;
}

struct ShowGame : TurnGame {
  ShowGame() { game.MyZekra = shownHorse(); }
};

// Firsts 2, Seconds 1, Thirds 0, Unplaced 4 give the record " 2- 1- 0- 4", each count after a
// space; class 3 gives the same text for rank and level. The prize shows without a leading blank
// while the funds keep one.
TEST(MainShow, WritesEveryLabelOfTheHorseAndTheRanch) {
  ShowGame t;
  MainScreen& screen = t.game.Form1;
  MainShow(t.game);

  EXPECT_EQ(screen.lName, "マロン");
  EXPECT_EQ(screen.LRank, "1000以下");
  EXPECT_EQ(screen.LLevel, "1000以下");
  EXPECT_EQ(screen.LSeiseki, " 2- 1- 0- 4");
  EXPECT_EQ(screen.LRentai, "42");  // 3 of 7 in the first two: 42.857…
  EXPECT_EQ(screen.LMoney, "2600");
  EXPECT_EQ(screen.LTaijyuu, "482");
  EXPECT_EQ(screen.LNokori, "150");
  EXPECT_EQ(screen.LST, "B");
  EXPECT_EQ(screen.LSP, "E");
  EXPECT_EQ(screen.LJyuuba, "G");
  EXPECT_EQ(screen.LSyougai, "H");
  EXPECT_EQ(screen.LKigen, "活発的");  // 90 / 10 · 70 / 10 = 63
  EXPECT_EQ(screen.LMyMoney, " 5000");
  EXPECT_EQ(screen.LCost, " 12");  // ウッドチップ 8 + にんじん 4 + Self 0
  EXPECT_EQ(screen.SexMark, "牡");

  EXPECT_EQ(screen.LabelStable, "金造小屋");
  EXPECT_EQ(screen.LabelPool, "大規模");
  EXPECT_EQ(screen.LabelSpeciallyTraining, "大規模");
  EXPECT_EQ(screen.LabelObstacleEquipment, "中規模");
  EXPECT_EQ(screen.LabelRecreationEquipment, "中規模");
  EXPECT_EQ(screen.LabelHotSpringEquipment, "小規模");
  EXPECT_EQ(screen.LabelBreedingStaff, "見習い");
  EXPECT_EQ(screen.LabelRecorder, "記録無し");
}

// Classes up to 4 give one text for both labels; from 5 the rank stays open while the level names
// the class won, and −1 shows dashes in both.
TEST(MainShow, RankIsOpenAboveTheConditionalClassesWhileLevelNamesTheClass) {
  struct Case {
    Integer horseClass;
    const char* rank;
    const char* level;
  };
  const std::vector<Case> cases = {
      {-1, "――――", "――――"},        {0, "新馬", "新馬"},         {1, "未勝利馬", "未勝利馬"},
      {4, "1600以下", "1600以下"}, {5, "オープン", "オープン"}, {6, "オープン", "ＧⅢ制覇"},
      {10, "オープン", "ＧⅠ制覇"}, {12, "オープン", "MC制覇"},
  };
  for (const Case& c : cases) {
    ShowGame t;
    t.horse().Class = c.horseClass;
    MainShow(t.game);
    EXPECT_EQ(t.game.Form1.LRank, c.rank) << "class " << c.horseClass;
    EXPECT_EQ(t.game.Form1.LLevel, c.level) << "class " << c.horseClass;
  }
}

TEST(MainShow, TopTwoRateIsTheWholePercentOfTheCareer) {
  struct Case {
    Integer firsts, seconds, thirds, unplaced;
    const char* rate;
  };
  const std::vector<Case> cases = {
      {0, 0, 0, 0, "0"},  // no race yet: no division by zero
      {1, 1, 0, 2, "50"},
      {1, 0, 0, 0, "100"},
      {0, 0, 3, 2, "0"},
      {1, 0, 0, 2, "33"},
      {0, 2, 0, 1, "66"},  // cut, not rounded to 67
      {1, 0, 1, 10, "8"},  // 8.33…
      // The share is taken first and then made a percent, in doubles: 29/50
      // is a hair below 0.58, so the label reads 57, not 58.
      {20, 9, 0, 21, "57"},
  };
  // Thirds and unplaced count only in the total: {0, 0, 3, 2} is 0 of 5, and {1, 0, 1, 10} is
  // 1/12·100 = 8.33…, cut to 8.
  for (const Case& c : cases) {
    ShowGame t;
    t.horse().Firsts = c.firsts;
    t.horse().Seconds = c.seconds;
    t.horse().Thirds = c.thirds;
    t.horse().Unplaced = c.unplaced;
    MainShow(t.game);
    EXPECT_EQ(t.game.Form1.LRentai, c.rate)
        << c.firsts << "-" << c.seconds << "-" << c.thirds << "-" << c.unplaced;
  }
}

// 30000 + 3000 = 33000 exceeds an Integer. The record label and the ranch music's url are set
// before the rate's sum, but neither the rate, the prize nor the play call is reached.
TEST(MainShow, ACareerTooLongToCountStopsTheRefreshAtTheRate) {
  // Only a damaged file holds such counts: the 16-bit sum fails, and what
  // was written before it stays.
  ShowGame t;
  t.horse().Firsts = 30000;
  t.horse().Seconds = 3000;
  MainScreen& screen = t.game.Form1;
  screen.LRentai = "stale";
  screen.LMoney = "stale";
  EXPECT_THROW(MainShow(t.game), OverflowError);
  EXPECT_EQ(screen.LSeiseki, " 30000- 3000- 0- 4");
  EXPECT_EQ(screen.LRentai, "stale");
  EXPECT_EQ(screen.LMoney, "stale");
  EXPECT_EQ(t.host.calls(), std::vector<std::string>{"ranch url bgm1.mid"});
}

// An empty prize shows nothing, while a stored 0 shows "0"; a double 2500.0 shows without a
// decimal part.
TEST(MainShow, PrizeShowsPlainAndNothingWhileNoneWasWon) {
  struct Case {
    Number prize;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {Number{}, ""},
      {Number::ofInteger(0), "0"},
      {Number::ofLong(151700), "151700"},
      {Number::ofDouble(2500.0), "2500"},
  };
  for (const Case& c : cases) {
    ShowGame t;
    t.horse().Prize = c.prize;
    t.game.Form1.LMoney = "stale";
    MainShow(t.game);
    EXPECT_EQ(t.game.Form1.LMoney, c.shown);
  }
}

// Any count below 1 shows as 0 rather than a negative number.
TEST(MainShow, WeeksLeftShowsZeroBelowOne) {
  struct Case {
    Integer weeksLeft;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {200, "200"}, {150, "150"}, {1, "1"}, {0, "0"}, {-1, "0"}, {-5, "0"},
  };
  for (const Case& c : cases) {
    ShowGame t;
    t.horse().WeeksLeft = c.weeksLeft;
    MainShow(t.game);
    EXPECT_EQ(t.game.Form1.LNokori, c.shown) << "weeks left " << c.weeksLeft;
  }
}

// Zero keeps the leading blank a non-negative number gets, and a debt puts its minus sign in that
// place.
TEST(MainShow, FundsKeepStrsBlankAndTheSignOfADebt) {
  ShowGame t;
  t.horse().Money = Number::ofInteger(0);
  MainShow(t.game);
  EXPECT_EQ(t.game.Form1.LMyMoney, " 0");

  t.horse().Money = Number::ofInteger(-20);
  MainShow(t.game);
  EXPECT_EQ(t.game.Form1.LMyMoney, "-20");
}

// 0 + 6 + 20 = 26, shown with the same leading blank as the funds.
TEST(MainShow, CostFollowsTheWeeksChoices) {
  ShowGame t;
  t.game.CareSelection.TrainingChoice = 7;  // 休養 0
  t.game.CareSelection.FeedChoice = 2;      // イチゴ 6
  t.game.CareSelection.TrainerChoice = 1;   // Nogisa 20
  MainShow(t.game);
  EXPECT_EQ(t.game.Form1.LCost, " 26");
}

// Only 1 gives the female mark; 0, 2 and anything else give the male one.
TEST(MainShow, SexMarkIsFemaleOnlyForSexOne) {
  struct Case {
    Integer sex;
    const char* mark;
  };
  for (const Case& c : std::vector<Case>{{1, "牝"}, {0, "牡"}, {2, "牡"}}) {
    ShowGame t;
    t.horse().Sex = c.sex;
    // Starting from the other mark proves MainShow writes the label instead of leaving it.
    t.game.Form1.SexMark = c.sex == 1 ? "牡" : "牝";  // the other mark before
    MainShow(t.game);
    EXPECT_EQ(t.game.Form1.SexMark, c.mark) << "sex " << c.sex;
  }
}

// Styles −2 and 5 colour no box, so all four boxes are cleared.
TEST(MainShow, RunningStyleColoursOneBoxAndClearsTheOthers) {
  struct Case {
    Integer style;
    Boxes boxes;
  };
  const std::vector<Case> cases = {
      {-2, {}},
      {-1, {kLightGreen, std::nullopt, std::nullopt, std::nullopt}},
      {0, {kRed, std::nullopt, std::nullopt, std::nullopt}},
      {1, {std::nullopt, kRed, std::nullopt, std::nullopt}},
      {2, {std::nullopt, std::nullopt, kRed, std::nullopt}},
      {3, {std::nullopt, std::nullopt, std::nullopt, kRed}},
      {4, {std::nullopt, std::nullopt, std::nullopt, kLightGreen}},
      {5, {}},
  };
  for (const Case& c : cases) {
    ShowGame t;
    // A box coloured by an earlier style goes back to the button face.
    t.game.Form1.Picture7 = {kRed, kRed, kLightGreen, kLightGreen};
    t.horse().RunningStyle = c.style;
    MainShow(t.game);
    EXPECT_EQ(t.game.Form1.Picture7, c.boxes) << "style " << c.style;
  }
}

// The screen as a race win in the previous week left it: every reward and
// every facility offered.
void offerEverything(MainScreen& screen) {
  // Race-win rewards: the two feeds, the hot spring menu and every facility button are set
  // offered.
  screen.Option2.show(kCakeFeed, true);
  screen.Option2.show(kChampagneFeed, true);
  screen.Option1.show(kHotSpringMenu, true);
  screen.ComBuild.fill(true);
}

TEST(MainShow, FirstAndLastWeekWithdrawTheRewardsAndTheFacilityOffers) {
  for (const Integer weeksLeft : std::vector<Integer>{0, 200}) {
    ShowGame t;
    t.horse().WeeksLeft = weeksLeft;
    // GameTime is kept in step with WeeksLeft so both describe the same week.
    t.horse().GameTime = static_cast<Integer>(200 - weeksLeft);
    MainScreen& screen = t.game.Form1;
    offerEverything(screen);
    MainShow(t.game);
    EXPECT_FALSE(screen.Option2.offers(kCakeFeed)) << "weeks left " << weeksLeft;
    EXPECT_FALSE(screen.Option2.offers(kChampagneFeed)) << "weeks left " << weeksLeft;
    EXPECT_FALSE(screen.Option1.offers(kHotSpringMenu)) << "weeks left " << weeksLeft;
    // Button 7 stays offered because careHorse keeps no records, which is the level at which
    // record keeping is still offered.
    const std::array<bool, kFacilities> onlyRecords{false, false, false, false,
                                                    false, false, false, true};
    EXPECT_EQ(screen.ComBuild, onlyRecords) << "weeks left " << weeksLeft;
  }
}

TEST(MainShow, AMiddleWeekLeavesTheOffersOfARaceWinAlone) {
  // Only the first and last weeks withdraw the offers; weeks 1 and 199 next to them leave the
  // offers alone.
  for (const Integer weeksLeft : std::vector<Integer>{1, 150, 199}) {
    ShowGame t;
    t.horse().WeeksLeft = weeksLeft;
    MainScreen& screen = t.game.Form1;
    offerEverything(screen);
    MainShow(t.game);
    EXPECT_TRUE(screen.Option2.offers(kCakeFeed)) << "weeks left " << weeksLeft;
    EXPECT_TRUE(screen.Option2.offers(kChampagneFeed)) << "weeks left " << weeksLeft;
    EXPECT_TRUE(screen.Option1.offers(kHotSpringMenu)) << "weeks left " << weeksLeft;
    const std::array<bool, kFacilities> allOffered{true, true, true, true, true, true, true, true};
    EXPECT_EQ(screen.ComBuild, allOffered) << "weeks left " << weeksLeft;
  }
}

TEST(MainShow, CompleteRecordKeepingHidesItsButtonEvenInTheLastWeek) {
  // The last week shows button 7, then the record buttons hide it again.
  ShowGame t;
  t.horse().WeeksLeft = 0;
  // Level 2 is the complete level, at which the record button is hidden whatever the week.
  t.horse().Facilities.Recorder = 2;
  t.game.Form1.ComBuild.fill(true);
  MainShow(t.game);
  EXPECT_FALSE(t.game.Form1.ComBuild[kRecordKeeping]);
}

TEST(MainShow, PoolAndSpecialTrainingAreOfferedByTheirFacilities) {
  struct Case {
    Integer pool, specialTraining;
  };
  // Each menu is offered when its facility is at least 1, independently of the other.
  for (const Case& c : std::vector<Case>{{0, 0}, {1, 0}, {0, 1}, {3, 3}}) {
    ShowGame t;
    t.horse().Facilities.Pool = c.pool;
    t.horse().Facilities.SpecialTraining = c.specialTraining;
    MainScreen& screen = t.game.Form1;
    // The opposite of what the facilities call for, as another horse left it.
    screen.Option1.show(kPoolMenu, c.pool == 0);
    screen.Option1.show(kSpecialTrainingMenu, c.specialTraining == 0);
    MainShow(t.game);
    EXPECT_EQ(screen.Option1.offers(kPoolMenu), c.pool >= 1) << "pool " << c.pool;
    EXPECT_EQ(screen.Option1.offers(kSpecialTrainingMenu), c.specialTraining >= 1)
        << "special training " << c.specialTraining;
  }
}

TEST(MainShow, TrainersAreOfferedByWhatTheHorseHasDone) {
  ShowGame t;
  t.horse().Affection = Number::ofDouble(50.0);  // Nogisa
  t.horse().Prize = Number::ofInteger(2000);     // Kamiyo
  t.horse().WeeksLeft = 101;                     // not yet Sudeko
  t.horse().Class = 5;                           // not yet Hanabe
  t.horse().Unplaced = 5;                        // Torimi
  MainShow(t.game);
  // The trainers at indices 3 and 4 stay unoffered while indices 0, 1, 2 and 5 are offered.
  const std::array<bool, kTrainers> offered{true, true, true, false, false, true};
  EXPECT_EQ(t.game.Form1.OpTrainer.visible, offered);
}

TEST(MainShow, RecordButtonsFollowTheRecordKeepingLevel) {
  struct Case {
    Integer recorder;
    bool raceLog, trainingLog, offered;
    const char* label;
  };
  // Level 1 enables only the race log; level 2 enables both logs and hides the record keeping
  // button.
  const std::vector<Case> cases = {
      {0, false, false, true, "記録無し"},
      {1, true, false, true, "出走記録"},
      {2, true, true, false, "調教記録"},
  };
  for (const Case& c : cases) {
    ShowGame t;
    t.horse().Facilities.Recorder = c.recorder;
    MainScreen& screen = t.game.Form1;
    // Every flag starts opposite to its expected value so the refresh must set each one.
    screen.Command5RaceLogEnabled = !c.raceLog;
    screen.CommandLogEnabled = !c.trainingLog;
    screen.ComBuild[kRecordKeeping] = !c.offered;
    MainShow(t.game);
    EXPECT_EQ(screen.Command5RaceLogEnabled, c.raceLog) << "recorder " << c.recorder;
    EXPECT_EQ(screen.CommandLogEnabled, c.trainingLog) << "recorder " << c.recorder;
    EXPECT_EQ(screen.ComBuild[kRecordKeeping], c.offered) << "recorder " << c.recorder;
    EXPECT_EQ(screen.LabelRecorder, c.label) << "recorder " << c.recorder;
  }
}

// The table reads GameTime, not ViewWeek: slot 0 is week 50 and slot 3 is week 53.
TEST(MainShow, RaceTableShowsTheCurrentWeekNotThePagedOne) {
  ShowGame t;
  t.horse().GameTime = 50;
  t.game.ViewWeek = 120;  // the player paged the table ahead
  MainShow(t.game);
  const auto& slots = t.game.FormRaceMap.Slots;
  EXPECT_EQ(slots[0].FRaceCaption, "今週のレース" + GetRaceOfWeek(t.game, 50).RaceNo);
  EXPECT_EQ(slots[0].LRaceName, GetRaceOfWeek(t.game, 50).RaceName);
  EXPECT_EQ(slots[3].LRaceName, GetRaceOfWeek(t.game, 53).RaceName);
  EXPECT_EQ(t.game.ViewWeek, 120);  // the view itself is the paging's to move
}

// The url is set only when the player does not already hold the ranch theme, while play is called
// on every refresh.
TEST(MainShow, PointsThePlayerAtTheRanchThemeOnceAndPlaysEveryTime) {
  ShowGame t;
  MainShow(t.game);
  EXPECT_EQ(t.host.calls(), (std::vector<std::string>{"ranch url bgm1.mid", "ranch play"}));

  // Setting the same piece again would restart it.
  t.host.clearCalls();
  MainShow(t.game);
  EXPECT_EQ(t.host.calls(), std::vector<std::string>{"ranch play"});

  // After another piece the ranch theme comes back.
  PlayTrack(t.game, track::kBankruptcy);
  t.host.clearCalls();
  MainShow(t.game);
  EXPECT_EQ(t.host.calls(), (std::vector<std::string>{"ranch url bgm1.mid", "ranch play"}));
  // The bankruptcy track leaves the race player's url empty.
  EXPECT_EQ(t.host.mediaPlayer(Player::Race).url(), "");
}

// With music off the first refresh empties the ranch url and skips play; the second finds the
// player already empty and makes no call.
TEST(MainShow, MusicOffEmptiesThePlayerAndNeverPlays) {
  ShowGame t;
  MainShow(t.game);  // the ranch theme is on
  t.game.MusicOn = 0;
  t.host.clearCalls();
  MainShow(t.game);
  EXPECT_EQ(t.host.calls(), std::vector<std::string>{"ranch url"});
  EXPECT_EQ(t.host.mediaPlayer(Player::Ranch).url(), "");

  t.host.clearCalls();
  MainShow(t.game);
  EXPECT_TRUE(t.host.calls().empty());
  EXPECT_EQ(t.host.mediaPlayer(Player::Ranch).url(), "");
}

}  // namespace
}  // namespace zekra
