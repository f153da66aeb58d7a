/*
 * Tests for settling a finished race. SettleRace applies the result to game.MyZekra: prize and
 * money, class, affection and ability changes, the race log, level-up passes, rewards and the
 * return to the ranch screens. RankCheck maps a prize total to a conditional class, and
 * RunRaceHeadless runs a whole race from set-up to settlement. The Settling fixture gives the game
 * a ScriptedRng holding exactly one weight draw plus a chosen number of level-up passes in which
 * every try misses. Each test then asserts that no draw is left, which pins the number of passes
 * the result earns.
 */
#include "race/settlement.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calendar/race_calendar.h"
#include "game/game.h"
#include "race/commentary.h"
#include "race/headless_race.h"
#include "race/set_up.h"
#include "state/headless_host.h"
#include "training/care_catalogue.h"
#include "training/care_fixture.h"

namespace zekra {
namespace {

using testing::careHorse;
using Calls = std::vector<std::string>;

// A draw of 0.99 is too high for any ability to rise, so a pass consumes its tries without
// changing the horse.
constexpr float kMissEveryTry = 0.99F;  // f = 99: no ability rises

// Distance 2000 m, going 0 and 10 runners are fixed, so only the class, the name and the surface
// vary between tests.
RaceData raceOf(Integer raceClass, const std::string& name, Integer surface = surface::kTurf) {
  RaceData race;
  race.RaceName = name;
  race.RaceClass = raceClass;
  race.Surface = surface;
  race.Distance = 2000;
  race.Going = 0;
  race.Runners = 10;
  return race;
}

// The tries of one level-up pass after `race` when every try misses.
std::size_t triesPerPass(const RaceData& race) {
  // Counts one try per pass, plus one each for a surface from 0 to 2, going above 2 and a class
  // above 6. For example, a class-8 race on turf with going 0 gives 1 + 1 + 1 + 0 + 1 + 21 = 25
  // tries.
  const bool surfaceTried = race.Surface >= 0 && race.Surface <= 2;
  return 1 + (surfaceTried ? 1 : 0) + 1 + (race.Going > 2 ? 1 : 0) + (race.RaceClass > 6 ? 1 : 0) +
         21;
}

// The settlement's draws: the weight the race takes (⌊5r⌋ = 2), then
// `passes` level-up passes in which nothing rises.
std::vector<float> settlementDraws(const RaceData& race, std::size_t passes) {
  // The weight draw comes first; 0.5 makes ⌊5r⌋ = 2.
  std::vector<float> draws{0.5F};
  draws.insert(draws.end(), passes * triesPerPass(race), kMissEveryTry);
  return draws;
}

// A race over, the horse in care at gate 1 in `place`, the money shown.
struct Settling {
  // The members are built in declaration order, so rng and host already exist when game is given
  // references to them. Setting EntryWeek to GameTime marks the horse as entered this week.
  // ShowMoney runs on the prepared state before any test calls SettleRace.
  Settling(const ZekraRecord& horse, const RaceData& race, Integer place, std::size_t passes)
      : rng(settlementDraws(race, passes)), game(rng, host, GamePaths{"/data", "/snd"}) {
    host.showMusicRelativeTo("/snd");
    game.MyZekra = horse;
    game.MyZekra.EntryWeek = horse.GameTime;
    RaceState& state = game.Race.emplace();
    // The state reports through the game's own race calls, so anything they trigger goes to this
    // game.
    state.calls = game.raceCalls;
    state.RaceDef = race;
    state.PlayerGate = 1;
    state.Entrants[1] = game.MyZekra;
    state.Entrants[1].RecentPlaces[0] = place;
    ShowMoney(state);
  }
  const ZekraRecord& horse() const { return game.MyZekra; }

  ScriptedRng rng;
  HeadlessHost host;
  Game game;
};

// A horse in care at the given class and week. WeeksLeft is what remains of the career, and
// checked rejects a value that would not fit. Money starts at 5000 so that gains can be read off.
ZekraRecord raced(Integer raceClass, Integer week = 51) {
  ZekraRecord horse = careHorse();
  horse.Class = raceClass;
  horse.GameTime = week;
  horse.WeeksLeft = checked(kCareerWeeks - week);
  horse.Money = Number::ofDouble(5000);
  return horse;
}

// The boundaries run 199 → 1, 200 to 500 → 2, 501 to 1000 → 3, above 1000 to 1600 → 4 and 1601 →
// 5. An empty Number counts as class 1, and NaN gives 0.
TEST(RankCheck, PrizeTotalsGiveTheConditionalClasses) {
  const std::vector<std::pair<Number, Integer>> cases = {
      {Number(), 1},
      {Number::ofInteger(199), 1},
      {Number::ofInteger(200), 2},
      {Number::ofInteger(500), 2},
      {Number::ofInteger(501), 3},
      {Number::ofLong(1000), 3},
      {Number::ofDouble(1000.5), 4},
      {Number::ofLong(1600), 4},
      {Number::ofLong(1601), 5},
      {Number::ofDouble(std::nan("")), 0},
  };
  for (const auto& [prize, rank] : cases) EXPECT_EQ(RankCheck(prize), rank) << prize.value();
}

TEST(SettleRace, AFirstWinInANewcomersRaceMakesTheHorseOpenAtOnce) {
  const RaceData race = raceOf(0, "新馬戦");
  Settling s(raced(0), race, 1, 2);
  SettleRace(s.game);
  const ZekraRecord& h = s.horse();
  EXPECT_EQ(h.Money, Number::ofDouble(5000 + 1710));
  EXPECT_EQ(h.Prize, Number::ofLong(1700));  // an empty total takes the prize's Long
  EXPECT_EQ(h.Class, 5);
  EXPECT_EQ(h.Affection, Number::ofDouble(9.0));  // + 0.5 × class 0
  EXPECT_EQ(h.Affection.type(), Number::Type::Double);
  EXPECT_EQ(h.RaceLog, "第51週\r\n新馬新馬戦 1着\r\n獲得賞金額 1700万\r\n\r\n");
  EXPECT_EQ(h.EntryWeek, -1);
  EXPECT_EQ(h.RecentPlaces[0], 1);
  EXPECT_EQ(h.GradeRecord[5][0], 1);
  EXPECT_EQ(s.game.LastRace, race);
  // The pass count follows from (class + 1) / place points plus one.
  EXPECT_EQ(s.rng.drawsLeft(), 0U);  // (0 + 1) / 1 = 1 point: two passes
}

TEST(SettleRace, ClassFollowsThePrizeMoneyAndGradedWins) {
  struct Case {
    const char* what;
    Integer horseClass;
    long prizeBefore;
    Integer raceClass;
    Integer place;
    Integer classAfter;
  };
  const std::vector<Case> cases = {
      {"second in 未勝利馬戦 with 130 won", 1, 130, 1, 2, 1},
      {"an open horse wins a ＧⅢ", 5, 5000, 5, 1, 6},
      {"a class-9 horse wins a class-7 ＧⅠ", 9, 50000, 7, 1, 9},
      {"メモリアル杯 won", 11, 90000, 11, 1, 12},
      {"third in a ＧⅠ", 5, 5000, 8, 3, 5},
  };
  for (const Case& c : cases) {
    ZekraRecord horse = raced(c.horseClass);
    horse.Prize = Number::ofLong(static_cast<std::int32_t>(c.prizeBefore));
    const RaceData race = raceOf(c.raceClass, "レース");
    // The passes follow the same rule. A class-5 win gives 6 / 1 + 1 = 7 passes, and third in a
    // class-8 race gives 9 / 3 + 1 = 4.
    Settling s(horse, race, c.place, static_cast<std::size_t>((c.raceClass + 1) / c.place + 1));
    SettleRace(s.game);
    EXPECT_EQ(s.horse().Class, c.classAfter) << c.what;
    EXPECT_EQ(
        s.horse().Prize,
        Number::ofLong(static_cast<std::int32_t>(c.prizeBefore + PrizeMoney(c.raceClass, c.place))))
        << c.what;
    EXPECT_EQ(s.rng.drawsLeft(), 0U) << c.what;
  }
}

// Checks growth of the bases and potentials, the class step to 9, the log header and the rewards
// offered after a class-8 win.
TEST(SettleRace, WinningTheGrandPrixGrowsTheHorseAndRunsTenLevelUpPasses) {
  const RaceData race = raceOf(8, "有馬記念");
  const ZekraRecord before = raced(6);
  Settling s(before, race, 1, 10);
  SettleRace(s.game);
  const ZekraRecord& h = s.horse();
  EXPECT_EQ(h.G1Wins, before.G1Wins + 1);
  EXPECT_EQ(h.Firsts, before.Firsts + 1);
  EXPECT_EQ(h.GradeRecord[2][0], 1);
  EXPECT_EQ(h.Affection, Number::ofDouble(13.0));
  EXPECT_EQ(h.Guts, before.Guts - 6);
  EXPECT_EQ(h.GutsBase, before.GutsBase + 2);
  EXPECT_EQ(h.StaminaPotential, before.StaminaPotential + 1);
  EXPECT_EQ(h.SpeedPotential, before.SpeedPotential + 1);
  EXPECT_EQ(h.GutsPotential, before.GutsPotential + 1);
  EXPECT_EQ(h.TrainerEffectBase[2], before.TrainerEffectBase[2] + 1);
  EXPECT_EQ(h.HeavyTrackBase, before.HeavyTrackBase);
  EXPECT_EQ(h.Hurdle, std::nearbyint(before.Hurdle * 0.95));  // only the toll
  EXPECT_EQ(h.Class, 9);
  EXPECT_EQ(h.RaceLog.substr(0, h.RaceLog.find("\r\n\r\n")),
            "第51週\r\nＧⅠ有馬記念 1着\r\n獲得賞金額 17000万");
  // Rewards of the win: "温泉", "ケーキ", and the buildings below their caps.
  const MainScreen& screen = s.game.Form1;
  EXPECT_TRUE(screen.Option1.offers(kHotSpring));
  EXPECT_TRUE(screen.Option2.offers(kCake));
  EXPECT_FALSE(screen.Option2.offers(kChampagne));
  // The stable and the pool are complete; the obstacles are not.
  EXPECT_EQ(screen.ComBuild,
            (std::array<bool, kFacilities>{false, false, false, true, true, true, true, true}));
  EXPECT_EQ(s.rng.drawsLeft(), 0U);  // ⌊9 / 1⌋ = 9 points: ten passes
}

// Each case gives the HeavyTrackBase and Hurdle gains for a surface, place and class. Hurdle is
// compared after the 0.95 toll that applies to every race.
TEST(SettleRace, SurfacesGrowWithThePlaceAndTheGrade) {
  struct Case {
    Integer surface;
    Integer raceClass;
    Integer place;
    int heavyTrackBaseGain;
    int hurdleGain;  // before the toll
  };
  const std::vector<Case> cases = {
      {surface::kDirt, 7, 2, 5 + 1, 0},  {surface::kDirt, 3, 1, 10, 0},
      {surface::kJumpTurf, 3, 3, 0, 2},  {surface::kJumpDirt, 9, 1, 10 + 3, 10 + 3},
      {surface::kTurfDirt, 2, 1, 10, 0}, {surface::kTurf, 9, 1, 0, 0},
      {surface::kJumpDirt, 2, 4, 0, 0},
  };
  for (const Case& c : cases) {
    const ZekraRecord before = raced(9);
    RaceData race = raceOf(c.raceClass, "レース", c.surface);
    // Dirt cases get going 3, which adds the going try to every pass in triesPerPass.
    race.Going = c.surface == surface::kDirt ? 3 : 0;
    Settling s(before, race, c.place, static_cast<std::size_t>((c.raceClass + 1) / c.place + 1));
    SettleRace(s.game);
    EXPECT_EQ(s.horse().HeavyTrackBase, before.HeavyTrackBase + c.heavyTrackBaseGain)
        << c.surface << " " << c.place;
    EXPECT_EQ(s.horse().Hurdle, std::nearbyint((before.Hurdle + c.hurdleGain) * 0.95))
        << c.surface << " " << c.place;
    EXPECT_EQ(s.rng.drawsLeft(), 0U);
  }
}

TEST(SettleRace, TenthInAClassTwoRaceTakesItsTollAndOnePass) {
  // Runs once with even and once with odd Power and GutsBase, so the rounding after halving shows
  // both ways.
  for (const int odd : {0, 1}) {
    ZekraRecord before = raced(2);
    before.Power = checked(60 + odd);
    before.GutsBase = checked(40 + odd);
    before.Fatigue = 70;
    Settling s(before, raceOf(2, "500以下戦"), 10, 1);
    SettleRace(s.game);
    const ZekraRecord& h = s.horse();
    EXPECT_EQ(h.Unplaced, before.Unplaced + 1);
    EXPECT_EQ(h.Mood, before.Mood - 20 - 35);
    EXPECT_EQ(h.Affection, Number::ofDouble(8.0));
    EXPECT_EQ(h.Power, 60);  // R(value − 0.5): an odd value loses 1, an even one stays
    EXPECT_EQ(h.GutsBase, 40);
    EXPECT_EQ(h.GradeRecord[5][3], 1);
    EXPECT_EQ(h.Fatigue, 100);  // 70 + 50, at most 100
    EXPECT_EQ(h.Vitality, before.Vitality - 35);
    EXPECT_EQ(h.Stamina, 72);      // R(9 × 80 / 10)
    EXPECT_EQ(h.Speed, 63);        // R(9 × 70 / 10)
    EXPECT_EQ(h.HeavyTrack, 38);   // R(40 × 0.95)
    EXPECT_EQ(h.Weight, 480 - 8);  // 6 + ⌊5 × 0.5⌋
    EXPECT_EQ(h.Money, Number::ofDouble(5005));
    EXPECT_EQ(h.Prize, Number());  // nothing to add
    EXPECT_EQ(h.RaceLog, "第51週\r\n500以下500以下戦 10着\r\n獲得賞金額 0万\r\n\r\n");
    EXPECT_FALSE(s.game.Form1.Option1.offers(kHotSpring));
    EXPECT_EQ(s.rng.drawsLeft(), 0U);  // ⌊3 / 10⌋ = 0 points: one pass
  }
}

// Week 199 is the last from which a race can run, so settlement moves the horse to week 200 with
// no weeks left. The host then sees the options screen loaded, the race screen unloaded and the
// ranch shown with its music.
TEST(SettleRace, TheLastPossibleRaceLeavesNoWeeksAndTheRanchComesBack) {
  Settling s(raced(5, 199), raceOf(5, "ＧⅢ"), 4, 2);
  SettleRace(s.game);
  EXPECT_EQ(s.horse().GameTime, 200);
  EXPECT_EQ(s.horse().WeeksLeft, 0);
  EXPECT_EQ(s.game.ViewWeek, 200);
  EXPECT_EQ(s.host.calls(),
            (Calls{"load frmOptions", "unload FormRace", "show FormRaceMap modeless",
                   "show Form1 modeless", "ranch url bgm1.mid", "ranch play", "process events",
                   "front Form1"}));
  // The race state stays for its screen to release.
  EXPECT_TRUE(s.game.Race.has_value());
  EXPECT_FALSE(s.game.Race->view.Command1Visible);
}

// A second settlement must change nothing and call no host method, so the result is applied only
// once.
TEST(SettleRace, ARaceIsSettledOnce) {
  Settling s(raced(2), raceOf(2, "500以下戦"), 1, 4);
  SettleRace(s.game);
  const ZekraRecord once = s.horse();
  s.host.clearCalls();
  SettleRace(s.game);
  EXPECT_EQ(s.horse(), once);
  EXPECT_TRUE(s.host.calls().empty());
}

// GradeRecord[5][0] at 32767 cannot take another win without overflowing.
TEST(SettleRace, AnOverflowIsReportedAndTheRanchStillComesBack) {
  ZekraRecord damaged = raced(2);
  damaged.GradeRecord[5][0] = 32767;
  // No passes are scripted: the overflow stops settlement before any level-up draw, leaving only
  // the weight draw.
  Settling s(damaged, raceOf(2, "500以下戦"), 1, 0);
  SettleRace(s.game);
  // Written before the overflow: kept.
  EXPECT_EQ(s.horse().EntryWeek, -1);
  EXPECT_EQ(s.horse().Money, Number::ofDouble(5000 + 400 + 5));
  EXPECT_EQ(s.horse().Firsts, 1);
  EXPECT_EQ(s.horse().GameTime, 51);
  EXPECT_NE(s.game.Race->SettlementFailure.find("overflow"), std::string::npos);
  const Calls& calls = s.host.calls();
  ASSERT_FALSE(calls.empty());
  // The first host call is a message carrying the failure. After it comes the same return to the
  // ranch as after a normal settlement, but without the options screen being loaded.
  EXPECT_TRUE(calls.front().starts_with("message ")) << calls.front();
  EXPECT_EQ(Calls(calls.begin() + 1, calls.end()),
            (Calls{"unload FormRace", "show FormRaceMap modeless", "show Form1 modeless",
                   "ranch url bgm1.mid", "ranch play", "process events", "front Form1"}));
}

// Crown 1 already has legs 0 and 1. The race marks leg 2 (index 1 × 4 + 2), and the crown ends
// with all four entries set. The 40000 bonus reaches Money, while Prize grows by the race prize
// alone, from 40000 to 57000.
TEST(SettleRace, AWinThatCompletesACrownPaysItsBonusIntoMoneyOnly) {
  ZekraRecord horse = raced(9);
  horse.CrownProgress[1] = {1, 1, 0, 0};
  horse.Prize = Number::ofLong(40000);
  RaceData race = raceOf(8, "菊花賞");
  race.CrownLeg[1 * 4 + 2] = 1;
  Settling s(horse, race, 1, 10);
  SettleRace(s.game);
  EXPECT_EQ(s.horse().CrownProgress[1], (std::array<Integer, 4>{1, 1, 1, 1}));
  EXPECT_EQ(s.horse().Money, Number::ofDouble(5000 + 17000 + 250 + 40000));
  EXPECT_EQ(s.horse().Prize, Number::ofLong(57000));
}

// A fixed seed makes the race and its commentary repeatable. The set-up state is copied before the
// run so LastRace can be compared with its definition.
TEST(RunRaceHeadless, ARaceRunsFromItsIntroductionToTheRanch) {
  SeededRng rng(20261213);
  HeadlessHost host;
  Game game(rng, host, GamePaths{"/data", "/snd"});
  game.MyZekra = raced(5, 40);
  game.MyZekra.EntryWeek = 40;
  SetUpRace(game, game.Race.emplace());
  const RaceState setUp = *game.Race;

  const std::optional<RaceState> ran = RunRaceHeadless(game);
  ASSERT_TRUE(ran.has_value());
  // After a full run the game no longer holds a race; the finished state is returned instead.
  EXPECT_FALSE(game.Race.has_value());
  const auto place = ran->place(static_cast<std::size_t>(ran->PlayerGate));
  EXPECT_EQ(game.MyZekra.RecentPlaces[0], place);
  EXPECT_EQ(game.MyZekra.GameTime, 41);
  EXPECT_EQ(game.MyZekra.EntryWeek, -1);
  EXPECT_EQ(game.LastRace, setUp.RaceDef);
  EXPECT_FALSE(ran->view.Command2Visible);
  EXPECT_FALSE(ran->view.Command1Visible);
  EXPECT_FALSE(ran->view.Timer1);

  // The commentary: the introduction, the start comments, the first two home.
  std::vector<std::pair<std::int32_t, CommentaryOp>> writes;
  for (const CommentaryWrite& write : ran->CommentaryLog) writes.emplace_back(write.tick, write.op);
  // Eight commentary writes are expected: the introduction, the start comments at ticks 80 and
  // 100, and the winner and second after tick 100. Each announcement replaces the text and the
  // following one appends to it.
  ASSERT_EQ(writes.size(), 8U);
  EXPECT_EQ(writes[4], std::make_pair(std::int32_t{80}, CommentaryOp::Replace));
  EXPECT_EQ(writes[5], std::make_pair(std::int32_t{100}, CommentaryOp::Append));
  EXPECT_EQ(writes[6].second, CommentaryOp::Replace);
  EXPECT_EQ(writes[7].second, CommentaryOp::Append);
  EXPECT_GT(writes[6].first, 100);
  EXPECT_TRUE(ran->view.TMain.starts_with("勝ったのは、")) << ran->view.TMain;

  // Nothing is left waiting for a start.
  EXPECT_FALSE(RunRaceHeadless(game).has_value());
}

}  // namespace
}  // namespace zekra
