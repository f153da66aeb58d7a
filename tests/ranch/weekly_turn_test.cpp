/*
 * Checks the weekly turn on the ranch. DecideWeek pays for and runs the chosen care, shows the
 * report in a pause, then advances; PressOk advances from the OK button, and AdvanceWeek performs
 * the advance alone. An advance files the old week's log entry, moves GameTime up and WeeksLeft
 * down, hands over to a race registered for the new week, retires a horse left with no weeks,
 * shows the new week's advice and autosaves. Each test scripts exactly the draws its path needs,
 * and most check that none is left, so an extra or a missing draw fails them.
 */
#include "ranch/weekly_turn.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calendar/race_calendar.h"
#include "foal/new_ranch.h"
#include "race/set_up.h"
#include "ranch/advice.h"
#include "ranch/retirement.h"
#include "ranch/turn_fixture.h"
#include "state/record_file.h"
#include "training/care_catalogue.h"
#include "training/care_costs.h"
#include "training/care_fixture.h"
#include "training/care_menus.h"
#include "training/facilities.h"

namespace zekra {
namespace {

using testing::careHorse;
using testing::plus;
using testing::restWeekDraws;
using testing::TurnGame;
using Calls = std::vector<std::string>;

// A horse in week `week` whose care this week is 休養 with carrots: 4 GP.
void restWeek(TurnGame& turn, Integer week) {
  // WeeksLeft is kept at kCareerWeeks minus the week, so week and weeks left agree unless a test
  // overrides them.
  turn.horse() = careHorse();
  turn.horse().GameTime = week;
  turn.horse().WeeksLeft = checked(kCareerWeeks - week);
  // The care choice is made through SelectTraining, as a click would make it, so the cost label is
  // updated too.
  SelectTraining(turn.game, kRest);
}

// The main screen as one pause of the turn showed it.
struct PauseView {
  std::string TMain;
  std::string LMyMoney;
  bool Command1Visible;
  bool Command3Visible;
  bool locked;  // every button that could replace the horse is off
};

PauseView viewOf(const MainScreen& s) {
  // locked holds only when all seven of these controls are disabled.
  const bool allOff = !s.Command6Enabled && !s.Command7Enabled && !s.Command5Enabled &&
                      !s.Command2Enabled && !s.mnuBokujyouCreateEnabled && !s.ComBuildEnabled &&
                      !s.Command8Enabled;
  return {s.TMain, s.LMyMoney, s.Command1Visible, s.Command3Visible, allOff};
}

// The same seven controls, this time all enabled, as the turn hands them back once it ends.
bool allButtonsOn(const MainScreen& s) {
  return s.Command6Enabled && s.Command7Enabled && s.Command5Enabled && s.Command2Enabled &&
         s.mnuBokujyouCreateEnabled && s.ComBuildEnabled && s.Command8Enabled;
}

// Each log entry begins with its week number and " 週目", so counting that marker counts the weeks
// written to a log; each search resumes one byte past the last match.
int entriesIn(const std::string& log) {
  int count = 0;
  for (std::size_t at = log.find(" 週目"); at != std::string::npos;
       at = log.find(" 週目", at + 1)) {
    ++count;
  }
  return count;
}

TEST(WeeklyTurn, ANormalWeekPaysReportsAdvancesAndAutosaves) {
  TurnGame turn(restWeekDraws());
  restWeek(turn, 49);  // week 50 has advice of its own: no draw
  std::vector<PauseView> pauses;
  // Records what the main screen showed at each pause of the turn.
  turn.host.duringPauses([&] {
    pauses.push_back(viewOf(turn.game.Form1));
    return true;
  });
  // The care's cost is already shown before the week is decided.
  EXPECT_EQ(turn.game.Form1.LCost, " 4");

  DecideWeek(turn.game);

  const ZekraRecord& h = turn.horse();
  // A normal week has one pause, for the report.
  ASSERT_EQ(pauses.size(), 1U);
  const std::string report = pauses[0].TMain;
  EXPECT_EQ(report.rfind("調教を休ませて", 0), 0U) << report;
  EXPECT_EQ(pauses[0].LMyMoney, "4996");  // without Str's blank
  EXPECT_TRUE(pauses[0].Command1Visible);
  EXPECT_FALSE(pauses[0].Command3Visible);
  EXPECT_TRUE(pauses[0].locked);

  // The cost is taken as a real: the funds are a Double from now on.
  EXPECT_EQ(h.Money, Number::ofDouble(4996));
  EXPECT_EQ(h.Money.type(), Number::Type::Double);
  // The entry is filed under the old week (49) before the advance: the week number, then the
  // report, then a line break.
  EXPECT_EQ(h.TrainingLog, " 49 週目\r\n" + report + "\r\n");
  EXPECT_EQ(turn.game.LastWeek.logEntry, h.TrainingLog);
  EXPECT_EQ(turn.game.LastWeek.report, report);
  // 49 + 1 = 50, and WeeksLeft 200 − 50 = 150.
  EXPECT_EQ(h.GameTime, 50);
  EXPECT_EQ(h.WeeksLeft, 150);
  EXPECT_EQ(turn.game.ViewWeek, 50);
  // Week 50's advice replaces the report once the week has moved on.
  EXPECT_EQ(turn.game.Form1.TMain,
            "馬はあなたの愛情をちゃんと理解しています。愛情も成功の秘訣です。");
  EXPECT_EQ(turn.game.Form1.LMyMoney, " 4996");
  // After the advance the choose-week button is back and OK is hidden again.
  EXPECT_TRUE(turn.game.Form1.Command3Visible);
  EXPECT_FALSE(turn.game.Form1.Command1Visible);
  EXPECT_EQ(turn.game.Form1.AutoAdvance, 0);
  EXPECT_TRUE(allButtonsOn(turn.game.Form1));
  EXPECT_EQ(turn.host.calls(),
            (Calls{"pause 2 events", "ranch url bgm1.mid", "ranch play", "process events"}));
  // The autosave holds the horse as it stands after the advance.
  EXPECT_TRUE(turn.game.LastWeek.autosaved);
  EXPECT_EQ(ReadRecord(turn.game.paths.autosave()), h);
  EXPECT_EQ(turn.rng.drawsLeft(), 0U);
}

TEST(WeeklyTurn, OkPressedDuringThePauseAdvancesOnce) {
  TurnGame turn(restWeekDraws());
  restWeek(turn, 49);
  int presses = 0;
  turn.host.duringPauses([&] {
    ++presses;
    // PressOk inside the pause advances the week itself, and DecideWeek must then not advance a
    // second time.
    return PressOk(turn.game);
  });
  DecideWeek(turn.game);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(turn.horse().GameTime, 50);
  // One log entry shows that the week was filed once.
  EXPECT_EQ(entriesIn(turn.horse().TrainingLog), 1);
  EXPECT_EQ(turn.host.calls(),
            (Calls{"pause 2 events", "ranch url bgm1.mid", "ranch play", "process events"}));
  // Hidden again once the week has moved on.
  EXPECT_FALSE(PressOk(turn.game));
  EXPECT_EQ(turn.horse().GameTime, 50);
}

TEST(WeeklyTurn, FundsOfExactlyZeroAreNotBankruptcy) {
  TurnGame turn(restWeekDraws());
  restWeek(turn, 49);
  // Exactly the 4 GP cost: 4 − 4 = 0, which is not below zero, so the week goes on and is saved.
  turn.horse().Money = Number::ofInteger(4);
  DecideWeek(turn.game);
  EXPECT_FALSE(turn.game.LastWeek.bankrupt);
  // The Integer 4 becomes the Double 0 once the cost is taken.
  EXPECT_EQ(turn.horse().Money, Number::ofDouble(0));
  EXPECT_EQ(turn.horse().GameTime, 50);
  EXPECT_TRUE(turn.game.LastWeek.autosaved);
}

TEST(WeeklyTurn, BankruptcyEndsTheGameWithANewFoalAndNoAutosave) {
  // Run once without pressing OK and once pressing it in every pause; both must follow the same
  // path and log the same calls.
  for (const bool pressOk : {false, true}) {
    TurnGame turn({0.15F});  // only the new foal's name: ⌊0.15 × 21⌋ = 3, "マロン"
    restWeek(turn, 49);
    turn.horse().Name = "アメニモマケズ";
    // 3 − 4 = −1: the funds fall below zero.
    turn.horse().Money = Number::ofInteger(3);
    std::vector<PauseView> pauses;
    turn.host.duringPauses([&] {
      pauses.push_back(viewOf(turn.game.Form1));
      return pressOk && PressOk(turn.game);
    });

    DecideWeek(turn.game);

    const std::string gameOver = "破産してしまいました！\r\n\r\n            -GAME OVER-";
    ASSERT_EQ(pauses.size(), 2U);
    // The short pause shows the message alone, and the long pause adds the game-over line and the
    // OK button.
    EXPECT_EQ(pauses[0].TMain, "破産してしまいました！");
    EXPECT_FALSE(pauses[0].Command1Visible);  // "OK" only for the long pause
    EXPECT_EQ(pauses[1].TMain, gameOver);
    EXPECT_TRUE(pauses[1].Command1Visible);
    EXPECT_EQ(pauses[1].LMyMoney, "-1");
    EXPECT_TRUE(turn.game.LastWeek.bankrupt);
    // The week's entry was filed under the old week before the foal replaced the horse.
    EXPECT_EQ(turn.game.LastWeek.logEntry, " 49 週目\r\n" + gameOver + "\r\n");
    EXPECT_EQ(turn.horse().Name, "マロン");
    EXPECT_EQ(turn.horse().GameTime, 0);
    EXPECT_EQ(turn.horse().TrainingLog, "");
    // The week's care makes no draw here; the only draw is the foal's name. The calls go from the
    // shock music and the two pauses straight to the foal screen.
    EXPECT_EQ(turn.host.calls(),
              (Calls{"ranch url shock3.mid", "pause 1 events", "pause 10 events",
                     "ranch url spring02.mid", "ranch url", "load Form3", "ranch url spring02.mid",
                     "hide Form1", "hide FormRaceMap", "show Form3 modeless"}))
        << pressOk;
    // The next foal's ranch starts by choosing its first week.
    EXPECT_TRUE(turn.game.Form1.Command3Visible);
    EXPECT_FALSE(turn.game.Form1.Command1Visible);
    EXPECT_TRUE(allButtonsOn(turn.game.Form1));
    EXPECT_TRUE(turn.game.Form3.Picture2Visible);
    EXPECT_FALSE(turn.game.LastWeek.autosaved);
    // Bankruptcy writes no autosave, so no autosave file is made.
    EXPECT_FALSE(std::filesystem::exists(turn.game.paths.autosave()));
    EXPECT_EQ(turn.rng.drawsLeft(), 0U);
  }
}

TEST(WeeklyTurn, ARegisteredWeekHandsOverToTheRaceBeforeTheAdvice) {
  // Care, then the race's set-up, then the advice of week 51 (one draw).
  SeededRng source(11);
  // 5000 draws from a seeded generator are enough for the set-up, whose number of draws varies;
  // the number actually used is measured by running the same set-up again below.
  std::vector<float> tail;
  for (int i = 0; i < 5000; ++i) tail.push_back(source.next());
  std::vector<float> draws = restWeekDraws();
  draws.insert(draws.end(), tail.begin(), tail.end());
  TurnGame turn(draws);
  restWeek(turn, 50);
  // Registered for week 51, the week this turn advances into.
  turn.horse().EntryWeek = 51;
  ZekraRecord cared;
  turn.host.duringPauses([&] {
    // The last pause comes after the care and before the advance, so this copy holds the horse as
    // the care left it.
    cared = turn.horse();
    return true;
  });

  DecideWeek(turn.game);

  // The same set-up, with the card's comments and odds, run by hand on the
  // horse as the care left it.
  cared.GameTime = 51;
  cared.WeeksLeft = 149;
  ScriptedRng setUpDraws(tail);
  HeadlessHost handHost;
  // A second game on the same paths, given the same tail of draws, must set up the same race.
  Game handGame(setUpDraws, handHost, turn.game.paths);
  handGame.MyZekra = cared;
  RaceState expected;
  SetUpRace(handGame, expected);
  // The number of draws the hand-run set-up took, which the turn must match.
  const std::size_t setUp = setUpDraws.drawsUsed();

  ASSERT_TRUE(turn.game.Race.has_value());
  const RaceState& race = *turn.game.Race;
  EXPECT_EQ(race.RaceDef, expected.RaceDef);
  EXPECT_EQ(race.PlayerGate, expected.PlayerGate);
  for (std::size_t gate = 0; gate < kRaceSlots; ++gate) {
    EXPECT_EQ(race.Entrants[gate].Name, expected.Entrants[gate].Name) << gate;
  }
  for (std::size_t gate = 1; gate < kCardRows; ++gate) {
    EXPECT_EQ(race.view.rows[gate].LTanhyou, expected.view.rows[gate].LTanhyou) << gate;
    EXPECT_EQ(race.view.rows[gate].Label8, expected.view.rows[gate].Label8) << gate;
  }
  // The set-up also records the race among the horse's recent race names.
  EXPECT_EQ(turn.horse().RecentRaceNames, handGame.MyZekra.RecentRaceNames);
  EXPECT_TRUE(turn.game.LastWeek.raceWeek);
  // The turn used the ten care draws, then the set-up's draws, then one for the advice, in that
  // order.
  EXPECT_EQ(turn.rng.drawsUsed(), restWeekDraws().size() + setUp + 1);

  // The advice's draw is the first draw of the tail after those of the set-up.
  ScriptedRng adviceDraw({tail[setUp]});
  Game adviceGame(adviceDraw, turn.host, turn.game.paths);
  adviceGame.MyZekra = turn.horse();
  WeekMes(adviceGame, 51);
  EXPECT_EQ(turn.game.Form1.TMain, adviceGame.Form1.TMain);

  // The race screen replaces the ranch: both ranch windows hide, FormRace loads with its own
  // music, and the ranch music stops.
  EXPECT_EQ(turn.host.calls(),
            (Calls{"pause 2 events", "ranch url bgm1.mid", "ranch play", "hide FormRaceMap",
                   "hide Form1", "load FormRace", "race url samba.mid", "race fast reverse",
                   "ranch stop", "show FormRace modeless"}));
  EXPECT_TRUE(turn.game.LastWeek.autosaved);
  EXPECT_EQ(turn.horse().EntryWeek, 51);  // the settlement clears it
}

TEST(WeeklyTurn, TheCareerEndsAtTheFirstAdvanceThatLeavesNoWeeks) {
  struct Case {
    Integer gameTime, weeksLeft, entryWeek;
    bool retires;
    Integer newGameTime, newWeeksLeft;
  };
  for (const Case& c : {
           // Week 198 → 199 goes on with one week left; 199 → 200 leaves 0 and retires even with a
           // registration for week 200; 200 → 201 leaves −1 and retires as well.
           Case{198, 2, -1, false, 199, 1},
           Case{199, 1, 200, true, 200, 0},  // retirement, not a race
           Case{200, 0, -1, true, 201, -1},  // the week after a race in week 199
       }) {
    // Care; then a retirement draws the new foal's name, a last week its advice.
    TurnGame turn(plus(restWeekDraws(), {0.5F}));
    restWeek(turn, c.gameTime);
    turn.horse().WeeksLeft = c.weeksLeft;
    turn.horse().EntryWeek = c.entryWeek;
    Integer advancedTo = 0, leftThen = 0;
    // The retirement shows a modal screen after the advance, so the handler records the week and
    // weeks left as the advance left them, before the foal resets them.
    turn.host.whileModal([&](Screen) {
      advancedTo = turn.horse().GameTime;
      leftThen = turn.horse().WeeksLeft;
    });
    DecideWeek(turn.game);
    EXPECT_EQ(turn.game.LastWeek.retired, c.retires) << c.gameTime;
    // Not even the case registered for week 200 counts as a race week.
    EXPECT_FALSE(turn.game.LastWeek.raceWeek) << c.gameTime;
    if (c.retires) {
      EXPECT_EQ(advancedTo, c.newGameTime);
      EXPECT_EQ(leftThen, c.newWeeksLeft);
      EXPECT_EQ(turn.horse().GameTime, 0);
    } else {
      EXPECT_EQ(turn.horse().GameTime, c.newGameTime);
      EXPECT_EQ(turn.horse().WeeksLeft, c.newWeeksLeft);
    }
    EXPECT_EQ(turn.rng.drawsLeft(), 0U) << c.gameTime;
  }
}

TEST(WeeklyTurn, RetirementSaysFarewellEntersTheHallOfFameAndStartsAFoal) {
  TurnGame turn(plus(restWeekDraws(), {0.15F}));
  restWeek(turn, 199);
  turn.horse().Prize = Number::ofInteger(5000);
  std::vector<PauseView> pauses;
  int ignoredClicks = 0;
  turn.host.duringPauses([&] {
    pauses.push_back(viewOf(turn.game.Form1));
    // The locked buttons do nothing if a click reaches them all the same.
    const std::size_t calls = turn.host.calls().size();
    const MainScreen screen = turn.game.Form1;
    const ZekraRecord horse = turn.horse();
    ResetFoal(turn.game);
    OfferRetirement(turn.game);
    BuildFacility(turn.game, 0);
    if (turn.host.calls().size() == calls && turn.game.Form1 == screen && turn.horse() == horse) {
      ++ignoredClicks;
    }
    return false;
  });
  std::string shownFirst;
  // Captures the hall of fame's first row while its screen is shown, before the foal replaces the
  // horse.
  turn.host.whileModal([&](Screen screen) {
    if (screen == Screen::FormLegendry) shownFirst = turn.game.FormLegendry.rows[0].lName;
  });

  DecideWeek(turn.game);

  ASSERT_EQ(pauses.size(), 3U);  // the report, then the farewell in two steps
  EXPECT_EQ(pauses[1].TMain, "今日でマロンは引退する事になりました。\r\n");
  EXPECT_EQ(pauses[2].TMain, "今日でマロンは引退する事になりました。\r\nお疲れ様でした。");
  EXPECT_TRUE(pauses[1].locked);  // no LOAD or SAVE while the farewell runs
  EXPECT_TRUE(pauses[2].locked);
  // One ignored set for each of the three pauses.
  EXPECT_EQ(ignoredClicks, 3);
  EXPECT_EQ(shownFirst, "マロン");

  // The hall of fame keeps the horse as the farewell rested it.
  const ZekraRecord legend = ReadRecord(turn.game.paths.hallOfFame(0));
  const ZekraRecord before = careHorse();
  EXPECT_EQ(legend.Name, "マロン");
  // The farewell rests the horse before it is filed: mood and vitality at their potential, weight
  // at its ideal, fatigue at 0.
  EXPECT_EQ(legend.Mood, before.MoodPotential);
  EXPECT_EQ(legend.Vitality, before.VitalityPotential);
  EXPECT_EQ(legend.Weight, before.IdealWeight);
  EXPECT_EQ(legend.Fatigue, 0);
  // Filed at week 200, after the advance.
  EXPECT_EQ(legend.GameTime, 200);
  // Rank 0 is the first row, the same row that the hall of fame screen showed first.
  EXPECT_EQ(turn.game.LastWeek.hallOfFameRank, 0U);

  // The advance goes on with the foal screen's cleared record.
  const ZekraRecord& foal = turn.horse();
  EXPECT_EQ(foal.Name, "マロン");  // the name the foal screen offers
  EXPECT_EQ(foal.GameTime, 0);
  EXPECT_EQ(turn.game.Form1.TMain, PersonalityText(foal));
  EXPECT_EQ(ReadRecord(turn.game.paths.autosave()), foal);
  EXPECT_TRUE(turn.game.LastWeek.autosaved);
  EXPECT_TRUE(allButtonsOn(turn.game.Form1));
  // After the report the farewell plays kanon3 with its two pauses, then comes the modal hall of
  // fame, then the foal screen, then the foal's ranch.
  EXPECT_EQ(turn.host.calls(),
            (Calls{"pause 2 events", "ranch url bgm1.mid", "ranch play", "ranch play",
                   "ranch url kanon3.mid", "pause 2 events", "pause 2 events", "load FormLegendry",
                   "show FormLegendry modal", "ranch url", "load Form3", "ranch url spring02.mid",
                   "hide Form1", "hide FormRaceMap", "show Form3 modeless", "ranch url bgm1.mid",
                   "ranch play", "ranch url spring02.mid", "ranch fast reverse"}));
  EXPECT_EQ(turn.rng.drawsLeft(), 0U);
}

TEST(WeeklyTurn, TheWeekAfterTheAbilitiesButtonStartsTheCareerAgain) {
  TurnGame turn;
  turn.horse() = careHorse();
  // From GameTime −1 the advance goes to 0 with the full 200 weeks. The log entry has no leading
  // blank, because Str puts a blank only before a non-negative number.
  turn.horse().GameTime = -1;
  turn.game.Form1.TMain = "特殊能力";
  AdvanceWeek(turn.game);
  EXPECT_EQ(turn.game.LastWeek.logEntry, "-1 週目\r\n特殊能力\r\n");
  EXPECT_EQ(turn.horse().GameTime, 0);
  EXPECT_EQ(turn.horse().WeeksLeft, 200);
  EXPECT_EQ(turn.game.Form1.TMain, PersonalityText(turn.horse()));
}

TEST(WeeklyTurn, OneWeekRewardsLastOneWeekAndWithdrawnMenusFallBack) {
  struct Case {
    Integer pool, specialTraining, training, feed;
    Integer trainingAfter, feedAfter;
    bool poolShown, specialShown;
  };
  for (const Case& c : {
           // Each case lists the pool and special-training levels, the choices before the advance
           // and after it, and whether pool and special training stay offered. Hot spring falls
           // back to wood chips and cake or champagne to carrots; pool and special training fall
           // back to wood chips only when that facility is not built.
           Case{3, 3, kHotSpring, kCake, kWoodChips, kCarrot, true, true},
           Case{3, 3, kPool, kChampagne, kPool, kCarrot, true, true},
           Case{0, 3, kPool, 3, kWoodChips, 3, false, true},
           Case{3, 0, kSpecialTraining, 3, kWoodChips, 3, true, false},
           Case{0, 0, kDirt, kCarrot, kDirt, kCarrot, false, false},
       }) {
    // The one draw is week 51's advice; AdvanceWeek runs no care.
    TurnGame turn({0.5F});  // week 51's advice
    turn.horse() = careHorse();
    turn.horse().Facilities.Pool = c.pool;
    turn.horse().Facilities.SpecialTraining = c.specialTraining;
    // Two race-win rewards add the one-week options, which the advance then takes away.
    OfferRaceWinRewards(turn.game, 10);
    OfferRaceWinRewards(turn.game, 6);
    turn.game.CareSelection.TrainingChoice = c.training;
    turn.game.CareSelection.FeedChoice = c.feed;
    AdvanceWeek(turn.game);
    const MainScreen& screen = turn.game.Form1;
    const std::string label = std::to_string(c.training) + "/" + std::to_string(c.feed);
    EXPECT_EQ(turn.game.CareSelection.TrainingChoice, c.trainingAfter) << label;
    EXPECT_EQ(turn.game.CareSelection.FeedChoice, c.feedAfter) << label;
    EXPECT_FALSE(screen.Option1.offers(kHotSpring)) << label;
    EXPECT_FALSE(screen.Option2.offers(kCake)) << label;
    EXPECT_FALSE(screen.Option2.offers(kChampagne)) << label;
    EXPECT_EQ(screen.Option1.offers(kPool), c.poolShown) << label;
    EXPECT_EQ(screen.Option1.offers(kSpecialTraining), c.specialShown) << label;
    // A fall-back is a click: the cost and the description follow it.
    EXPECT_EQ(screen.LCost,
              Str(CareCost(c.trainingAfter, c.feedAfter, turn.game.CareSelection.TrainerChoice)))
        << label;
  }
}

TEST(WeeklyTurn, QuittingInsideAPauseStopsTheTurnWhereItWaits) {
  // The n-th pause of a retirement week: the report's, then the farewell's two.
  for (std::size_t quitIn = 1; quitIn <= 3; ++quitIn) {
    TurnGame turn(restWeekDraws());
    restWeek(turn, 199);
    turn.horse().Prize = Number::ofInteger(5000);
    std::size_t pauses = 0;
    turn.host.duringPauses([&] {
      // Ending set inside the n-th pause stops the turn at that pause.
      if (++pauses == quitIn) turn.game.Ending = true;
      return false;
    });
    DecideWeek(turn.game);
    // The report's pause comes before the advance, so quitting there keeps week 199; the
    // farewell's two pauses come after it, at week 200.
    EXPECT_EQ(turn.horse().GameTime, quitIn == 1 ? 199 : 200) << quitIn;
    EXPECT_EQ(turn.host.calls().back(), "pause 2 events") << quitIn;
    EXPECT_EQ(pauses, quitIn);
    // Nothing is written, and not even the slot folder is made.
    EXPECT_FALSE(std::filesystem::exists(turn.game.paths.autosave())) << quitIn;
    EXPECT_FALSE(std::filesystem::exists(turn.game.paths.slotFolder())) << quitIn;
    EXPECT_EQ(turn.horse().Name, "マロン");  // never replaced by a foal
  }
}

TEST(WeeklyTurn, AnOverflowInTheCareLeavesOkToGoOn) {
  // Wood chips at 強め: twice ΔStamina does not fit beside 32760.
  TurnGame turn({0.625F, 0.5F, 0.75F, 0.5F});
  turn.horse() = careHorse();
  turn.horse().Stamina = 32760;
  SelectIntensity(turn.game, 1);
  DecideWeek(turn.game);
  const MainScreen& screen = turn.game.Form1;
  EXPECT_TRUE(screen.Command1Visible);
  EXPECT_FALSE(screen.Command3Visible);
  EXPECT_EQ(screen.AutoAdvance, 0);
  // The failure is reported by one message and nothing else: no pause and no advance.
  ASSERT_EQ(turn.host.calls().size(), 1U);
  EXPECT_EQ(turn.host.calls()[0].rfind("message 今週の調教を最後まで行えませんでした。", 0), 0U)
      << turn.host.calls()[0];
  // Still week 50: the advance now waits for OK.
  EXPECT_EQ(turn.horse().GameTime, 50);
  EXPECT_EQ(turn.horse().Money, Number::ofDouble(5000 - 12));  // paid before the care

  turn.host.clearCalls();
  // OK then advances from the broken week, filing an entry with an empty report and autosaving.
  EXPECT_TRUE(PressOk(turn.game));
  EXPECT_EQ(turn.horse().GameTime, 51);
  EXPECT_EQ(turn.horse().TrainingLog, " 50 週目\r\n\r\n");
  EXPECT_TRUE(turn.game.LastWeek.autosaved);
  EXPECT_TRUE(allButtonsOn(screen));
}

TEST(WeeklyTurn, AnOverflowInTheAdvanceLeavesTheWeekUnsaved) {
  TurnGame turn;
  turn.horse() = careHorse();
  // The next week, 32768, does not fit, so the advance itself overflows.
  turn.horse().GameTime = 32767;
  // The screen is set as a report leaves it, with OK shown, so that PressOk has something to
  // press.
  turn.game.Form1.Command3Visible = false;
  turn.game.Form1.Command1Visible = true;
  turn.game.Form1.TMain = "報告";
  EXPECT_TRUE(PressOk(turn.game));
  const MainScreen& screen = turn.game.Form1;
  // The buttons are handed back even though the advance stopped part-way.
  EXPECT_TRUE(screen.Command3Visible);
  EXPECT_FALSE(screen.Command1Visible);
  EXPECT_TRUE(allButtonsOn(screen));
  ASSERT_EQ(turn.host.calls().size(), 1U);
  EXPECT_EQ(turn.host.calls()[0].rfind("message 週を進める途中で止まりました。", 0), 0U);
  EXPECT_FALSE(turn.game.LastWeek.autosaved);
  EXPECT_FALSE(std::filesystem::exists(turn.game.paths.autosave()));
}

TEST(WeeklyTurn, AFailureOtherThanAnOverflowStillGivesTheButtonsBack) {
  // Any failure will do: here the host fails in the report's pause, or in the
  // farewell's first pause inside the advance.
  const auto failing = [] { return std::runtime_error("the screen went away"); };
  TurnGame deciding(restWeekDraws());
  restWeek(deciding, 49);
  // Thrown from the report's pause, so DecideWeek never reaches the advance.
  deciding.host.duringPauses([&]() -> bool { throw failing(); });
  DecideWeek(deciding.game);
  EXPECT_TRUE(deciding.game.Form1.Command1Visible);
  EXPECT_FALSE(deciding.game.Form1.Command3Visible);
  // Two calls: the pause, then the message carrying the exception's text.
  ASSERT_EQ(deciding.host.calls().size(), 2U);
  EXPECT_EQ(deciding.host.calls()[1],
            "message 今週の調教を最後まで行えませんでした。思わぬ誤りが起きました。\r\n(the "
            "screen went away) [Zekra]");
  // A pause script that no longer throws, so OK can finish the week.
  deciding.host.duringPauses([] { return false; });
  EXPECT_TRUE(PressOk(deciding.game));  // week 50's advice needs no draw
  EXPECT_EQ(deciding.horse().GameTime, 50);
  EXPECT_TRUE(allButtonsOn(deciding.game.Form1));

  TurnGame advancing;
  restWeek(advancing, 199);
  advancing.game.Form1.Command3Visible = false;
  advancing.game.Form1.Command1Visible = true;
  // In week 199 the advance retires the horse, so the farewell's first pause throws inside the
  // advance.
  advancing.host.duringPauses([&]() -> bool { throw failing(); });
  EXPECT_TRUE(PressOk(advancing.game));
  EXPECT_TRUE(advancing.game.Form1.Command3Visible);
  EXPECT_FALSE(advancing.game.Form1.Command1Visible);
  EXPECT_TRUE(allButtonsOn(advancing.game.Form1));
  // The advance stopped before its autosave.
  EXPECT_FALSE(advancing.game.LastWeek.autosaved);
  EXPECT_EQ(advancing.host.calls().back().rfind("message 週を進める途中で止まりました。", 0), 0U);
}

TEST(WeeklyTurn, AHallOfFameThatCannotBeReadStillEndsTheCareer) {
  TurnGame turn(plus(restWeekDraws(), {0.15F}));
  restWeek(turn, 199);
  // A folder where the first hall of fame file goes makes that record fail to read.
  std::filesystem::create_directories(turn.game.paths.hallOfFame(0));  // not a record file
  DecideWeek(turn.game);
  const Calls& calls = turn.host.calls();
  const auto message = std::find_if(calls.begin(), calls.end(), [](const std::string& call) {
    return call.rfind("message 殿堂入りの記録を書き込めませんでした。ファイルを読み書き", 0) == 0;
  });
  EXPECT_NE(message, calls.end());
  // Without the record, the hall of fame screen is never shown.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "show FormLegendry modal"), 0);
  EXPECT_TRUE(turn.game.LastWeek.retired);
  EXPECT_EQ(turn.horse().GameTime, 0);  // the next foal
  EXPECT_TRUE(turn.game.Form1.Command3Visible);
  EXPECT_TRUE(allButtonsOn(turn.game.Form1));
  EXPECT_EQ(turn.rng.drawsLeft(), 0U);
}

TEST(WeeklyTurn, AnAutosaveThatFailsIsReportedAndTheGameGoesOn) {
  TurnGame turn({0.5F});
  turn.horse() = careHorse();
  // The data root now lies under folders that do not exist, so the autosave's write fails.
  turn.game.paths.dataFolder = turn.folder / "missing" / "deeper";
  AdvanceWeek(turn.game);
  // The week still advances; only the save is lost and reported.
  EXPECT_EQ(turn.horse().GameTime, 51);
  EXPECT_FALSE(turn.game.LastWeek.autosaved);
  EXPECT_EQ(turn.host.calls().back().rfind("message オートセーブできませんでした。", 0), 0U);
  EXPECT_TRUE(turn.game.Form1.Command3Visible);
}

TEST(WeeklyTurn, RegisterOpensTheRaceTableAtTheCurrentWeek) {
  TurnGame turn;
  turn.horse() = careHorse();
  turn.horse().Class = 5;
  turn.game.ViewWeek = 3;
  RegisterRace(turn.game);
  EXPECT_EQ(turn.host.calls(), (Calls{"load FormRaceMap", "show FormRaceMap modeless"}));
  // ViewWeek is reset to the horse's week, 50, whatever week was shown before.
  EXPECT_EQ(turn.game.ViewWeek, 50);
  // The first row of the table is this week's race.
  EXPECT_EQ(turn.game.FormRaceMap.Slots[0].FRaceCaption.rfind("今週のレース", 0), 0U);
}

TEST(WeeklyTurn, ResetStartsAFoalWithoutAQuestion) {
  TurnGame turn({0.15F});
  turn.horse() = careHorse();
  turn.horse().Name = "アメニモマケズ";
  // No question is logged: the reset goes straight to the foal screen, using the one draw for the
  // foal's name.
  ResetFoal(turn.game);
  EXPECT_EQ(turn.horse().Name, "マロン");
  EXPECT_EQ(turn.horse().GameTime, 0);
  EXPECT_EQ(turn.host.calls().back(), "show Form3 modeless");
}

TEST(Retirement, TheRetireButtonOffersTheNewRanchDialog) {
  // "継続" keeps the horse and the week and only empties the report box.
  TurnGame kept;
  kept.horse() = careHorse();
  kept.game.Form1.TMain = "報告";
  // Every modal screen shown here gets the "継続" click.
  kept.host.whileModal([&](Screen) { ContinueRanch(kept.game); });
  OfferRetirement(kept.game);
  EXPECT_EQ(kept.horse(), careHorse());
  EXPECT_EQ(kept.game.Form1.TMain, "");
  EXPECT_EQ(kept.host.calls(),
            (Calls{"load FormNewGame", "show FormNewGame modal", "unload FormNewGame",
                   "show Form1 modeless", "show FormRaceMap modeless"}));

  // "作成": a new foal, without the farewell or the hall of fame.
  TurnGame given({0.15F});
  given.horse() = careHorse();
  // A large prize, yet "作成" still files nothing in the hall of fame.
  given.horse().Prize = Number::ofWhole(90000);
  given.host.whileModal([&](Screen) { CreateNewRanch(given.game); });
  OfferRetirement(given.game);
  EXPECT_EQ(given.horse().GameTime, 0);
  // Not even the slot folder is created, so nothing was written under it.
  EXPECT_FALSE(std::filesystem::exists(given.game.paths.slotFolder()));
  EXPECT_EQ(given.host.calls().back(), "show Form3 modeless");
}

}  // namespace
}  // namespace zekra
